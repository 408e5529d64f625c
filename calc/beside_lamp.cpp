// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/beside_lamp.h"

#include <cmath>

#include "luminaire/beside_cone.h"
#include "luminaire/figure_texts.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"
#include "numeric/shortest_text.h"

namespace lampe {

// Sets a measured luminaire's figures beside those of the form's cone, and turns such a luminaire
// into texts for the form's own fields. The first path runs from BesideLampOf, which pairs
// captions and texts by index, to BesideLampLines, which prints those pairs in the same order.
// LampForFormOf stands apart: it works from the opened file and a height, with no need of a
// recalculation. The functions share no state, and an empty optional is how they report that there
// is nothing to show.
std::optional<BesideLamp> BesideLampOf(const luminaire::OpenedLuminaire& luminaire, float opening_angle,
                                       float distance_sq, const std::string& intensity_text, Units units,
                                       const Translator& translator) {
  Extended intensity;
  // The angle is tested first, so a form not yet recalculated returns before its intensity text is
  // read.
  if (opening_angle == 0 || !TryStrToFloat(intensity_text, DecimalSeparator(), intensity)) return std::nullopt;
  const bool imperial = units == Units::kImperial;
  const luminaire::BesideCone b =
      luminaire::BesideConeOf(luminaire.distribution, opening_angle, distance_sq, intensity, imperial);
  const char* unit = imperial ? "fc" : "lx";
  BesideLamp out;
  out.captions = {
      Fill(translator.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire, éclairement au centre (%1)")), {unit}),
      Fill(translator.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire, éclairement au bord (%1)")), {unit}),
      translator.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire / cône, au centre")),
      translator.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire / cône, au bord")),
  };
  // The centre's illuminance is always a number; the edge and the two ratios may be missing and
  // then show kNotDefined.
  const auto text = [](const std::optional<Extended>& value) {
    return value ? FloatToStr(*value) : std::string(luminaire::kNotDefined);
  };
  out.texts = {FloatToStr(b.centre), text(b.edge), text(b.centre_ratio), text(b.edge_ratio)};
  return out;
}

std::optional<LampForForm> LampForFormOf(const luminaire::OpenedLuminaire& luminaire,
                                         const luminaire::Rational& height, bool imperial, char separator) {
  const luminaire::Figures& f = luminaire.figures;
  // This test also covers the dereference of the efficacy further down.
  if (!f.efficacy) return std::nullopt;
  const luminaire::Rational watts = luminaire::RationalOf(luminaire.file.input_watts);
  LampForForm lamp;
  lamp.power = FloatToStr(NearestExtended(watts.numerator, watts.denominator), separator);
  lamp.efficacy = ShortestSingleText(static_cast<float>(*f.efficacy), separator);
  // With neither beam angle defined, lamp.angle stays empty. Halves round away from zero: 36.5
  // gives 37.
  if (const std::optional<Extended> beam = f.beam_c0 ? f.beam_c0 : f.beam_c90) {
    lamp.angle = std::lround(static_cast<double>(*beam));
  }
  // A foot is 30,48 cm.
  lamp.centimetres = FloatToStr(
      NearestExtended(height.numerator * (imperial ? 762 : 100), height.denominator * (imperial ? 25 : 1)), separator);
  return lamp;
}

std::string NoLampForForm(const Translator& translator) {
  return translator.Translate(LAMPE_TRANSLATABLE(
      "Luminaire", "Le fichier ne donne pas la puissance du luminaire\u00A0: il ne peut pas aller dans le formulaire."));
}

std::string BesideLampLines(const BesideLamp& beside, bool out_of_date, const Translator& translator) {
  // The tab belongs to the mark, so an up-to-date line has two fields and no trailing tab.
  const std::string stale = out_of_date ? '\t' + translator.Translate(kOutOfDate) : "";
  std::string lines;
  for (int i = 0; i < kBesideFigures; ++i) lines += beside.captions[i] + '\t' + beside.texts[i] + stale + '\n';
  return lines;
}

}  // namespace lampe
