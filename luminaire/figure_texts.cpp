// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/figure_texts.h"

#include "numeric/decimal_text.h"

namespace lampe::luminaire {
namespace {

// Turns computed figures into captioned text, without converting or rounding them itself. Both
// figure lists send every value through Text, where an absent one becomes the dash with `defined`
// false and a present one is printed by FloatToStr with the caller's decimal separator. Captions
// stay SourceText, still to be translated, while keys do not depend on language or unit. The
// plane's table is built apart, its captions and its rows by two functions that must agree on the
// column order.
FigureText Text(SourceText caption, const char* key, const std::optional<Extended>& value, char separator) {
  if (!value) return {caption, key, kNotDefined, false};
  return {caption, key, FloatToStr(*value, separator), true};
}

}  // namespace

std::vector<FigureText> FigureTexts(const Figures& f, char separator) {
  // The plain Extended fields, such as flux, convert to a filled optional here, so their rows are
  // defined even at 0; only the optional fields can give a dash.
  const auto t = [&](SourceText caption, const char* key, const std::optional<Extended>& value) {
    return Text(caption, key, value, separator);
  };
  // The zonal indices follow the zone ends in FiguresOf: 30, 40, 60, then 90°. "flux_0_90" and
  // "flux_down" show the same number, since FiguresOf copies zonal[3] into flux_down.
  return {
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux du luminaire (lm)"), "flux", f.flux),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux vers le bas, 0 à 90° (lm)"), "flux_down", f.flux_down),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux vers le haut, 90 à 180° (lm)"), "flux_up", f.flux_up),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux de 0 à 30° (lm)"), "flux_0_30", f.zonal[0]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux de 0 à 40° (lm)"), "flux_0_40", f.zonal[1]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux de 0 à 60° (lm)"), "flux_0_60", f.zonal[2]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux de 0 à 90° (lm)"), "flux_0_90", f.zonal[3]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Flux des lampes (lm)"), "lamp_flux", f.lamp_flux),
      t(LAMPE_TRANSLATABLE("Luminaire", "Rendement (LOR)"), "lor", f.lor),
      t(LAMPE_TRANSLATABLE("Luminaire", "Rendement vers le bas (DLOR)"), "dlor", f.dlor),
      t(LAMPE_TRANSLATABLE("Luminaire", "Rendement vers le haut (ULOR)"), "ulor", f.ulor),
      t(LAMPE_TRANSLATABLE("Luminaire", "Efficacité du luminaire (lm/W)"), "efficacy", f.efficacy),
      t(LAMPE_TRANSLATABLE("Luminaire", "Intensité maximale (cd)"), "i_max", f.i_max),
      t(LAMPE_TRANSLATABLE("Luminaire", "Plan C de l'intensité maximale (°)"), "i_max_c", f.i_max_c),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle γ de l'intensité maximale (°)"), "i_max_gamma", f.i_max_gamma),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle du faisceau, C0–C180 (°)"), "beam_c0", f.beam_c0),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle du faisceau, C90–C270 (°)"), "beam_c90", f.beam_c90),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle de champ, C0–C180 (°)"), "field_c0", f.field_c0),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle de champ, C90–C270 (°)"), "field_c90", f.field_c90),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle du faisceau CIE, C0–C180 (°)"), "beam_cie_c0", f.beam_cie_c0),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle du faisceau CIE, C90–C270 (°)"), "beam_cie_c90", f.beam_cie_c90),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle de champ CIE, C0–C180 (°)"), "field_cie_c0", f.field_cie_c0),
      t(LAMPE_TRANSLATABLE("Luminaire", "Angle de champ CIE, C90–C270 (°)"), "field_cie_c90", f.field_cie_c90),
  };
}

// `imperial` only picks the caption, so it must match the unit of the height the plane was worked
// out with. 900 cd at height 3 gives 900/9 = 100 either way: lx if that was 3 m, fc if 3 ft.
std::vector<FigureText> PlaneFigureTexts(const PlaneBelow& plane, char separator, bool imperial) {
  const auto t = [&](SourceText metric, SourceText feet, const char* key, const std::optional<Extended>& value) {
    return Text(imperial ? feet : metric, key, value, separator);
  };
  // spot_widths is indexed 2·field + plane, as Figures::sides: 1 is the beam in C90–C270, 2 the
  // field in C0–C180. A width is a dash where a side has no angle or its angle reaches 90°.
  return {
      t(LAMPE_TRANSLATABLE("Luminaire", "Éclairement sous le luminaire (lx)"),
        LAMPE_TRANSLATABLE("Luminaire", "Éclairement sous le luminaire (fc)"), "plane_below", plane.illuminance_below),
      t(LAMPE_TRANSLATABLE("Luminaire", "Largeur du faisceau, C0–C180 (m)"),
        LAMPE_TRANSLATABLE("Luminaire", "Largeur du faisceau, C0–C180 (ft)"), "width_beam_c0", plane.spot_widths[0]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Largeur du faisceau, C90–C270 (m)"),
        LAMPE_TRANSLATABLE("Luminaire", "Largeur du faisceau, C90–C270 (ft)"), "width_beam_c90", plane.spot_widths[1]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Largeur du champ, C0–C180 (m)"),
        LAMPE_TRANSLATABLE("Luminaire", "Largeur du champ, C0–C180 (ft)"), "width_field_c0", plane.spot_widths[2]),
      t(LAMPE_TRANSLATABLE("Luminaire", "Largeur du champ, C90–C270 (m)"),
        LAMPE_TRANSLATABLE("Luminaire", "Largeur du champ, C90–C270 (ft)"), "width_field_c90", plane.spot_widths[3]),
  };
}

// Column for column the cells of PlaneTableRows; a change of order here needs the same change
// there.
std::vector<SourceText> PlaneTableCaptions(bool imperial) {
  return {LAMPE_TRANSLATABLE("Luminaire", "C (°)"), LAMPE_TRANSLATABLE("Luminaire", "γ (°)"),
          imperial ? LAMPE_TRANSLATABLE("Luminaire", "Écart (ft)") : LAMPE_TRANSLATABLE("Luminaire", "Écart (m)"),
          imperial ? LAMPE_TRANSLATABLE("Luminaire", "Éclairement (fc)")
                   : LAMPE_TRANSLATABLE("Luminaire", "Éclairement (lx)")};
}

// Rows keep the order of PlaneBelowOf: planes 0, 90, 180 and 270, each with its angles below 90°.
std::vector<std::vector<std::string>> PlaneTableRows(const PlaneBelow& plane, char separator) {
  std::vector<std::vector<std::string>> rows;
  for (const PlaneRow& row : plane.rows) {
    rows.push_back({std::to_string(row.c_degrees), FloatToStr(row.gamma, separator),
                    FloatToStr(row.offset, separator), FloatToStr(row.illuminance, separator)});
  }
  return rows;
}

}  // namespace lampe::luminaire
