// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Products of elementary values rounded once, against values worked out
// apart from the program (tests/tools/elementary_oracle.py, 300 digits):
// every row bit for bit, and every attempt at any working precision either
// refusing or agreeing, so that the proof of the rounding is tested as well
// as the result. Then the exact paths: rational products, halfway cases and
// square roots of quotients; and the quick first step's share.
#include "numeric/elementary_product.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/exact_product.h"
#include "numeric/fast_approximation.h"
#include "tests/support/extended_literal.h"

namespace lampe {
namespace {

struct ProductRow {
  ElementaryProduct product;
  ExtendedBits expected;
  std::string what;
};

ExtendedBits BitsOfHex(const std::string& hex) {
  return {std::stoull(hex.substr(4), nullptr, 16),
          static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16))};
}

float SingleOfHex(const std::string& hex) {
  return BitCast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}

std::vector<ProductRow> LoadRows(const char* name = "elementary_products.tsv") {
  std::ifstream file(std::string(LAMPE_TEST_DATA "/") + name);
  std::vector<ProductRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::vector<std::string> c;
    for (std::string column; std::getline(in, column, '\t');) c.push_back(column);
    ProductRow row;
    row.product.angle = SingleOfHex(c[0]);
    row.product.tan_power = std::stoi(c[1]);
    row.product.cos_power = std::stoi(c[2]);
    row.product.one_plus_cos_power = std::stoi(c[3]);
    row.product.pi_power = std::stoi(c[4]);
    row.product.radicand = SingleOfHex(c[5]);
    row.product.root_power = std::stoi(c[6]);
    row.product.divisor = SingleOfHex(c[7]);
    row.product.numerator = static_cast<std::uint32_t>(std::stoul(c[8]));
    row.product.denominator = static_cast<std::uint32_t>(std::stoul(c[9]));
    row.product.factor = FromBits(BitsOfHex(c[10]));
    row.expected = BitsOfHex(c[11]);
    row.what = c[12];
    rows.push_back(row);
  }
  return rows;
}

TEST(ElementaryProduct, EveryRowOfTheReferenceTableBitForBit) {
  const std::vector<ProductRow> rows = LoadRows();
  ASSERT_EQ(rows.size(), 173u * 5u + 43u * 5u);
  for (const ProductRow& row : rows) {
    EXPECT_EQ(ToBits(RoundedProduct(row.product)), row.expected) << row.what;
  }
}

TEST(ElementaryProduct, EveryAttemptEitherRefusesOrAgrees) {
  int decided_at_128 = 0;
  const std::vector<ProductRow> rows = LoadRows();
  for (std::size_t i = 0; i < rows.size(); i += 3) {
    const ProductRow& row = rows[i];
    for (int bits = 64; bits <= 768; bits += 32) {
      const std::optional<Extended> attempt = RoundedProductAttempt(row.product, bits);
      if (attempt) {
        EXPECT_EQ(ToBits(*attempt), row.expected) << row.what << " at " << bits << " bits";
        decided_at_128 += bits == 128;
      }
    }
  }
  // The first attempt decides nearly every figure, or the engine is too slow.
  EXPECT_GT(decided_at_128, static_cast<int>(rows.size() / 3) * 9 / 10);
}

// Factors chosen to put each product within about 2^-60 of its last place
// from a halfway point: the first attempts must see that they cannot tell,
// and a finer one decides it, the right way.
TEST(ElementaryProduct, NearHalfwayProductsRefusedUntilAFinerAttemptDecides) {
  const std::vector<ProductRow> rows = LoadRows("elementary_halfways.tsv");
  ASSERT_GE(rows.size(), 20u);
  for (const ProductRow& row : rows) {
    EXPECT_EQ(ToBits(RoundedProduct(row.product)), row.expected) << row.what;
    int first_decided = 0;
    for (int bits = 64; bits <= 768; bits += 32) {
      const std::optional<Extended> attempt = RoundedProductAttempt(row.product, bits);
      if (!attempt) continue;
      EXPECT_EQ(ToBits(*attempt), row.expected) << row.what << " at " << bits << " bits";
      if (first_decided == 0) first_decided = bits;
    }
    EXPECT_GT(first_decided, 128) << row.what;
  }
}

