// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/photometry.h"

namespace lampe::photometry {

// Turns slider positions into the model's angles and distances, derives the light figures from
// them, and goes back from typed values to the nearest position. The arithmetic runs in Extended;
// a result is narrowed to single only where it is returned as float, and the next formula widens
// that single again. Feeding it an unrounded value would change the last digits.
float OpeningAngleOf(int degrees) {
  return static_cast<float>(Extended(degrees) * Widen(kCircle) * Widen(kDegree));
}

Extended SolidAngle(float opening_angle) { return 2 * Widen(opening_angle); }

float DistanceOf(int position, double step, double offset) {
  return static_cast<float>(Extended(position) * Widen(step) + Widen(offset));
}

float Square(float distance) { return static_cast<float>(Widen(distance) * Widen(distance)); }

Extended Surface(float distance_sq, float opening_angle) {
  return 2 * Widen(distance_sq) * Widen(opening_angle);
}

std::int32_t Centimetres(int position, float step, float offset) {
  // Step and offset are truncated to whole centimetres apart, before multiplying. The singles for
  // 0.05 and 0.1 lie just above those decimals, so they give 5 and 10, and position 3 gives 25.
  const auto step_cm = static_cast<std::int32_t>(Widen(step) * 100);
  const auto offset_cm = static_cast<std::int32_t>(Widen(offset) * 100);
  return step_cm * position + offset_cm;
}

int AnglePositionOf(Extended degrees, int minimum, int maximum) {
  if (!(degrees > Extended(minimum))) return minimum;  // NaN too
  if (!(degrees < Extended(maximum))) return maximum;
  const auto whole = static_cast<std::int32_t>(degrees);  // exact below 2^31, toward zero
  return degrees - Extended(whole) >= Extended(0.5) ? whole + 1 : whole;
}

int DistancePositionOf(Extended centimetres, float step, float offset, int minimum, int maximum) {
  int best = minimum;
  for (int position = minimum + 1; position <= maximum; ++position) {
    // From the nearest up, a tie goes to the farther.
    if (Abs(Extended(Centimetres(position, step, offset)) - centimetres) <=
        Abs(Extended(Centimetres(best, step, offset)) - centimetres)) {
      best = position;
    }
  }
  return best;
}

Extended Flux(float power, float efficacy) { return Widen(power) * Widen(efficacy); }

Extended Intensity(Extended flux, float opening_angle) {
  return flux * Widen(kCentiRatio) / (Widen(kIntensityDivisor) * Widen(opening_angle));
}

Extended Illuminance(Extended intensity, float distance_sq) {
  return intensity / Widen(distance_sq);
}

}  // namespace lampe::photometry
