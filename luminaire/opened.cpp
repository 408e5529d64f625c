// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/opened.h"

#include <utility>

#include "luminaire/readers.h"

namespace lampe::luminaire {

OpenedLuminaire OpenLuminaire(std::string_view bytes, std::string_view file_name, const Translator& translator) {
  OpenedLuminaire opened;
  opened.file_name = file_name;
  opened.file = ReadPhotometricFile(bytes, file_name, translator);
  opened.distribution = DistributionOf(opened.file);
  opened.figures = FiguresOf(opened.file, opened.distribution);
  opened.warnings = opened.file.warnings;
  for (std::string& warning : DeclaredFigureWarnings(opened.file, opened.figures, translator)) {
    opened.warnings.push_back(std::move(warning));
  }
  return opened;
}

}  // namespace lampe::luminaire
