// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/lit_plane.h"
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

// For the stored opening angle θ and squared distance d², and the cone's
// intensity as its field shows it. Nothing before the first recalculation
// (θ still 0) or where the intensity's text cannot be read, as for the lit
// plane's own figures.
std::optional<BesideLamp> BesideLampOf(const luminaire::OpenedLuminaire& luminaire, float opening_angle,
                                       float distance_sq, const std::string& intensity_text, Units units,
                                       const Translator& translator);

// What "use in the form" puts into it: the input watts as the power, the
// shortest text of the single nearest the efficacy, the angle position
// nearest the beam angle (C0–C180, else C90–C270; none where neither is
// defined), and the height as the distance in centimetres (the height in
// metres, or in feet where `imperial`). Nothing where the file gives no
// input watts.
struct LampForForm {
  std::string power, efficacy;
  std::optional<long> angle;
  std::string centimetres;
};
std::optional<LampForForm> LampForFormOf(const luminaire::OpenedLuminaire& luminaire,
                                         const luminaire::Rational& height, bool imperial, char separator);
// Why there is none, in the translator's language.
std::string NoLampForForm(const Translator& translator);

// CAPTION<TAB>TEXT lines, as the scripts' `plane` prints them after the
// cone's, each marked "périmé" where the cone's intensity is out of date.
std::string BesideLampLines(const BesideLamp& beside, bool out_of_date, const Translator& translator);

}  // namespace lampe
