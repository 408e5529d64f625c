// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The shortest text of a single: known texts, and random singles against an
// oracle that tries every shorter decimal from the value's exact expansion.
#include "numeric/shortest_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "numeric/bit_cast.h"
#include "numeric/decimal_text.h"
#include "tests/support/exact_decimal.h"

namespace lampe {
namespace {

struct TextCase {
  std::string name;
  float value;
  std::string expected;
};

// Named in test names and failures by what it is.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ShortestSingleTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortestSingleTexts, AreThoseKnown) {
  EXPECT_EQ(ShortestSingleText(GetParam().value, ','), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Known, ShortestSingleTexts,
    ::testing::Values(TextCase{"Whole", 60.0f, "60"}, TextCase{"Zero", 0.0f, "0"},
                      TextCase{"ATenth", 0.1f, "0,1"}, TextCase{"APower", 0.8726647f, "0,8726647"},
                      TextCase{"Negative", -2.5f, "-2,5"},
                      TextCase{"RoundedLarge", 1073741952.0f, "1073742000"},
                      TextCase{"Largest", std::numeric_limits<float>::max(), "3,4028235E38"},
                      TextCase{"LeastSubnormal", std::numeric_limits<float>::denorm_min(), "1E-45"},
                      TextCase{"LeastNormal", std::numeric_limits<float>::min(), "1,1754944E-38"},
                      TextCase{"AboveFixed", 1e15f, "1E15"},
                      TextCase{"SmallFixed", 1.5e-5f, "0,000015"},
                      TextCase{"BelowFixed", 1.5e-6f, "1,5E-6"},
                      TextCase{"DefaultEfficacy", 26.666666f, "26,666666"}),
    [](const auto& test) { return test.param.name; });

// digits (as many as given, the first not 0) with the exponent of the first.
std::string Format(const std::string& digits, int exponent) {
  char buffer[kMaxFloatTextLength];
  return std::string(buffer, WriteDecimal(digits.data(), static_cast<int>(digits.size()), exponent,
                                          '.', buffer));
}

bool ReadsBackAs(const std::string& text, float value) {
  Extended read;
  return TryStrToFloat(text, '.', read) &&
         BitCast<std::uint32_t>(static_cast<float>(read)) == BitCast<std::uint32_t>(value);
}

// The count of significant digits of the shortest decimal that reads back:
// for each count, the decimals just below and above the exact value.
int ShortestDigitCount(float value) {
  const testing::ExactDecimal exact = testing::ExpandExactly(Widen(value));
  for (int n = 1;; ++n) {
    std::string below = exact.digits.substr(0, n);
    below.resize(n, '0');
    std::string above = below;
    int i = n - 1;
    while (i >= 0 && above[i] == '9') above[i--] = '0';
    int above_exponent = static_cast<int>(exact.point) - 1;
    if (i < 0) {
      above = "1";
      ++above_exponent;
    } else {
      ++above[i];
    }
    if (ReadsBackAs(Format(below, static_cast<int>(exact.point) - 1), value) ||
        ReadsBackAs(Format(above, above_exponent), value)) {
      return n;
    }
  }
}

int SignificantDigits(const std::string& text) {
  int count = 0, trailing_zeros = 0;
  bool started = false;
  for (const char c : text) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (c == '0' && !started) continue;
    started = true;
    ++count;
    trailing_zeros = c == '0' ? trailing_zeros + 1 : 0;
  }
  return count - trailing_zeros;
}

// A single exactly halfway between two texts of as many digits, both of
// which read back as it: the one whose last digit is even, as in rounding.
TEST(ShortestSingleText, ATieBetweenTwoTextsOfAsManyDigitsGoesToTheEvenOne) {
  const struct {
    float value;  // exactly the texts' midpoint, and no shorter text reads back
    const char *even, *odd;
  } ties[] = {
      {1.02734375f, "1,0273438", "1,0273437"}, {1.14453125f, "1,1445312", "1,1445313"},
      {1.37890625f, "1,3789062", "1,3789063"}, {1.01171875f, "1,0117188", "1,0117187"},
  };
  for (const auto& tie : ties) {
    for (const char* text : {tie.even, tie.odd}) {
      ASSERT_EQ(static_cast<float>(StrToFloat(text, ',')), tie.value) << text << " reads back";
    }
    EXPECT_EQ(ShortestSingleText(tie.value, ','), tie.even);
    EXPECT_EQ(ShortestSingleText(-tie.value, ','), std::string("-") + tie.even);
  }
}

TEST(ShortestSingleText, RandomSinglesReadBackWithNoShorterTextThatDoes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::uint32_t> any_bits(1, 0x7F7FFFFF);
  for (int i = 0; i < 3000; ++i) {
    const float value = BitCast<float>(any_bits(random));
    const std::string text = ShortestSingleText(value, '.');
    SCOPED_TRACE(::testing::Message() << std::hexfloat << value << " -> " << text);
    EXPECT_TRUE(ReadsBackAs(text, value));
    EXPECT_EQ(SignificantDigits(text), ShortestDigitCount(value));
  }
}

}  // namespace
}  // namespace lampe
