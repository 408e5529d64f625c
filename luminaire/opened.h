// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "luminaire/distribution.h"
#include "luminaire/figures.h"
#include "luminaire/measured.h"
#include "numeric/translatable.h"

namespace lampe::luminaire {

// A photometric file opened: what it says, its distribution, its figures
// and every warning about it (the reader's, then the declared figures' that
// disagree with the computed ones). The same for the window, the page and
// the scripts.
struct OpenedLuminaire {
  std::string file_name;
  Measured file;
  Distribution distribution;
  Figures figures;
  std::vector<std::string> warnings;
};

// Its name on one line (a name continued over [MORE] lines joined by
// spaces), or the file's name where it gives none.
std::string DisplayName(const OpenedLuminaire& luminaire);

// Throws FileRefused, naming the line, where the file cannot be read.
OpenedLuminaire OpenLuminaire(std::string_view bytes, std::string_view file_name, const Translator& translator);

}  // namespace lampe::luminaire
