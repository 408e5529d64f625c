// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The conversions' big integer: its long division against the plain one of
// the tests, where the estimated quotient limbs need their corrections.
#include "numeric/big_uint.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/big_natural.h"

namespace lampe {
namespace {

using testing::BigNatural;

// The same number in both: limbs of 32 bits, most significant first.
struct Both {
  BigUint program;
  BigNatural oracle;
};
Both FromLimbs(const std::vector<std::uint32_t>& limbs) {
  Both both{BigUint(0), BigNatural(0)};
  for (const std::uint32_t limb : limbs) {
    both.program.ShiftLeft(32);
    both.program.Add(limb);
    both.oracle.ShiftLeft(32);
    both.oracle.Add(limb);
  }
  return both;
}

// Checks q = floor(n / d) < 2^64 and r = n - q d < d through the oracle:
// q d + r == n.
void ExpectDivision(const std::vector<std::uint32_t>& numerator, const std::vector<std::uint32_t>& denominator) {
  Both n = FromLimbs(numerator), d = FromLimbs(denominator);
  BigUint remainder = n.program;
  const std::uint64_t quotient = BigUint::DivideSmallQuotient(remainder, d.program);
  ASSERT_LT(Compare(remainder, d.program), 0);
  // Rebuild q * d + r in the oracle, from the remainder's bits.
  BigNatural rebuilt = d.oracle;
  rebuilt.MultiplyBy(static_cast<std::uint32_t>(quotient >> 32)).ShiftLeft(32);
  BigNatural low_part = d.oracle;
  low_part.MultiplyBy(static_cast<std::uint32_t>(quotient));
  BigNatural r_oracle(0);
  for (int bit = remainder.BitLength() / 32 * 32 + 32; bit >= 0; bit -= 32) {
    std::uint64_t high = 0, low = 0;
    remainder.Bits128(bit, high, low);
    r_oracle.ShiftLeft(32).Add(static_cast<std::uint32_t>(low));
  }
  // Sum the three in the oracle's decimal form.
  const auto add = [](const BigNatural& a, const BigNatural& b) {
    const std::string x = a.ToDecimal(), y = b.ToDecimal();
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()) || carry; ++i) {
      const int digit = carry + (i < x.size() ? x[x.size() - 1 - i] - '0' : 0) +
                        (i < y.size() ? y[y.size() - 1 - i] - '0' : 0);
      sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
      carry = digit / 10;
    }
    return BigNatural::FromDecimal(sum);
  };
  EXPECT_EQ(Compare(add(add(rebuilt, low_part), r_oracle), n.oracle), 0)
      << numerator.size() << " limbs over " << denominator.size();
}

TEST(BigUint, LongDivisionAgreesWithThePlainOne) {
  std::mt19937 random(7);
  const auto limb = [&] { return static_cast<std::uint32_t>(random()); };
  for (int round = 0; round < 300; ++round) {
    const int size = 1 + round % 40;
    std::vector<std::uint32_t> denominator(static_cast<std::size_t>(size));
    for (auto& l : denominator) l = limb();
    if (denominator[0] == 0) denominator[0] = 1;
    // Top limbs that make the estimates hard: all ones, a lone bit, small.
    if (round % 5 == 1) denominator[0] = 0xFFFFFFFF;
    if (round % 5 == 2) denominator[0] = 0x80000000;
    if (round % 5 == 3) denominator[0] = 1;
    // A quotient of up to 64 bits: up to two limbs more than the denominator,
    // the top one below the denominator's, random or all ones below it.
    std::vector<std::uint32_t> numerator = denominator;
    const int extra = round % 3;
    for (int k = 0; k < extra; ++k) numerator.push_back(round % 7 == 0 ? 0xFFFFFFFF : limb());
    if (extra == 2) numerator[0] = denominator[0] - 1;
    ExpectDivision(numerator, denominator);
  }
  ExpectDivision({5}, {7});                       // below the divisor: 0
  ExpectDivision({1, 0, 0}, {1, 0});              // exactly 2^32
  ExpectDivision({0x7FFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0x80000000, 0});  // the estimate one too large
}

}  // namespace
}  // namespace lampe
