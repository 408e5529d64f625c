// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/decimal_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "tests/support/case_names.h"
#include "tests/support/exact_decimal.h"
#include "tests/support/extended_literal.h"
#include "tests/support/french_text.h"

namespace lampe {
namespace {

using testing::IsNearestTo;
using testing::Literal;
using testing::ReferenceFloatToStr;
using testing::WithNoBreakSpaces;

// Sets the raw fields: the sign goes in bit 15 of the second argument and the biased exponent
// below it. The qualified name is needed because this helper hides the namespace's own function,
// and a braced list has no type through which a lookup could find it.
Extended FromBits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
  return lampe::FromBits({significand, sign_and_exponent});
}

// ---------------------------------------------------------------------------
// FloatToStr: hand-checked texts.

struct FormatCase {
  Extended value;
  const char* comma;  // as written under ','; under '.' the separator changes alone
};

class FloatToStrTable : public ::testing::TestWithParam<FormatCase> {};

std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase>& info) {
  return testing::CaseName(info.index, testing::TextInName(info.param.comma));
}

// The text, and the separator it is read under.
template <class Case>
std::string ReadCaseName(const ::testing::TestParamInfo<Case>& info) {
  return testing::CaseName(info.index, testing::TextInName(info.param.text) +
                                           (info.param.separator == ',' ? "_UnderComma" : "_UnderPoint"));
}

TEST_P(FloatToStrTable, WritesTheGeneralFormat) {
  // A row gives one text and is checked under both separators. Swapping the commas is enough
  // because no expected text groups its thousands: "1,5E20" becomes "1.5E20" and "180" stays as it
  // is.
  const FormatCase& c = GetParam();
  EXPECT_EQ(FloatToStr(c.value, ','), c.comma);
  std::string point = c.comma;
  for (char& ch : point) {
    if (ch == ',') ch = '.';
  }
  EXPECT_EQ(FloatToStr(c.value, '.'), point);
}

INSTANTIATE_TEST_SUITE_P(
    Basic, FloatToStrTable,
    ::testing::Values(
        // whole numbers carry no separator
        FormatCase{X87(0.0L), "0"}, FormatCase{X87(-0.0L), "0"}, FormatCase{X87(7.0L), "7"},
        FormatCase{X87(180.0L), "180"}, FormatCase{X87(900.0L), "900"}, FormatCase{X87(-50.0L), "-50"},
        FormatCase{X87(0.5L), "0,5"}, FormatCase{X87(-2.5L), "-2,5"},
        // 15 digits, trailing zeros dropped
        FormatCase{X87(0.1L), "0,1"}, FormatCase{X87(1.0L) / 3, "0,333333333333333"},
        FormatCase{X87(2.0L) / 3, "0,666666666666667"}, FormatCase{X87(100.0L) / 7, "14,2857142857143"},
        // fixed from 1E-5 up to 15 integer digits
        FormatCase{X87(1e-5L), "0,00001"}, FormatCase{X87(1.25e-5L), "0,0000125"},
        FormatCase{X87(9.999999999999e-6L), "9,999999999999E-6"},
        FormatCase{X87(999999999999999.0L), "999999999999999"},
        FormatCase{X87(1e15L), "1E15"}, FormatCase{X87(999999999999999.5L), "1E15"},
        FormatCase{X87(1.5e20L), "1,5E20"}, FormatCase{X87(-1.5e-7L), "-1,5E-7"},
        FormatCase{testing::LargestExtended(), "1,18973149535723E4932"},
        FormatCase{testing::SmallestSubnormalExtended(), "3,64519953188247E-4951"},
        FormatCase{testing::SmallestNormalExtended(), "3,36210314311209E-4932"}),
    FormatCaseName);

