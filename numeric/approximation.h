// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "numeric/big_int.h"
#include "numeric/extended.h"

// Reals known to a proven error, for figures built of many exact numbers and
// a few elementary values: each is value ± error in units of 2^-bits, every
// operation widening the error by what it may add. The figure is then rounded
// once, when its whole interval rounds to one 80-bit value; otherwise it is
// worked out again with more bits.
namespace lampe {

// The precisions a figure is worked out at in turn, until its interval
// rounds to one 80-bit value.
inline constexpr int kAttemptBits[] = {128, 256, 512, 768};

struct Approximation {
  BigInt value;  // in units of 2^-bits
  BigInt error;  // >= 0, in the same units
  int bits = 0;
};

Approximation Exactly(const BigInt& integer, int bits);  // integer, no error
Approximation operator+(const Approximation& a, const Approximation& b);
Approximation operator-(const Approximation& a, const Approximation& b);
Approximation operator*(const Approximation& a, const Approximation& b);
Approximation operator*(const Approximation& a, const BigInt& factor);  // exact
Approximation Divided(const Approximation& a, const BigInt& divisor);   // divisor > 0
// a / b for an interval of b that lies above 0.
Approximation Quotient(const Approximation& a, const Approximation& b);
// √a for an interval of a that lies above 0.
Approximation SquareRoot(const Approximation& a);
// Whether the interval lies wholly above 0, wholly below, or neither.
inline bool Above0(const Approximation& a) { return a.error < a.value; }
inline bool Below0(const Approximation& a) { return a.error < -a.value; }

// π, and sin and cos of an angle of numerator / denominator degrees in
// [0°, 180°], at `bits` (a multiple of 32, at most 768).
Approximation PiApproximation(int bits);
struct SineCosineOfDegrees {
  Approximation sine, cosine;
};
SineCosineOfDegrees SinCosDegrees(const BigInt& numerator, const BigInt& denominator, int bits);
// sin and cos of mantissa × 2^exponent radians, an angle in [0, 2).
SineCosineOfDegrees SinCosRadians(std::uint64_t mantissa, int exponent, int bits);
// The same of a single's radians, in [0, 2).
SineCosineOfDegrees SinCosRadians(float radians, int bits);
// A finite single >= 0 exactly (within a unit where it has more fraction
// bits than `bits`).
Approximation OfSingle(float value, int bits);

// The 80-bit value nearest a × numerator / denominator (denominator > 0),
// when every real of a's interval rounds to it; nothing otherwise.
std::optional<Extended> RoundedWhenDecided(const Approximation& a, const BigInt& numerator,
                                           const BigInt& denominator);

// The single nearest a × numerator / denominator, when every real of a's
// interval rounds to it; nothing otherwise.
std::optional<float> RoundedSingleWhenDecided(const Approximation& a, const BigInt& numerator,
                                              const BigInt& denominator);

// The 80-bit value nearest a figure given at any precision as at(bits) ×
// numerator / denominator, tried at each of kAttemptBits in turn until its
// interval decides; one that never does (none is known: each such figure is
// transcendental) takes the value nearest its last estimate.
Extended RoundedFigure(const std::function<Approximation(int bits)>& at, const BigInt& numerator = 1,
                       const BigInt& denominator = 1);

}  // namespace lampe
