// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "numeric/extended.h"

// The engine of lampe's correctly rounded figures: fixed-point numbers on
// integers, whose every operation truncates with a known error, and the
// rounding of such a number to the nearest 80-bit value once its error bound
// proves which that is. The elementary functions (π, sin and cos, square
// roots) are written here once, for every figure that needs them.
namespace lampe::fixed {

inline constexpr int kLimbBits = 32;
inline constexpr int kMaxFractionBits = 768;
inline constexpr int kMaxFractionLimbs = kMaxFractionBits / kLimbBits;
inline constexpr int kGuardLimbs = 2;  // π is worked out this much finer than it is used
inline constexpr int kMaxLimbs = kMaxFractionLimbs + kGuardLimbs + 1;

// A non-negative number below 2^32: `fraction` 32-bit limbs below the point
// and one above it, the least significant first. An "error of n units" is
// n times 2^(-32 * fraction).
struct Fixed {
  Fixed() : Fixed(0) {}
  explicit Fixed(int fraction_limbs);

  int fraction;
  std::array<std::uint32_t, kMaxLimbs> limb;  // those from Size() up unused

  int Size() const { return fraction + 1; }
  bool IsZero() const;
};

Fixed Integer(int fraction, std::uint32_t value);
// value * 2^exponent, truncated (within 1 unit); the result must be below 2^32.
Fixed Scaled(int fraction, std::uint64_t value, int exponent);

void AddTo(Fixed& a, const Fixed& b);
// difference = a - b, for a >= b; difference may be a or b.
void Subtract(const Fixed& a, const Fixed& b, Fixed& difference);
void SubtractFrom(Fixed& a, const Fixed& b);
bool Less(const Fixed& a, const Fixed& b);
void MultiplyBy(Fixed& a, std::uint32_t factor);  // exact while below 2^32
void DivideBy(Fixed& a, std::uint32_t divisor);   // truncated: within 1 unit
// a * b truncated, within 1 unit of the exact product of a and b.
Fixed Multiply(const Fixed& a, const Fixed& b);
// a / b truncated, within 1 unit of the exact quotient; b not 0, the
// quotient below 2^32.
Fixed Divide(const Fixed& a, const Fixed& b);
// The square root of a, truncated: within 1 unit of the exact root.
Fixed SquareRoot(const Fixed& a);

// π within 2 units, at `fraction` limbs (at most kMaxFractionLimbs).
const Fixed& Pi(int fraction);

// sin(x) and |cos(x)| of 0 <= x < 2, each within `error` units; the cosine
// is negative past π/2.
struct SineCosine {
  Fixed sine, cosine;
  bool cosine_negative;
  std::uint64_t error;
};
SineCosine SinCos(const Fixed& x);

// The bits up to the leading one.
int Length(const Fixed& x);
int Length(const std::uint32_t* limbs, int count);

// The 80-bit value nearest to v * factor * 2^exponent, where v is a real
// within `error` units of `value`: given when that error leaves the rounding
// decided, nothing otherwise (nor where the result would be subnormal or
// overflow, which no figure of the program comes near).
std::optional<Extended> RoundToExtended(const Fixed& value, std::uint64_t error,
                                        std::uint64_t factor, int exponent);

}  // namespace lampe::fixed
