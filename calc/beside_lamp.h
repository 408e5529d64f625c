// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calculator.h"
#include "calc/lit_plane.h"
#include "calc/window_operations.h"
#include "luminaire/opened.h"
#include "numeric/translatable.h"

// The lit plane with a measured luminaire in use beside the form's cone: at
// the cone's distance, the file's illuminance under it and round the edge of
// the cone's spot, and both over the cone's own.
namespace lampe {

inline constexpr int kBesideFigures = 4;

struct BesideLamp {
  std::array<std::string, kBesideFigures> captions, texts;
};

// Nothing before the first recalculation or where the intensity's field
// cannot be read, as for the lit plane's own figures.
std::optional<BesideLamp> BesideLampOf(const luminaire::OpenedLuminaire& luminaire, const CalculatorState& state,
                                       const WindowOperations& window, Units units);

// CAPTION<TAB>TEXT lines, as the scripts' `plane` prints them after the
// cone's, each marked "périmé" where the cone's intensity is out of date.
std::string BesideLampLines(const BesideLamp& beside, bool out_of_date, const Translator& translator);

}  // namespace lampe