// Rounding runs in two steps, to 18 digits and then to 15. 1234567890123444995 first becomes
// 123456789012344500 and a power of ten, whose last three digits, 500, then carry the 15th digit
// from 4 to 5. A single step would see 4995 after the 15th digit and leave the 4.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FloatToStrTable,
    ::testing::Values(
        // 16th digit exactly 5: away from zero, never to even
        FormatCase{X87(12345678901234.25L), "12345678901234,3"},
        FormatCase{X87(1234567890123445.0L), "1,23456789012345E15"},
        FormatCase{X87(-1234567890123445.0L), "-1,23456789012345E15"},
        // 16th digit 4 but the 18-digit figure shows ...4500: up
        FormatCase{X87(1234567890123444995.0L), "1,23456789012345E18"},
        FormatCase{X87(1234567890123444996.0L), "1,23456789012345E18"},
        // 18 digits ...4449|5 exactly: the 16th digit stays 4
        FormatCase{X87(1234567890123444950.0L), "1,23456789012344E18"},
        // carries through every digit
        FormatCase{X87(9999999999999995.0L), "1E16"}, FormatCase{X87(0.99999999999999950L), "1"}),
    FormatCaseName);

TEST(FloatToStr, NearHalfIsDecidedByTheEighteenDigitFigure) {
  // A hair below a half at the 16th digit: the 18-digit figure shows ...500.
  const Extended value = X87(1.000000000000004999L);
  // The 18-digit figure of 1.000000000000004999 is 1.00000000000000500, and its final 500 rounds
  // up. The next value gives 1.00000000000000490, whose 490 rounds down to a plain 1.
  EXPECT_EQ(FloatToStr(value, ','), "1,00000000000001");
  EXPECT_EQ(FloatToStr(X87(1.0000000000000049L), ','), "1");
}

TEST(FloatToStr, UsesTheProcessSeparator) {
  // The separator set here outlives the test: it stays at ',' for whatever runs later in the same
  // process and calls the overload without a separator.
  SetDecimalSeparator('.');
  EXPECT_EQ(FloatToStr(X87(0.25L)), "0.25");
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStr(X87(0.25L)), "0,25");
}

TEST(FloatToStr, IgnoresTheCLibraryLocale) {
  // Under a comma locale printf would write "0,25" whatever the program asks.
  // Linux names its locales fr_FR.UTF-8, Windows fr-FR or French_France.1252.
  const char* const comma_locales[] = {"fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR", "French_France.1252"};
  // The search is also the switch: setlocale changes the process locale on the first name it
  // accepts, and none_of stops there. A refused name returns null and leaves the locale alone.
  if (std::none_of(std::begin(comma_locales), std::end(comma_locales),
                   [](const char* name) { return std::setlocale(LC_ALL, name) != nullptr; })) {
    GTEST_SKIP() << "no comma locale generated on this machine";
  }
  // Makes sure that the locale in force really writes a comma. Otherwise the checks below would
  // pass without testing anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(FloatToStr(X87(0.25L), '.'), "0.25");
  EXPECT_EQ(StrToFloat("0.25", '.'), X87(0.25L));
  // With 22 integer digits the text is longer than any 64-bit integer, so the reading of long
  // mantissas is tried under the foreign locale as well.
  EXPECT_EQ(StrToFloat("1234567890123456789012,5", ','), X87(1234567890123456789012.5L));
  // The locale belongs to the whole process, so it goes back to "C", the one a C program starts
  // in.
  std::setlocale(LC_ALL, "C");
}

// ---------------------------------------------------------------------------
// FloatToStr against the exact decimal expansion of random 80-bit values.

void ExpectMatchesReference(Extended value) {
  // A fatal failure returns from this helper only, so a calling loop still goes on to its next
  // value. The value is streamed in hexadecimal because a rounded decimal would not identify it.
  ASSERT_EQ(FloatToStr(value, ','), ReferenceFloatToStr(value, ','))
      << "value " << std::hexfloat << value;
}

TEST(FloatToStrExact, OrdinaryMagnitudes) {
  std::mt19937_64 random(20261221);
  // 16383 is the exponent bias, so the magnitudes run from 2^-70 to just under 2^71, about 8.5E-22
  // to 2.4E21. That covers both fixed and exponent notation.
  std::uniform_int_distribution<int> exponent(16383 - 70, 16383 + 70);
  for (int i = 0; i < 30000; ++i) {
    // The 80-bit format stores its leading 1 explicitly in bit 63, and a normal number must have
    // it set.
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
    ExpectMatchesReference(FromBits(significand, sign | static_cast<std::uint16_t>(exponent(random))));
  }
}

