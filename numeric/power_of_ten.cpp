// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/power_of_ten.h"

#include <array>
#include <bit>
#include <cassert>

#include "numeric/big_uint.h"
#include "numeric/uint128.h"

namespace lampe {
namespace {

constexpr int kEntries = 2 * (kMaxPowerOfTen / kPowerOfTenStep) + 1;

// 10^(28k) for k = -178 ... 178, each the floor of its exact value's top 128
// bits, worked out once from exact integers.
const std::array<PowerOfTen, kEntries>& Table() {
  static const std::array<PowerOfTen, kEntries> table = [] {
    std::array<PowerOfTen, kEntries> entries{};
    constexpr int middle = kEntries / 2;
    entries[middle] = {std::uint64_t{1} << 63, 0, -127};
    BigUint five(1);  // 5^n, n = 28k
    for (int k = 1; k <= middle; ++k) {
      five.MultiplyByPowerOf5(kPowerOfTenStep);
      const int n = k * kPowerOfTenStep;
      const int length = five.BitLength();
      // 10^n = 5^n 2^n: the top 128 bits of 5^n.
      PowerOfTen& up = entries[middle + k];
      if (length >= 128) {
        five.Bits128(length - 128, up.high, up.low);
      } else {
        std::uint64_t high, low;
        five.Bits128(0, high, low);
        const uint128::UInt128 shifted = uint128::ShiftLeft({high, low}, 128 - length);
        up.high = shifted.high;
        up.low = shifted.low;
      }
      up.exponent = length - 128 + n;
      // 10^-n = 2^-n / 5^n: floor(2^(length + 127) / 5^n), in two 64-bit halves.
      BigUint numerator(1);
      numerator.ShiftLeft(length + 63);
      PowerOfTen& down = entries[middle - k];
      down.high = BigUint::DivideSmallQuotient(numerator, five);
      numerator.ShiftLeft(64);
      down.low = BigUint::DivideSmallQuotient(numerator, five);
      down.exponent = -(length + 127) - n;
    }
    return entries;
  }();
  return table;
}

}  // namespace

PowerOfTen ApproximatePowerOfTen(int power) {
  assert(power >= kMinPowerOfTen && power <= kMaxPowerOfTen);
  const int k = (power >= 0 ? power : power - (kPowerOfTenStep - 1)) / kPowerOfTenStep;  // floor
  const int rest = power - k * kPowerOfTenStep;  // 0 ... 27
  const PowerOfTen& coarse = Table()[static_cast<std::size_t>(k + kMaxPowerOfTen / kPowerOfTenStep)];
  if (rest == 0) return coarse;
  // Times 10^rest = 5^rest 2^rest, 5^rest exact in 64 bits: 192 bits, of which
  // the top 128 are kept.
  const std::uint64_t five = kPowersOf5[static_cast<std::size_t>(rest)];
  const uint128::UInt128 low = uint128::Multiply(coarse.low, five);
  const uint128::UInt128 high = uint128::Multiply(coarse.high, five);
  const std::uint64_t w0 = low.low;
  const std::uint64_t w1 = low.high + high.low;
  const std::uint64_t w2 = high.high + (w1 < low.high ? 1 : 0);
  const int shift = std::countl_zero(w2);  // w2 != 0: the product has over 129 bits
  PowerOfTen result;
  result.high = shift == 0 ? w2 : (w2 << shift) | (w1 >> (64 - shift));
  result.low = shift == 0 ? w1 : (w1 << shift) | (w0 >> (64 - shift));
  result.exponent = coarse.exponent + rest + (64 - shift);
  return result;
}

}  // namespace lampe
