// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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

// 5^0 ... 5^27, every power of five below 2^63.
inline constexpr std::array<std::uint64_t, kPowerOfTenStep> kPowersOf5 = [] {
  std::array<std::uint64_t, kPowerOfTenStep> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}();

}  // namespace lampe