TEST(FloatToStrExact, TheWholeRange) {
  std::mt19937_64 random(4932);
  // Stops at 0x7FFE because the exponent 0x7FFF is kept for infinities and NaNs.
  std::uniform_int_distribution<int> exponent(0, 0x7FFE);
  for (int i = 0; i < 150; ++i) {
    const auto biased = static_cast<std::uint16_t>(exponent(random));
    std::uint64_t significand = random();
    if (biased != 0) significand |= std::uint64_t{1} << 63;  // normal
    else significand &= ~(std::uint64_t{1} << 63);          // subnormal
    // Only the subnormal branch can get here with zero, as the other one has just set bit 63. The
    // value would then be zero, not a subnormal.
    if (significand == 0) continue;
    ExpectMatchesReference(FromBits(significand, biased));
  }
}

TEST(FloatToStrExact, ValuesNextToAHalfAtTheSixteenthDigit) {
  // The 80-bit neighbours of d1..d15 5 * 10^k: the hard cases of both steps.
  std::mt19937_64 random(16);
  // Starting at 10^14 keeps the first digit non-zero, so the appended 5 is exactly the 16th
  // significant digit. With 123456789012345 and a scale of -3 the text is "1234567890123455E-3".
  std::uniform_int_distribution<std::uint64_t> fifteen(100'000'000'000'000, 999'999'999'999'999);
  std::uniform_int_distribution<int> scale(-25, 20);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = std::to_string(fifteen(random)) + "5E" + std::to_string(scale(random));
    // The decimal tie is often not representable, so this is the closest 80-bit value to it. The
    // neighbours on either side make sure that values both above and below the tie are tried.
    const Extended near = StrToFloat(text, ',');
    for (const Extended value : {testing::NextTowardZero(near), near, testing::NextAwayFromZero(near)}) {
      ExpectMatchesReference(value);
    }
  }
}

#if LDBL_MANT_DIG == 64
// The fuzz targets' fast oracle, the C library's printf, against the exact one.
TEST(FloatToStrExact, TheCLibrarysDigitsAgreeWithTheExactExpansion) {
  std::mt19937_64 random(18);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    // Gives 1 to 0x7FFE, which with bit 63 set means normal numbers only: no zeros, subnormals,
    // infinities or NaNs.
    const auto biased = static_cast<std::uint16_t>(random() % 0x7FFE + 1);
    const Extended value = FromBits(significand, biased);
    ASSERT_EQ(testing::CLibraryFloatToStr(X87Value(ToBits(value)), ','), ReferenceFloatToStr(value, ','));
  }
}
#endif

TEST(FloatToStrExact, RoundTripsThroughStrToFloat) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<int> exponent(16383 - 200, 16383 + 200);
  for (int i = 0; i < 20000; ++i) {
    const Extended value = FromBits(random() | (std::uint64_t{1} << 63),
                                       static_cast<std::uint16_t>(exponent(random)));
    const std::string text = FloatToStr(value, ',');
    // The texts are compared, not the values, because 15 digits cannot identify a 64-bit
    // significand. A third is written "0,333333333333333", which reads back as a slightly
    // different number but must be written the same way again.
    ASSERT_EQ(FloatToStr(StrToFloat(text, ','), ','), text);
  }
}

// ---------------------------------------------------------------------------
// StrToFloat: the grammar.

struct ParseCase {
  const char* text;
  char separator;
  Extended expected;
};

class StrToFloatAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatAccepts, ReadsTheNumber) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(StrToFloat(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

// Some rows sit on a limit. "3,7E-4951" is no multiple of the smallest subnormal, about
// 3.645E-4951, and rounds to it. "0E100000" is accepted since zero stays zero under any exponent,
// whereas "1E100000" is refused further down.
INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToFloatAccepts,
    ::testing::Values(
        ParseCase{"0,3", ',', X87(0.3L)}, ParseCase{"0.3", '.', X87(0.3L)},
        ParseCase{"26,666666", ',', X87(26.666666L)}, ParseCase{"7", ',', X87(7.0L)},
        ParseCase{"-2,5", ',', X87(-2.5L)}, ParseCase{"+2,5", ',', X87(2.5L)},
        ParseCase{"  12,5  ", ',', X87(12.5L)}, ParseCase{",5", ',', X87(0.5L)}, ParseCase{"5,", ',', X87(5.0L)},
        ParseCase{"1E3", ',', X87(1000.0L)}, ParseCase{"1e3", ',', X87(1000.0L)},
        ParseCase{"1,5E-3", ',', X87(1.5e-3L)}, ParseCase{"2e+2", '.', X87(200.0L)},
        ParseCase{"00012", ',', X87(12.0L)}, ParseCase{"0", ',', X87(0.0L)}, ParseCase{"0E100000", ',', X87(0.0L)},
        ParseCase{"8,00000012715657", ',', X87(8.00000012715657L)},
        ParseCase{"1,18973149535723E4932", ',', X87(1.18973149535723e4932L)},
        ParseCase{"3,7E-4951", ',', testing::SmallestSubnormalExtended()},
        ParseCase{"12345678901234567890123", ',', X87(12345678901234567890123.0L)},
        ParseCase{"0,000000000000000000000000000000000001", ',', X87(1e-36L)}),
    ReadCaseName<ParseCase>);

struct RejectCase {
  const char* text;
  char separator;
};

class StrToFloatRejects : public ::testing::TestWithParam<RejectCase> {};


TEST_P(StrToFloatRejects, RaisesTheConversionError) {
  const RejectCase& c = GetParam();
  EXPECT_THROW(StrToFloat(c.text, c.separator), EConvertError) << '"' << c.text << '"';
  // A sentinel that a refused text must leave in place: the variant that returns false may not
  // write a partial result.
  Extended untouched = 42;
  EXPECT_FALSE(TryStrToFloat(c.text, c.separator, untouched));
  EXPECT_EQ(untouched, 42);
}

// Results outside the range raise the same error as bad grammar. "1E-4952" is less than half the
// smallest subnormal and is refused, not read as zero. Spaces around a number are accepted above,
// but a tab or a line feed is not.
INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToFloatRejects,
    ::testing::Values(
        RejectCase{"", ','}, RejectCase{"   ", ','}, RejectCase{"0.3", ','}, RejectCase{"0,3", '.'},
        RejectCase{"1.000,5", ','}, RejectCase{"1 000", ','}, RejectCase{"1,2,3", ','},
        RejectCase{",", ','}, RejectCase{"-", ','}, RejectCase{"+", ','}, RejectCase{"--1", ','},
        RejectCase{"inf", ','}, RejectCase{"INF", '.'}, RejectCase{"nan", '.'},
        RejectCase{"0x1p3", '.'}, RejectCase{"1E", ','}, RejectCase{"1E+", ','},
        RejectCase{"E5", ','}, RejectCase{"1E5,5", ','}, RejectCase{"\t1", ','},
        RejectCase{"1\n", ','}, RejectCase{"1a", ','}, RejectCase{"٣", ','},
        RejectCase{"1E4933", ','}, RejectCase{"1E100000", ','}, RejectCase{"1E-5000", ','},
        RejectCase{"1E-4952", ','}, RejectCase{"1,2E999999999999999999999", ','}),
    ReadCaseName<RejectCase>);

