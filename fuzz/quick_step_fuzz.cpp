// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The quick first step against the big integers and the fixed point alone,
// on arbitrary angles, aims, distances, intensities and growers' factors:
// every figure of the aimed lamp, the grower's light and the lit plane the
// same bit for bit with the quick step and without it (where the big
// integers give one), and never a crash.
//   input: the half angle's single (4 bytes), d²'s single (4), the
//   intensity's 8 significand bytes and its exponent byte, then the aim's
//   and the factor's digits, a byte each
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "calc/aimed_lamp.h"
#include "calc/lit_plane.h"
#include "calc/plant_light.h"
#include "numeric/fast_approximation.h"

namespace {

using lampe::Extended;

template <class Figures>
std::optional<Figures> Without(const auto& work) {
  lampe::SetQuickStepForTesting(false);
  std::optional<Figures> figures;
  try {
    figures = work();
  } catch (...) {
  }
  lampe::SetQuickStepForTesting(true);
  return figures;
}

template <class Figures>
void ExpectSame(const auto& work) {
  const std::optional<Figures> slow = Without<Figures>(work);
  std::optional<Figures> quick;
  try {
    quick = work();
  } catch (...) {
  }
  if (!slow) return;  // outside what the big integers take: only no crash asked
  if (!quick) std::abort();
  for (std::size_t i = 0; i < slow->value.size(); ++i) {
    if (!(lampe::ToBits(quick->value[i]) == lampe::ToBits(slow->value[i]))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 19) return 0;
  float half, distance_sq;
  std::memcpy(&half, data, 4);
  std::memcpy(&distance_sq, data + 4, 4);
  if (!(half > 0) || !(half <= 1.5707964f) || !(distance_sq > 0) || !(distance_sq < 1e30f)) return 0;
  lampe::ExtendedBits bits;
  std::memcpy(&bits.significand, data + 8, 8);
  bits.significand |= std::uint64_t{1} << 63;
  bits.sign_exponent = static_cast<std::uint16_t>(lampe::kExtendedBias - 64 + data[16] % 128);
  const Extended intensity = lampe::FromBits(bits);
  // "dd.dddddd" of up to 89 degrees, and "0.dddd" of a factor.
  std::string aim_text = std::to_string(data[17] % 90) + ".", factor_text = "0.";
  for (std::size_t i = 18; i < size; ++i) {
    (i % 2 ? aim_text : factor_text) += static_cast<char>('0' + data[i] % 10);
  }
  const std::optional<lampe::luminaire::Rational> aim = lampe::AimOf(aim_text, '.');
  if (!aim) return 0;
  const lampe::PlaneInputs inputs{2 * half, distance_sq, 100, intensity};
  for (const lampe::Units units : {lampe::Units::kMetric, lampe::Units::kImperial}) {
    ExpectSame<lampe::AimedSpot>([&] { return lampe::AimedSpotOf(inputs, *aim, units); });
    ExpectSame<lampe::PlaneFigures>([&] { return lampe::PlaneFiguresOf(inputs, units); });
  }
  if (const std::optional<lampe::Plants> plants = lampe::PlantsOf(factor_text + "1", "16", '.')) {
    ExpectSame<lampe::PlantFigures>([&] { return lampe::PlantFiguresOf(inputs, *plants, aim); });
  }
  return 0;
}
