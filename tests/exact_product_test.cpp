// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The single nearest an exact ratio of products, and which of two values
// lies nearer a target: edge cases built from bit patterns, and random
// ratios whose rounding interval the tests' own big integers check.
#include "numeric/exact_product.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/nearer.h"
#include "tests/support/big_natural.h"
#include "tests/support/extended_literal.h"

namespace lampe {
namespace {

using testing::BigNatural;

Extended PowerOfTwo(int exponent) {
  return FromBits({std::uint64_t{1} << 63, static_cast<std::uint16_t>(exponent + kExtendedBias)});
}
float SingleOfBits(std::uint32_t bits) { return BitCast<float>(bits); }
std::uint32_t BitsOf(float value) { return BitCast<std::uint32_t>(value); }

ExactProduct ProductOf(std::initializer_list<Extended> factors) {
  ExactProduct product;
  for (const Extended factor : factors) product.MultiplyBy(factor);
  return product;
}

struct RatioCase {
  std::string name;
  std::vector<Extended> numerator, denominator;
  std::uint32_t expected_bits;
};

// Named in test names and failures by what it is.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

std::vector<RatioCase> RatioCases() {
  const Extended one = 1, half_ulp_of_one = PowerOfTwo(-24);
  const Extended flt_max = Widen(std::numeric_limits<float>::max());
  return {
      {"Exact", {Extended(3), Extended(5)}, {Extended(2)}, BitsOf(7.5f)},
      {"TieToEvenDown", {one + half_ulp_of_one}, {}, BitsOf(1.0f)},
      {"TieToEvenUp", {one + 3 * half_ulp_of_one}, {}, BitsOf(1.0f) + 2},
      {"JustAboveATie", {one + half_ulp_of_one + PowerOfTwo(-60)}, {}, BitsOf(1.0f) + 1},
      {"JustBelowATie", {one + 3 * half_ulp_of_one - PowerOfTwo(-60)}, {}, BitsOf(1.0f) + 1},
      {"OneThird", {one}, {Extended(3)}, BitsOf(1.0f / 3.0f)},
      {"AcrossThe80BitRange",
       {PowerOfTwo(16000), PowerOfTwo(16000), Extended(3)},
       {PowerOfTwo(16000), PowerOfTwo(16000)},
       BitsOf(3.0f)},
      {"FromSubnormalFactors",
       {testing::SmallestSubnormalExtended(), PowerOfTwo(16000)},
       {PowerOfTwo(-445)},
       BitsOf(1.0f)},
      {"LargestSingle", {flt_max}, {}, BitsOf(std::numeric_limits<float>::max())},
      {"JustBelowOverflow", {flt_max + PowerOfTwo(103) - PowerOfTwo(70)}, {}, 0x7F7FFFFFu},
      {"OverflowAtHalfAUnit", {flt_max + PowerOfTwo(103)}, {}, 0x7F800000u},
      {"FarBeyondTheRange", {PowerOfTwo(200)}, {}, 0x7F800000u},
      {"LeastSubnormal", {PowerOfTwo(-149)}, {}, 1u},
      {"HalfTheLeastSubnormalIsZero", {PowerOfTwo(-150)}, {}, 0u},
      {"JustAboveHalfTheLeastSubnormal", {PowerOfTwo(-150) + PowerOfTwo(-200)}, {}, 1u},
      {"ThreeHalvesOfTheLeastSubnormal", {3 * PowerOfTwo(-150)}, {}, 2u},
      {"SubnormalByDivision", {Extended(5)}, {PowerOfTwo(150)}, 2u},  // 2.5 units, to even
      {"FarBelowTheRange", {PowerOfTwo(-300)}, {}, 0u},
      {"LargestSubnormalToSmallestNormal", {PowerOfTwo(-126) - PowerOfTwo(-151)}, {}, 0x00800000u},
  };
}

class NearestSingleCases : public ::testing::TestWithParam<RatioCase> {};

TEST_P(NearestSingleCases, RoundsTheExactRatio) {
  const RatioCase& c = GetParam();
  ExactProduct numerator, denominator;
  for (const Extended factor : c.numerator) numerator.MultiplyBy(factor);
  for (const Extended factor : c.denominator) denominator.MultiplyBy(factor);
  EXPECT_EQ(BitsOf(NearestSingle(numerator, denominator)), c.expected_bits);
}

INSTANTIATE_TEST_SUITE_P(Edges, NearestSingleCases, ::testing::ValuesIn(RatioCases()),
                         [](const auto& test) { return test.param.name; });

// A positive single as integer * 2^exponent.
void Split(float value, std::uint32_t& integer, int& exponent) {
  const std::uint32_t bits = BitsOf(value);
  const int biased = static_cast<int>(bits >> 23);
  integer = (bits & 0x7FFFFF) | (biased != 0 ? 0x800000u : 0u);
  exponent = (biased != 0 ? biased : 1) - 150;
}

// a * 2^ea <=> b * 2^eb, both non-negative, in big integers.
int CompareScaled(BigNatural a, long ea, BigNatural b, long eb) {
  const long low = std::min(ea, eb);
  a.ShiftLeft(ea - low);
  b.ShiftLeft(eb - low);
  return Compare(a, b);
}

TEST(NearestSingle, RandomRatiosLieInTheResultsRoundingInterval) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::uint32_t> any_bits(1, 0x7F7FFFFF);
  for (int i = 0; i < 20000; ++i) {
    const float a = SingleOfBits(any_bits(random)), b = SingleOfBits(any_bits(random));
    const float c = SingleOfBits(any_bits(random));
    const float result = NearestSingle(ProductOf({Widen(a), Widen(b)}), ProductOf({Widen(c)}));
    SCOPED_TRACE(::testing::Message() << std::hexfloat << a << " * " << b << " / " << c << " -> "
                                      << result);
    std::uint32_t ia, ib, ic;
    int ea, eb, ec;
    Split(a, ia, ea);
    Split(b, ib, eb);
    Split(c, ic, ec);
    // a * b / c against the midpoints m to the neighbours: a * b <=> c * m,
    // m = (2 * s +- one unit) / 2, with a unit of the result's own exponent.
    BigNatural ab(ia);
    ab.MultiplyBy(ib);
    const std::uint32_t bits = BitsOf(result);
    if (bits == 0x7F800000u) {
      // Beyond FLT_MAX + half a unit: c * (2^25 - 1) * 2^103 <= a * b.
      BigNatural limit(ic);
      limit.MultiplyBy((1u << 25) - 1);
      EXPECT_LE(CompareScaled(limit, ec + 103, ab, ea + eb), 0);
      continue;
    }
    std::uint32_t is;
    int es;
    if (bits == 0) {
      is = 0;
      es = -149;
    } else {
      Split(result, is, es);
    }
    const bool even = (is & 1u) == 0;
    // Upper midpoint (2 * is + 1) * 2^(es - 1).
    BigNatural upper(ic);
    upper.MultiplyBy(2 * is + 1);
    const int above = CompareScaled(ab, ea + eb, upper, ec + es - 1);
    EXPECT_TRUE(above < 0 || (above == 0 && even));
    if (bits != 0) {
      // Lower midpoint (2 * is - 1) * 2^(es - 1), a unit of the lower
      // neighbour's exponent where the result is a power of two above it.
      const bool power_of_two_above = is == 0x800000u && es > -149;
      BigNatural lower(ic);
      lower.MultiplyBy(power_of_two_above ? 4 * is - 1 : 2 * is - 1);
      const int below =
          CompareScaled(ab, ea + eb, lower, ec + es - (power_of_two_above ? 2 : 1));
      EXPECT_TRUE(below > 0 || (below == 0 && even));
    }
  }
}

TEST(ExactProduct, ComparesProductsWhateverTheirExponents) {
  EXPECT_EQ(Compare(ProductOf({Extended(6)}), ProductOf({Extended(2), Extended(3)})), 0);
  EXPECT_LT(Compare(ProductOf({Extended(6)}), ProductOf({Extended(2), Extended(3.0000001)})), 0);
  EXPECT_GT(Compare(ProductOf({PowerOfTwo(9000), PowerOfTwo(9000)}), ProductOf({PowerOfTwo(16000)})),
            0);
  // The same top bit, the difference in the last of 192 bits.
  const Extended odd = testing::NextAwayFromZero(Extended(1));
  EXPECT_LT(Compare(ProductOf({odd, odd, Extended(1)}), ProductOf({odd, odd, odd})), 0);
  EXPECT_THROW(ProductOf({Extended(0)}), std::domain_error);
}

struct NearerCase {
  std::string name;
  Extended target, x, y;
  int expected;  // negative: x is nearer; positive: y is
};

// Named in test names and failures by what it is.
void PrintTo(const NearerCase& c, std::ostream* out) { *out << c.name; }

std::vector<NearerCase> NearerCases() {
  const Extended tiny = PowerOfTwo(-62) - PowerOfTwo(-72);
  return {
      {"BelowBoth", Extended(1), Extended(2), Extended(3), -1},
      {"AboveBoth", Extended(9), Extended(2), Extended(3), 1},
      {"OnX", Extended(2), Extended(2), Extended(3), -1},
      {"ExactTie", Extended(2.5), Extended(2), Extended(3), 0},
      {"ExactTieWithTheOperandsSwapped", Extended(2.5), Extended(3), Extended(2), 0},
      {"SameValues", Extended(7), Extended(2), Extended(2), 0},
      {"NearerToTheLarger", testing::NextAwayFromZero(Extended(2.5)), Extended(2), Extended(3), 1},
      {"NearerToTheSmaller", testing::NextTowardZero(Extended(2.5)), Extended(2), Extended(3), -1},
      {"SwappedOperands", testing::NextTowardZero(Extended(2.5)), Extended(3), Extended(2), 1},
      // t - x = 1 + 2^-72 and y - t = 1: both round to 1 in 80 bits, yet y is nearer.
      {"DifferencesThatRoundAlike", Extended(1) + PowerOfTwo(-62), tiny, Extended(2) + PowerOfTwo(-62),
       1},
      {"FarApart", Extended(2), PowerOfTwo(-1000), PowerOfTwo(1000), -1},
  };
}

class CompareDistancesCases : public ::testing::TestWithParam<NearerCase> {};

TEST_P(CompareDistancesCases, SaysWhichIsNearer) {
  const NearerCase& c = GetParam();
  const int result = CompareDistances(c.target, c.x, c.y);
  EXPECT_EQ((result > 0) - (result < 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareDistancesCases, ::testing::ValuesIn(NearerCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace lampe
