// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace lampe {

// 10^power as a 128-bit significand with its top bit set and a binary
// exponent, rounded down: significand * 2^exponent <= 10^power <
// (significand + 3) * 2^exponent. The text conversions multiply by it and
// fall back to exact integers only where that error could change the result.
struct PowerOfTen {
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
};

// Every power the conversions need: 10^-4984 to 10^4984.
inline constexpr int kPowerOfTenStep = 28;  // 5^27 < 2^63: the steps between table entries are exact
inline constexpr int kMaxPowerOfTen = 178 * kPowerOfTenStep;
inline constexpr int kMinPowerOfTen = -kMaxPowerOfTen;

PowerOfTen ApproximatePowerOfTen(int power);

}  // namespace lampe