// The quick first step in 128-bit integers decides the reference table's
// products by itself, and leaves every near-halfway one to the fixed point.
TEST(ElementaryProduct, TheQuickStepDecidesTheTableAndLeavesTheHalfwaysAlone) {
  std::uint64_t before = FastStepFallbacks();
  for (const ProductRow& row : LoadRows()) RoundedProduct(row.product);
  EXPECT_EQ(FastStepFallbacks(), before);
  for (const ProductRow& row : LoadRows("elementary_halfways.tsv")) {
    before = FastStepFallbacks();
    EXPECT_EQ(ToBits(RoundedProduct(row.product)), row.expected) << row.what;
    EXPECT_EQ(FastStepFallbacks(), before + 1) << row.what;
  }
}

TEST(ElementaryProduct, RefusesAnglesPastAQuarterTurnAndBadPrecisions) {
  ElementaryProduct past;
  past.angle = 1.5707964f;  // just above π/2: half the 180° position's stored angle
  past.tan_power = 1;
  EXPECT_THROW(RoundedProduct(past), std::domain_error);
  EXPECT_THROW(RoundedProductAttempt(past, 100), std::invalid_argument);
  ElementaryProduct root_alone;
  root_alone.root_power = 1;
  root_alone.radicand = 0.25f;
  EXPECT_THROW(RoundedProduct(root_alone), std::invalid_argument);
}

// A power of a square root is the power's product: √0.25² = 0.25, √0.25⁻¹ = 2.
TEST(ElementaryProduct, PowersOfARootAreThoseOfTheRoot) {
  for (const int root_power : {-2, -1, 1, 2}) {
    ElementaryProduct with_root;
    with_root.angle = 0.43633232f;
    with_root.tan_power = 1;
    with_root.radicand = 0.25f;
    with_root.root_power = root_power;
    ElementaryProduct with_factor = with_root;
    with_factor.root_power = 0;
    with_factor.factor = root_power == -2 ? 4 : root_power == -1 ? 2 : root_power == 1 ? 0.5 : 0.25;
    EXPECT_EQ(RoundedProduct(with_root), RoundedProduct(with_factor)) << root_power;
  }
}

// A product of rational factors alone is rounded exactly, exact results and
// halfway points included.
TEST(ElementaryProduct, RationalProductsExactly) {
  ElementaryProduct exact;  // 3000 * 145161 / (1562500 * 0.25) = 1114.83648
  exact.factor = 3000;
  exact.numerator = 145161;
  exact.denominator = 1562500;
  exact.divisor = 0.25f;
  EXPECT_EQ(RoundedProduct(exact), X87(1114.83648L));
  ElementaryProduct representable;  // 390625 * 4 * 145161 / 1562500 = 145161
  representable.factor = 390625;
  representable.numerator = 145161;
  representable.denominator = 1562500;
  representable.divisor = 0.25f;
  EXPECT_EQ(RoundedProduct(representable), Extended(145161));
  // (2^64 + 1) / 2 lies halfway between 2^63 and 2^63 + 1: to the even one.
  ExactProduct numerator, denominator;
  numerator.MultiplyByHalfwayAbove(FromBits({std::uint64_t{1} << 63, kExtendedBias + 63}));
  denominator.MultiplyBy(Extended(1));
  EXPECT_EQ(ToBits(NearestExtended(numerator, denominator)).significand, std::uint64_t{1} << 63);
}

TEST(SqrtOfQuotient, ExactRootsAndNeighbours) {
  EXPECT_EQ(SqrtOfQuotient(400, 100), Extended(2));
  EXPECT_EQ(SqrtOfQuotient(1, 4), Extended(0.5));
  // Against mpmath at 60 digits, rounded by photometry_oracle.py's ext().
  EXPECT_EQ(ToBits(SqrtOfQuotient(2, 1)), (ExtendedBits{0xB504F333F9DE6484, 0x3FFF}));
  EXPECT_EQ(ToBits(SqrtOfQuotient(X87(3093.97207805021L), 500)),
            (ExtendedBits{0x9F3425EC8821AAE3, 0x4000}));
  // A unit off a perfect square: 3 + 2/3 of a unit of 3, so its neighbour.
  EXPECT_EQ(SqrtOfQuotient(testing::NextAwayFromZero(Extended(9)), 1),
            testing::NextAwayFromZero(Extended(3)));
  EXPECT_EQ(SqrtOfQuotient(testing::NextTowardZero(Extended(9)), 1),
            testing::NextTowardZero(Extended(3)));
}

}  // namespace
}  // namespace lampe
