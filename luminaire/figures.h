// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "luminaire/distribution.h"
#include "luminaire/measured.h"
#include "numeric/extended.h"
#include "numeric/translatable.h"

// The measured luminaire's figures, each the 80-bit value nearest the exact
// real figure of its distribution (the file's decimals taken as written),
// worked out in integers alone: the same bits on every processor. Nothing
// where a figure is not defined.
namespace lampe::luminaire {

struct Figures {
  Extended flux = 0, flux_down = 0, flux_up = 0;  // lm
  std::array<Extended, 4> zonal{};                 // 0–30°, 0–40°, 0–60°, 0–90°
  std::optional<Extended> lamp_flux, lor, dlor, ulor, efficacy;
  Extended i_max = 0, i_max_c = 0, i_max_gamma = 0;  // cd; degrees
  // Beam (50 %) and field (10 %) angles, degrees: the IES form in the planes
  // C0–C180 and C90–C270, then the CIE form in the same planes.
  std::optional<Extended> beam_c0, beam_c90, field_c0, field_c90;
  std::optional<Extended> beam_cie_c0, beam_cie_c90, field_cie_c0, field_cie_c90;
  // The two sides' γ of each IES angle, for the spots on the plane below, in
  // the order beam C0–C180, beam C90–C270, field C0–C180, field C90–C270.
  std::array<std::optional<std::array<Rational, 2>>, 4> sides;
};

Figures FiguresOf(const Measured& file, const Distribution& distribution);

// The plane below the luminaire pointing straight down at height h.
struct PlaneRow {
  int c_degrees;      // 0, 90, 180, 270
  Extended gamma;     // degrees, the file's
  Extended offset;    // h·tan γ
  Extended illuminance;  // I(C, γ)·cos³γ / h²
};
struct PlaneBelow {
  Extended illuminance_below = 0;  // I(0, 0) / h²
  std::array<std::optional<Extended>, 4> spot_widths;  // in the order of Figures::sides
  std::vector<PlaneRow> rows;
};
PlaneBelow PlaneBelowOf(const Distribution& distribution, const Figures& figures, const Rational& height);

// The declared LOR and downward flux fraction (EULUMDAT, percent) that lie
// more than 1 % from the computed ones, as warnings in the translator's
// language.
std::vector<std::string> DeclaredFigureWarnings(const Measured& file, const Figures& figures,
                                                const Translator& translator);

}  // namespace lampe::luminaire
