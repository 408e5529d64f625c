// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/photometric_file.h"

#include <utility>

#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

namespace lampe {

// Gathers the lamp for a photometric file from the window's texts, its angle slider and the
// calculator's state, and throws rather than return a lamp that is only partly filled.
PhotometricLamp PhotometricLampOf(const WindowOperations& window, const CalculatorState& state,
                                  OutOfDateFields out_of_date, std::string issue_date) {
  const auto refuse = [&] { throw Exception(NothingToExport(window)); };
  PhotometricLamp lamp;
  // Texts are read straight into lamp, a local that is lost on refusal. The negated test also
  // turns away NaN, which a plain <= 0 would let through; infinity passes it and needs its own
  // check.
  if (out_of_date.any() || state.OpeningAngle <= 0 ||
      !TryStrToFloat(window.Text(Field::Edit8), DecimalSeparator(), lamp.intensity) ||
      !TryStrToFloat(window.Text(Field::Edit5), DecimalSeparator(), lamp.power) ||
      !TryStrToFloat(window.Text(Field::Edit6), DecimalSeparator(), lamp.efficacy) ||
      !(lamp.intensity > 0) || IsInf(lamp.intensity)) {
    refuse();
  }
  lamp.opening_angle = state.OpeningAngle;
  lamp.angle_degrees = window.Position(Slider::TrackBar1);
  lamp.exact_cone = state.ExactCone;
  lamp.issue_date = std::move(issue_date);
  return lamp;
}

}  // namespace lampe
