// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The conversions' powers of ten against exact integers: each rounded down,
// less than 3 units of its 128th bit below the true value.
#include "numeric/power_of_ten.h"

#include <gtest/gtest.h>

#include "tests/support/big_natural.h"

namespace lampe {
namespace {

using testing::BigNatural;

BigNatural Significand(const PowerOfTen& p, std::uint32_t plus) {
  BigNatural n(p.high);
  n.ShiftLeft(32).Add(static_cast<std::uint32_t>(p.low >> 32));
  n.ShiftLeft(32).Add(static_cast<std::uint32_t>(p.low));
  return n.Add(plus);
}

// significand * 2^exponent <= 10^power < (significand + 3) * 2^exponent, as integers.
void ExpectBracketed(int power) {
  const PowerOfTen p = ApproximatePowerOfTen(power);
  ASSERT_NE(p.high >> 63, 0u) << power;
  const long n = power < 0 ? -static_cast<long>(power) : power;
  BigNatural five(1);
  five.MultiplyByPower(5, n);
  BigNatural low = Significand(p, 0), high = Significand(p, 3), exact = five;
  // Both sides times the powers of two that make them integers.
  const long twos = power >= 0 ? p.exponent - n : -(p.exponent + n);
  if (power >= 0) {
    if (twos >= 0) {
      low.ShiftLeft(twos);
      high.ShiftLeft(twos);
    } else {
      exact.ShiftLeft(-twos);
    }
    EXPECT_LE(Compare(low, exact), 0) << power;
    EXPECT_LT(Compare(exact, high), 0) << power;
  } else {
    // significand 5^n <= 2^twos < (significand + 3) 5^n.
    ASSERT_GE(twos, 0) << power;
    BigNatural two(1);
    two.ShiftLeft(twos);
    low.MultiplyByPower(5, n);
    high.MultiplyByPower(5, n);
    EXPECT_LE(Compare(low, two), 0) << power;
    EXPECT_LT(Compare(two, high), 0) << power;
  }
}

TEST(PowerOfTen, EachIsItsExactValueRoundedDownWithinThreeUnits) {
  for (int power = -80; power <= 80; ++power) ExpectBracketed(power);
  for (int power = kMinPowerOfTen; power <= kMaxPowerOfTen; power += 97) ExpectBracketed(power);
  for (const int power : {kMinPowerOfTen, kMinPowerOfTen + 1, kMinPowerOfTen + 27, -4951, -4933, 4932,
                          4933, kMaxPowerOfTen - 27, kMaxPowerOfTen - 1, kMaxPowerOfTen}) {
    ExpectBracketed(power);
  }
}

}  // namespace
}  // namespace lampe