TEST(StrToFloat, MessageSaysWhatIsWrong) {
  struct Case {
    const char* text;
    char separator;
    const char* message;
  };
  // The exponents in the last three rows are chosen for wrapping. 18446744073709551616 is 2^64 and
  // would wrap to 0, making the text 1. Minus 18446744073709551615 would wrap to 1, making it 50.
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, making it 10.
  const Case cases[] = {
      {"60 W", ',', "«~60 W~» n'est pas un nombre valide."},
      {"", ',', "«~» n'est pas un nombre valide."},
      // The separator is named only when the other one would make a number.
      {"0.3", ',', "«~0.3~» n'est pas un nombre valide~; le séparateur décimal est «~,~»."},
      {"0,3", '.', "«~0,3~» n'est pas un nombre valide~; le séparateur décimal est «~.~»."},
      {"1.000,5", ',', "«~1.000,5~» n'est pas un nombre valide."},
      {"1E5000", ',', "«~1E5000~» est hors de la plage des nombres."},
      {"-1E-5000", '.', "«~-1E-5000~» est hors de la plage des nombres."},
      {"1.5E5000", ',', "«~1.5E5000~» n'est pas un nombre valide."},
      // exponents too large for any integer: refused, never wrapped into small ones
      {"1E18446744073709551616", ',', "«~1E18446744073709551616~» est hors de la plage des nombres."},
      {"5E-18446744073709551615", ',', "«~5E-18446744073709551615~» est hors de la plage des nombres."},
      {"1E4294967297", ',', "«~1E4294967297~» est hors de la plage des nombres."},
  };
  for (const Case& c : cases) {
    const std::string expected = WithNoBreakSpaces(c.message);
    // The message is checked twice, from the function that builds it and from the exception, so
    // that the two cannot drift apart.
    EXPECT_EQ(ConversionFailureMessage(c.text, c.separator), expected) << c.text;
    try {
      StrToFloat(c.text, c.separator);
      // Records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), expected);
    }
  }
}

TEST(StrToFloat, MessageStaysOneShortLine) {
  const std::string digits(1000, '7');
  try {
    // The text is 1002 characters long and ends in a line feed, so a message that quoted it whole
    // would break both limits below.
    StrToFloat(digits + "x\n", ',');
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message().find('\n'), std::string::npos);
    EXPECT_LT(error.Message().size(), 200u);
  }
}

// ---------------------------------------------------------------------------
// StrToFloat: correctly rounded, checked exactly against the text.

TEST(StrToFloatExact, RandomDecimalsRoundToNearest) {
  std::mt19937_64 random(1221);
  std::uniform_int_distribution<int> length(1, 45);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> ordinary(-60, 60);
  std::uniform_int_distribution<int> extreme(-4960, 4940);
  for (int i = 0; i < 4000; ++i) {
    std::string digits;
    const int n = length(random);
    for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(random));
    // One text in ten takes an exponent from the wide span, which reaches past both ends of the
    // range; the others stay at ordinary sizes.
    const long exponent = (i % 10 == 0) ? extreme(random) : ordinary(random);
    const std::string text = digits + "E" + std::to_string(exponent);
    Extended value;
    if (!TryStrToFloat(text, ',', value)) {
      // Refused only outside the 80-bit range, from about 1.19E4932 and below
      // about 1.8E-4951 (half the smallest subnormal), judged by the first
      // significant digit's power of ten.
      const std::size_t first = digits.find_first_not_of('0');
      // A text of zeros alone is zero and must never be refused, so a refusal implies a non-zero
      // digit.
      ASSERT_NE(first, std::string::npos) << text;
      // The power of ten of the first significant digit. For "00123E10" it is 10 + (5 - 2) - 1 =
      // 12, as the number is 1.23E12.
      const long leading = exponent + static_cast<long>(digits.size() - first) - 1;
      // This works in one direction only. At 4932 a text may be accepted or refused, as 1.1E4932
      // fits and 1.2E4932 does not, so an accepted text is judged by the exact comparison below
      // instead.
      EXPECT_TRUE(leading >= 4932 || leading <= -4951) << text;
      EXPECT_EQ(ConvertText(text, ',', value), TextConversion::kOutOfRange) << text;
      continue;
    }
    ASSERT_TRUE(IsNearestTo(digits, exponent, false, value)) << text;
  }
}

TEST(StrToFloatExact, LongMantissasNearTheEndsOfTheRange) {
  // The range is judged by the first digit's exponent, however many digits follow.
  EXPECT_EQ(StrToFloat("1" + std::string(3000, '0'), ','), X87(1e3000L));
  // The same number as 1E4932, which still fits under the largest value, about 1.19E4932. One more
  // zero makes 1E4933, which does not.
  EXPECT_EQ(StrToFloat("1" + std::string(4932, '0'), ','), X87(1e4932L));
  EXPECT_THROW(StrToFloat("1" + std::string(4933, '0'), ','), EConvertError);
  EXPECT_EQ(StrToFloat("0," + std::string(4948, '0') + "4", ','), X87(4e-4949L));
  EXPECT_THROW(StrToFloat("0," + std::string(4951, '0') + "1", ','), EConvertError);
  const std::string digits = "123456789012345678901234567890123456789012345";
  EXPECT_TRUE(IsNearestTo(digits, 4880, false, StrToFloat(digits + "E4880", ',')));
  // The exponent alone lies below the range, but the 45 digits lift the number to about
  // 1.23E-4946. That is a subnormal, so it must be rounded to far fewer than 64 bits.
  EXPECT_TRUE(IsNearestTo(digits, -4990, false, StrToFloat(digits + "E-4990", ',')));
  // Six more zeros and an exponent of -6 cancel out, so both texts are the same number and must
  // give the same value.
  EXPECT_EQ(StrToFloat(digits + "000000E-6", ','), StrToFloat(digits, ','));
}

