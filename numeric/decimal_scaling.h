// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

// The scaling of a binary significand by a power of ten that both of the
// decimal conversions share: exactly, by big integers, or by the table of
// 128-bit powers where its error cannot decide.
#include <cstdint>

#include "numeric/big_uint.h"
#include "numeric/power_of_ten.h"
#include "numeric/uint128.h"

namespace lampe::decimal_scaling {

// Where the dropped part of a scaled value lies, for round-to-nearest.
enum class Tail { kZero, kBelowHalf, kHalf, kAboveHalf };

struct Scaled {
  std::uint64_t integer;  // floor(|value| * 10^scale)
  Tail tail;
};

// floor(m * 2^e * 10^s) and its tail, exactly; the caller knows the result
// is below 2^64.
Scaled ScaleByPowerOf10(const BigUint& m, int e, int s);

// m (64 bits) times a 128-bit power of ten: the 192-bit product, high word first.
struct Product192 {
  std::uint64_t w2, w1, w0;
};
inline Product192 Multiply(std::uint64_t m, const PowerOfTen& power) {
  const uint128::UInt128 low = uint128::Multiply(m, power.low);
  const uint128::UInt128 high = uint128::Multiply(m, power.high);
  const std::uint64_t w1 = low.high + high.low;
  return {high.high + (w1 < low.high ? 1 : 0), w1, low.low};
}

// Where the 64 bits just below a result's last kept bit put it, when the
// power's error (a few units of those bits, `slack`) cannot move it across
// a half or into the next integer: +1 up, -1 down, 0 too close to call.
inline int RoundingBy(std::uint64_t below, std::uint64_t slack) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (below <= kHalf - slack) return -1;
  if (below > kHalf && below <= ~std::uint64_t{0} - slack) return 1;
  return 0;
}

inline int BitLength(std::uint64_t x) { return 64 - __builtin_clzll(x); }

}  // namespace lampe::decimal_scaling
