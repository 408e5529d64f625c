// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The exact figures' big integer: its floor division against the identity
// q·b <= a < (q + 1)·b, over divisors of every length, dividends of either
// sign, and limbs drawn towards the values whose estimated quotient limbs
// need their corrections.
#include "numeric/big_int.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lampe {
namespace {

BigInt FromLimbs(const std::vector<std::uint32_t>& limbs) {
  return BigInt::FromLimbs(limbs.data(), static_cast<int>(limbs.size()));
}

void ExpectFloorQuotient(const BigInt& a, const BigInt& b) {
  const BigInt q = FloorDivide(a, b);
  EXPECT_TRUE(q * b <= a && a < (q + BigInt(1)) * b)
      << "bits " << a.BitLength() << " / " << b.BitLength() << (a.IsNegative() ? ", dividend negative" : "");
}

TEST(BigIntDivision, QuotientsAreFloorsForEveryDivisorLength) {
  std::mt19937 random(20270103);
  // Mostly the extremes: a divisor's top limb just above 2^31 or just
  // below 2^32, runs of zeros and of ones, where the estimates go wrong.
  const std::uint32_t extremes[] = {0, 1, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  const auto limb = [&] {
    return random() % 3 == 0 ? static_cast<std::uint32_t>(random()) : extremes[random() % std::size(extremes)];
  };
  for (int n = 0; n < 40000; ++n) {
    std::vector<std::uint32_t> divisor(1 + random() % 8), dividend(random() % 18);
    for (std::uint32_t& l : divisor) l = limb();
    for (std::uint32_t& l : dividend) l = limb();
    if (divisor.back() == 0) divisor.back() = 1;
    const BigInt a = FromLimbs(dividend), b = FromLimbs(divisor);
    ExpectFloorQuotient(a, b);
    ExpectFloorQuotient(-a, b);
    ExpectFloorQuotient(a * b, b);   // exact: no remainder to floor away
    ExpectFloorQuotient(-(a * b), b);
    if (HasFailure()) return;
  }
}

// Cases whose first estimate is two too large, and whose product then
// overshoots, so that the divisor is added back.
TEST(BigIntDivision, EstimatesThatAreAddedBack) {
  const std::vector<std::vector<std::uint32_t>> cases[] = {
      {{0, 0, 0x8000, 0x7FFF8000u}, {1, 0, 0x8000}},
      {{0, 0xFFFE, 0, 0x8000}, {0xFFFF, 0x8000}},
      {{3, 0, 0x8000, 0x7FFFFFFFu}, {1, 0, 0x80000000u}},
      {{0, 0, 0, 0x80000000u, 0x7FFFFFFFu}, {0xFFFFFFFFu, 0xFFFFFFFFu, 0x80000000u}},
  };
  for (const auto& c : cases) {
    ExpectFloorQuotient(FromLimbs(c[0]), FromLimbs(c[1]));
    ExpectFloorQuotient(-FromLimbs(c[0]), FromLimbs(c[1]));
  }
  EXPECT_EQ(FloorDivide(BigInt(-7), BigInt(2)), BigInt(-4));
  EXPECT_EQ(FloorDivide(BigInt(1) << 200, (BigInt(1) << 100) + BigInt(1)) * ((BigInt(1) << 100) + BigInt(1)) +
                BigInt(1),
            BigInt(1) << 200);  // 2^200 = (2^100 − 1)(2^100 + 1) + 1
}

}  // namespace
}  // namespace lampe
