// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended.h"

namespace lampe {

// A product of a few positive binary floating values, held exactly: an
// integer times a power of two. Singles, doubles and 80-bit values all widen
// to Extended exactly, so a formula's constants and stored values can be
// multiplied out without a rounding, and two such products compared.
class ExactProduct {
 public:
  // Factors of 64 significant bits each at the most (a halfway point counts
  // as two).
  static constexpr int kMaxFactors = 8;

  ExactProduct() = default;  // the empty product, 1

  // Multiplies by a finite positive value, exactly. At most kMaxFactors times.
  ExactProduct& MultiplyBy(Extended factor);
  // Multiplies by the point halfway between a positive normal value and the
  // next 80-bit value up (65 significant bits), exactly; counts as two factors.
  ExactProduct& MultiplyByHalfwayAbove(Extended value);

  // The product rounded toward zero to 64 bits, as significand * 2^exponent
  // with the significand's top bit set: an estimate whose exponent may lie far
  // outside the 80-bit range.
  void Leading64(std::uint64_t& significand, int& exponent) const;

  // Negative, zero or positive as a < b, a == b or a > b.
  friend int Compare(const ExactProduct& a, const ExactProduct& b);

 private:
  static constexpr int kLimbs = kMaxFactors * 2;  // 32-bit limbs, least significant first

  int BitLength() const;
  // Multiplies by an integer of `count` limbs times 2^exponent.
  void MultiplyByLimbs(const std::uint32_t* limbs, int count, int exponent);

  std::array<std::uint32_t, kLimbs> limbs_{1};
  int size_ = 1;      // limbs in use; the top one is not zero
  int exponent_ = 0;  // the value is the integer times 2^exponent_
};

// The single nearest to numerator / denominator, ties to even: 0 below half
// the smallest subnormal, infinity from FLT_MAX plus half its unit up.
float NearestSingle(const ExactProduct& numerator, const ExactProduct& denominator);

// The 80-bit value nearest to numerator / denominator, ties to even, for a
// ratio within the range of normal 80-bit values (std::range_error else).
Extended NearestExtended(const ExactProduct& numerator, const ExactProduct& denominator);

// The neighbours of a positive normal 80-bit value.
Extended NextExtendedDown(Extended value);
Extended NextExtendedUp(Extended value);

// The 80-bit value nearest a positive real x, ties to even, walked to from a
// guess a few units away: compare(h) is negative, zero or positive as x lies
// below, at or above h, the halfway point between the value given and the
// next one up (ExactProduct::MultiplyByHalfwayAbove).
template <class CompareWithHalfwayAbove>
Extended NearestByHalfways(Extended guess, CompareWithHalfwayAbove&& compare) {
  for (;;) {
    const bool even = (ToBits(guess).significand & 1u) == 0;
    const Extended below = NextExtendedDown(guess);
    const int from_below = compare(below);
    if (from_below < 0 || (from_below == 0 && !even)) {
      guess = below;
      continue;
    }
    const int from_above = compare(guess);
    if (from_above > 0 || (from_above == 0 && !even)) {
      guess = NextExtendedUp(guess);
      continue;
    }
    return guess;
  }
}

}  // namespace lampe
