// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "luminaire/figures.h"
#include "numeric/translatable.h"

// The luminaire's figures as every front end shows them: a caption, a key
// (JSON's) and the figure's text, "—" where it is not defined.
namespace lampe::luminaire {

inline constexpr const char* kNotDefined = "\u2014";

struct FigureText {
  SourceText caption;
  const char* key;
  std::string text;  // kNotDefined where the figure has none
  bool defined;
};

// In the order: fluxes, lamp flux and ratios, efficacy, the maximum and its
// direction, beam and field angles (IES form, then CIE).
std::vector<FigureText> FigureTexts(const Figures& figures, char separator);

// The plane below: the illuminance under the luminaire, then the four spot
// widths; its table's captions and rows (C, γ, offset, illuminance). The
// height and the widths are in feet and the illuminances in foot-candles
// where `imperial` (cd over ft² is fc): the same figures, other captions.
std::vector<FigureText> PlaneFigureTexts(const PlaneBelow& plane, char separator, bool imperial);
std::vector<SourceText> PlaneTableCaptions(bool imperial);
std::vector<std::vector<std::string>> PlaneTableRows(const PlaneBelow& plane, char separator);

}  // namespace lampe::luminaire
