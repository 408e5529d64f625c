// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/photometry.h"

namespace lampe::photometry {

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
  const auto step_cm = static_cast<std::int32_t>(Widen(step) * 100);
  const auto offset_cm = static_cast<std::int32_t>(Widen(offset) * 100);
  return step_cm * position + offset_cm;
}

Extended Flux(float power, float efficacy) { return Widen(power) * Widen(efficacy); }

Extended Intensity(Extended flux, float opening_angle) {
  return flux * Widen(kCentiRatio) / (Widen(kIntensityDivisor) * Widen(opening_angle));
}

Extended Illuminance(Extended intensity, float distance_sq) {
  return intensity / Widen(distance_sq);
}

}  // namespace lampe::photometry
