// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"

namespace lampe {

// A product of elementary values of one single-precision angle and of exact
// factors, to be rounded once to the nearest 80-bit value:
//
//   factor * numerator / denominator * π^pi_power * tan(angle)^tan_power
//          * cos(angle)^cos_power * (1 + cos(angle))^one_plus_cos_power
//          * sqrt(radicand)^root_power / divisor
//
// with every factor positive, 0 < angle < π/2, the powers from -3 to 3 and
// the integers below 2^31.
struct ElementaryProduct {
  float angle = 1;
  int tan_power = 0;
  int cos_power = 0;
  int one_plus_cos_power = 0;
  int pi_power = 0;
  float radicand = 1;
  int root_power = 0;
  float divisor = 1;
  std::uint32_t numerator = 1;
  std::uint32_t denominator = 1;
  Extended factor = 1;
};

// One attempt at `fraction_bits` of working precision (a multiple of 32, at
// most 768): the correctly rounded value when the attempt's error bound
// proves its rounding, nothing when it cannot.
std::optional<Extended> RoundedProductAttempt(const ElementaryProduct& product, int fraction_bits);

// The correctly rounded value, ties to even. A product with an elementary
// value in it is never an 80-bit value nor halfway between two (π, tan and
// cos of a non-zero rational are transcendental, a square root irrational
// or rational), and an attempt decides it; one of rational factors alone is
// rounded exactly.
Extended RoundedProduct(const ElementaryProduct& product);

// Whether a finite single lies above π (no single equals it).
bool AbovePi(float value);

// sqrt(a / b) correctly rounded, for positive normal a and b.
Extended SqrtOfQuotient(Extended a, Extended b);

}  // namespace lampe
