// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/opened.h"

#include <utility>

#include "luminaire/readers.h"

namespace lampe::luminaire {

// Opens a photometric file in one chain, where each step of OpenLuminaire feeds the next: the file
// read, its distribution, then the figures drawn from both. DisplayName gives the result a
// one-line name.
std::string DisplayName(const OpenedLuminaire& luminaire) {
  std::string name = luminaire.file.name.empty() ? luminaire.file_name : luminaire.file.name;
  for (char& c : name) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return name;
}

OpenedLuminaire OpenLuminaire(std::string_view bytes, std::string_view file_name, const Translator& translator) {
  OpenedLuminaire opened;
  opened.file_name = file_name;
  opened.file = ReadPhotometricFile(bytes, file_name, translator);
  opened.distribution = DistributionOf(opened.file);
  opened.figures = FiguresOf(opened.file, opened.distribution);
  // Copied, so file.warnings keeps the reader's own and only this list gains those about the
  // declared figures.
  opened.warnings = opened.file.warnings;
  for (std::string& warning : DeclaredFigureWarnings(opened.file, opened.figures, translator)) {
    opened.warnings.push_back(std::move(warning));
  }
  return opened;
}

}  // namespace lampe::luminaire
