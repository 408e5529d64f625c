// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/decimal_scaling.h"

namespace lampe::decimal_scaling {

// Builds the scaled value as one big-integer fraction, negative powers going into the denominator
// so that nothing is rounded, then reads the tail off the division's remainder.
Scaled ScaleByPowerOf10(const BigUint& m, int e, int s) {
  const int binary = e + s;  // m * 5^s * 2^(e+s)
  BigUint numerator = m;
  BigUint denominator(1);
  if (s >= 0) {
    numerator.MultiplyByPowerOf5(s);
  } else {
    denominator.MultiplyByPowerOf5(-s);
  }
  if (binary >= 0) {
    numerator.ShiftLeft(binary);
  } else {
    denominator.ShiftLeft(-binary);
  }
  const std::uint64_t quotient = BigUint::DivideSmallQuotient(numerator, denominator);
  Tail tail = Tail::kZero;
  if (!numerator.IsZero()) {
    // Doubling the remainder tests it against half the denominator without halving an odd number:
    // 5/2 leaves 1, doubled 2 equals 2, so kHalf.
    numerator.ShiftLeft(1);
    const int against_half = Compare(numerator, denominator);
    tail = against_half < 0 ? Tail::kBelowHalf : against_half == 0 ? Tail::kHalf : Tail::kAboveHalf;
  }
  return {quotient, tail};
}

}  // namespace lampe::decimal_scaling
