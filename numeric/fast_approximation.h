// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "numeric/approximation.h"
#include "numeric/big_int.h"
#include "numeric/extended.h"

// The quick first step of a figure that Approximation works out: value ±
// error in units of 2^-96 held in the compiler's 128-bit integers, the error
// bound a double kept above the exact bound. A figure whose interval rounds
// to one 80-bit value takes it; one whose interval does not (about one in a
// few million), or whose values leave the range (|x| < 2^30), is worked out
// in big integers as before. Without 128-bit integers every figure is.
namespace lampe {

inline constexpr int kFastBits = 96;

#if defined(__SIZEOF_INT128__)
using FastInteger = Int128;
#else
using FastInteger = std::int64_t;  // never valid: the big integers do it all
#endif

struct FastApproximation {
  FastInteger value = 0;  // in units of 2^-96
  double error = 0;       // at least |real − value|, in the same units
  bool valid = false;     // false: out of range, or no 128-bit integers
};

FastApproximation FastExactly(std::int64_t integer);  // |integer| < 2^30
FastApproximation operator+(const FastApproximation& a, const FastApproximation& b);
FastApproximation operator-(const FastApproximation& a, const FastApproximation& b);
FastApproximation operator*(const FastApproximation& a, const FastApproximation& b);
FastApproximation operator*(const FastApproximation& a, const BigInt& factor);  // exact
FastApproximation Quotient(const FastApproximation& a, const FastApproximation& b);
FastApproximation SquareRoot(const FastApproximation& a);
// Whether the interval lies wholly above 0, wholly below (never, where it
// is not valid).
bool Above0(const FastApproximation& a);
bool Below0(const FastApproximation& a);

FastApproximation FastPi();
struct FastSineCosine {
  FastApproximation sine, cosine;
};
// Of numerator / denominator degrees in [0°, 90°].
FastSineCosine FastSinCosDegrees(const BigInt& numerator, const BigInt& denominator);
// Of a single's radians in [0, 2].
FastSineCosine FastSinCosRadians(float radians);
FastApproximation FastOfSingle(float value);  // a finite single >= 0

// A factor > 0 as 128 bits and a power of two, for rounding many figures by
// the same factor: it lies in [mantissa, mantissa + width] × 2^exponent.
struct FastFactor {
#if defined(__SIZEOF_INT128__)
  UnsignedInt128 mantissa = 0;  // its top bit set
#endif
  std::uint64_t width = 0;
  int exponent = 0;
  bool valid = false;
};
FastFactor FastFactorOf(const BigInt& numerator, const BigInt& denominator);  // both > 0
FastFactor FastFactorOf(std::uint32_t numerator, std::uint32_t denominator);  // both > 0
FastFactor FastFactorOf(Extended value);    // a finite value > 0, exactly
FastFactor FastReciprocal(float value);     // 1 / a finite single > 0
FastFactor operator*(const FastFactor& a, const FastFactor& b);

// The 80-bit value nearest a × factor, when every real of a's interval
// times the factor's rounds to it; nothing otherwise.
std::optional<Extended> RoundedWhenDecided(const FastApproximation& a, const FastFactor& factor);

void CountFastStepFallback();

// Whether figures take the quick step (they do): the tests and the fuzz
// targets turn it off to compare every figure with the big integers' own.
bool QuickStepOn();
void SetQuickStepForTesting(bool on);

// The 80-bit value nearest a figure: its quick step `fast` rounded by the
// factor where that decides, else RoundedFigure's big integers from `at`
// (bits → Approximation) and `exact` (→ the factor's numerator and
// denominator, worked out only then); each figure that needs them is counted.
template <class At, class Exact>
Extended RoundedFigure(const FastApproximation& fast, const FastFactor& factor, const At& at, const Exact& exact) {
  if (QuickStepOn()) {
    if (const std::optional<Extended> value = RoundedWhenDecided(fast, factor)) return *value;
    CountFastStepFallback();
  }
  const auto [numerator, denominator] = exact();
  return RoundedFigure(at, numerator, denominator);
}

// How many figures the quick step has left to the big integers so far.
std::uint64_t FastStepFallbacks();

}  // namespace lampe
