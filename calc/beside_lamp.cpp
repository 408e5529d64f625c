// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/beside_lamp.h"

#include "luminaire/beside_cone.h"
#include "luminaire/figure_texts.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"

namespace lampe {

std::optional<BesideLamp> BesideLampOf(const luminaire::OpenedLuminaire& luminaire, const CalculatorState& state,
                                       const WindowOperations& window, Units units) {
  Extended intensity;
  if (state.OpeningAngle == 0 || !TryStrToFloat(window.Text(Field::Edit8), DecimalSeparator(), intensity)) {
    return std::nullopt;
  }
  const bool imperial = units == Units::kImperial;
  const luminaire::BesideCone b = luminaire::BesideConeOf(luminaire.distribution, state.OpeningAngle,
                                                          state.DistanceSq, intensity, imperial);
  const char* unit = imperial ? "fc" : "lx";
  BesideLamp out;
  out.captions = {
      Fill(window.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire, éclairement au centre (%1)")), {unit}),
      Fill(window.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire, éclairement au bord (%1)")), {unit}),
      window.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire / cône, au centre")),
      window.Translate(LAMPE_TRANSLATABLE("Plane", "Luminaire / cône, au bord")),
  };
  const auto text = [](const std::optional<Extended>& value) {
    return value ? FloatToStr(*value) : std::string(luminaire::kNotDefined);
  };
  out.texts = {FloatToStr(b.centre), text(b.edge), text(b.centre_ratio), text(b.edge_ratio)};
  return out;
}

std::string BesideLampLines(const BesideLamp& beside, bool out_of_date, const Translator& translator) {
  const std::string stale = out_of_date ? '\t' + translator.Translate(kOutOfDate) : "";
  std::string lines;
  for (int i = 0; i < kBesideFigures; ++i) lines += beside.captions[i] + '\t' + beside.texts[i] + stale + '\n';
  return lines;
}

}  // namespace lampe