// Two and a half times the smallest subnormal, 5 * 2^-16446, written out in
// full, has 11,496 significant digits and sits exactly between the second and
// third subnormals: alone it rounds to even, and a single non-zero digit
// anywhere after it, however far, tips it up.
TEST(StrToFloatExact, ADigitFarBeyondAHalfwayTextDecidesIt) {
  // With a zero exponent field the significand counts units of 2^-16445, the smallest subnormal,
  // so subnormal(2) and subnormal(3) are the neighbours of the tie.
  const auto subnormal = [](std::uint64_t units) { return FromBits(ExtendedBits{units, 0}); };
  const testing::ExactDecimal smallest = testing::ExpandExactly(subnormal(1));
  // 25 times its digits, a decimal integer, is the tie times 10^(n + 1 - point).
  std::string tie = "0" + smallest.digits;
  int carry = 0;
  // Long multiplication from the last digit to the first. The condition tests i before lowering
  // it, so the unsigned index ends at 0 without wrapping. The one zero put in front is room
  // enough: the digits begin with 364, and 25 times 3.64 is 91, one digit more.
  for (std::size_t i = tie.size(); i-- > 0;) {
    const int product = (tie[i] - '0') * 25 + carry;
    tie[i] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  tie.erase(0, tie.find_first_not_of('0'));
  ASSERT_GT(tie.size(), 11400u);
  // Multiplying by 25 instead of 2.5 makes the integer ten times too large, and the final -1 takes
  // that back.
  const long exponent = smallest.point - static_cast<long>(smallest.digits.size()) - 1;
  const auto text = [&](const std::string& more) {
    // Each appended digit lowers the exponent by one. Added zeros therefore leave the value
    // unchanged, and an added 1 raises it only by one unit in the last place of the text.
    return tie + more + "E" + std::to_string(exponent - static_cast<long>(more.size()));
  };
  EXPECT_EQ(StrToFloat(text(""), ','), subnormal(2));
  for (const std::size_t length : {std::size_t{11500}, std::size_t{20000}, std::size_t{100000}}) {
    // The subtraction is unsigned, so each length must be at least that of the tie. The shortest,
    // 11500, leaves room for 4 zeros after 11,496 digits.
    const std::string zeros(length - tie.size(), '0');
    EXPECT_EQ(StrToFloat(text(zeros), ','), subnormal(2)) << length << " digits, zeros after the tie";
    EXPECT_EQ(StrToFloat(text(zeros + "1"), ','), subnormal(3)) << "a 1 at digit " << length + 1;
  }
}

TEST(StrToFloatExact, HalfwayCasesRoundToEven) {
  // 2^64 + 1 and 2^64 + 3 sit exactly between two 80-bit neighbours.
  EXPECT_EQ(StrToFloat("18446744073709551617", ','), X87(18446744073709551616.0L));
  // From 2^64 on, 80-bit values are 2 apart. 2^64 + 3 lies between 2^64 + 2, with the odd
  // significand 2^63 + 1, and 2^64 + 4, with the even 2^63 + 2, so it goes up. In the case above
  // the even neighbour is the lower one.
  EXPECT_EQ(StrToFloat("18446744073709551619", ','), X87(18446744073709551620.0L));
  EXPECT_TRUE(IsNearestTo("18446744073709551619", 0, false, StrToFloat("18446744073709551619", ',')));
}

}  // namespace
}  // namespace lampe
