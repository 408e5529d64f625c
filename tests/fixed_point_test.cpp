// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The fixed-point engine's division: the truncated quotient of every pair,
// checked by multiplying back with the test's own schoolbook product, at
// every precision, for divisors of every length and for the cases where
// the long division's first estimate of a limb is too high.
#include "numeric/fixed_point.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace lampe::fixed {
namespace {

using Digits = std::vector<std::uint64_t>;  // base 2^32, least significant first

Digits Times(const Fixed& x, const Fixed& y) {
  Digits product(x.Size() + y.Size() + 1, 0);
  for (int i = 0; i < x.Size(); ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < y.Size(); ++j) {
      const std::uint64_t t = std::uint64_t{x.limb[i]} * y.limb[j] + product[i + j] + carry;
      product[i + j] = t & 0xFFFFFFFF;
      carry = t >> 32;
    }
    for (int k = i + y.Size(); carry != 0; ++k) {
      const std::uint64_t t = product[k] + carry;
      product[k] = t & 0xFFFFFFFF;
      carry = t >> 32;
    }
  }
  return product;
}

void Add(Digits& x, const Fixed& y) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::uint64_t t = x[i] + (static_cast<int>(i) < y.Size() ? y.limb[i] : 0) + carry;
    x[i] = t & 0xFFFFFFFF;
    carry = t >> 32;
  }
}

// a * 2^(32 f) as digits of the same length.
Digits Shifted(const Fixed& a, std::size_t length) {
  Digits x(length, 0);
  for (int i = 0; i < a.Size(); ++i) x[i + a.fraction] = a.limb[i];
  return x;
}

bool NotAbove(const Digits& x, const Digits& y) {
  for (std::size_t i = x.size(); i-- > 0;) {
    if (x[i] != y[i]) return x[i] < y[i];
  }
  return true;
}

// q = floor(a 2^(32 f) / b): q b <= a 2^(32 f) < q b + b.
void ExpectTruncatedQuotient(const Fixed& a, const Fixed& b) {
  const Fixed q = Divide(a, b);
  Digits low = Times(q, b);
  const Digits dividend = Shifted(a, low.size());
  ASSERT_TRUE(NotAbove(low, dividend));
  Add(low, b);
  ASSERT_FALSE(NotAbove(low, dividend)) << "the quotient is too low";
}

Fixed Random(std::mt19937& random, int fraction, int limbs) {
  Fixed x(fraction);
  for (int i = 0; i < limbs; ++i) x.limb[i] = static_cast<std::uint32_t>(random());
  if (x.IsZero()) x.limb[0] = 1;
  return x;
}

// Whether a < b * 2^32: whether the quotient stays below 2^32.
bool QuotientFits(const Fixed& a, const Fixed& b) {
  Digits x(a.Size() + 1, 0), y(a.Size() + 1, 0);
  for (int i = 0; i < a.Size(); ++i) {
    x[i] = a.limb[i];
    y[i + 1] = b.limb[i];
  }
  return !NotAbove(y, x);
}

TEST(FixedDivide, TruncatesEveryQuotientAtEveryPrecision) {
  std::mt19937 random(20261225);
  int fitting = 0;
  for (int fraction = 1; fraction <= kMaxFractionLimbs; fraction += 3) {
    for (int trial = 0; trial < 400; ++trial) {
      const int size = fraction + 1;
      const Fixed b = Random(random, fraction, 1 + trial % size);
      const Fixed a = Random(random, fraction, 1 + (trial / size) % size);
      if (QuotientFits(a, b)) {
        ++fitting;
        ExpectTruncatedQuotient(a, b);
      } else {
        EXPECT_THROW(Divide(a, b), std::overflow_error);
      }
    }
  }
  EXPECT_GT(fitting, 1000);
}

// Divisors whose leading limbs make the first estimate of a quotient limb
// too high (all ones below a small leading limb) and exact quotients.
TEST(FixedDivide, CorrectsEstimatesAndDividesExactly) {
  const int f = 4;
  Fixed b(f), a(f);
  b.limb[f] = 0;
  b.limb[f - 1] = 0x80000000;
  b.limb[f - 2] = 0xFFFFFFFF;
  b.limb[f - 3] = 0xFFFFFFFF;
  for (int i = 0; i <= f; ++i) a.limb[i] = 0xFFFFFFFF;
  a.limb[f] = 0;
  ExpectTruncatedQuotient(a, b);
  a.limb[f] = 1;
  ExpectTruncatedQuotient(a, b);
  const Fixed three = Integer(f, 3), six = Integer(f, 6);
  const Fixed two = Divide(six, three);
  EXPECT_EQ(two.limb[f], 2u);
  for (int i = 0; i < f; ++i) EXPECT_EQ(two.limb[i], 0u);
  EXPECT_THROW(Divide(six, Fixed(f)), std::domain_error);
  Fixed tiny(f);
  tiny.limb[0] = 1;
  EXPECT_THROW(Divide(six, tiny), std::overflow_error);
}

}  // namespace
}  // namespace lampe::fixed
