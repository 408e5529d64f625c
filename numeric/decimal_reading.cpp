// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Reading: StrToFloat's correctly rounded 80-bit value of a decimal text.
#include "numeric/decimal_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "numeric/decimal_scaling.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace {

using namespace decimal_scaling;  // the arithmetic both conversions share

// Exact powers of ten up to 10^27 (5^27 < 2^64, so each is exact in 80 bits).
constexpr int kMaxExactPowerOf10 = 27;
const std::array<Extended, kMaxExactPowerOf10 + 1>& ExactPowersOf10() {
  static const auto powers = [] {
    std::array<Extended, kMaxExactPowerOf10 + 1> table{};
    Extended power = 1;
    for (auto& entry : table) {
      entry = power;
      power *= 10;
    }
    return table;
  }();
  return powers;
}

// Beyond these decimal exponents of the first digit the value cannot be
// anything but infinite or zero in 80 bits.
constexpr int kMaxDecimalExponent = 4933;
constexpr int kMinDecimalExponent = -4952;

// The number as the grammar read it: its significant digits (leading zeros
// skipped) and the power of ten that the last of them stands for.
struct DecimalNumber {
  bool negative = false;
  std::string_view digits;      // as written, with the separator if one fell inside
  std::int64_t significant = 0; // how many significant digits
  std::uint64_t leading = 0;    // the first 19 of them as an integer
  bool nonzero_beyond = false;  // a digit other than 0 after those 19
  std::int64_t exponent = 0;    // value = significant digits * 10^exponent
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Parse(std::string_view text, char separator, DecimalNumber& number) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

  const std::size_t mantissa_begin = i;
  bool seen_separator = false;
  int digit_count = 0;
  std::int64_t fraction_digits = 0;
  for (; i < end; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digit_count;
      if (seen_separator) ++fraction_digits;
      if (number.significant == 0 && c == '0') continue;
      if (number.significant < 19) {
        number.leading = number.leading * 10 + static_cast<unsigned>(c - '0');
      } else if (c != '0') {
        number.nonzero_beyond = true;
      }
      ++number.significant;
    } else if (c == separator && !seen_separator) {
      seen_separator = true;
    } else {
      break;
    }
  }
  if (digit_count == 0) return false;
  number.digits = text.substr(mantissa_begin, i - mantissa_begin);

  std::int64_t written_exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative_exponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    if (i == end || !IsDigit(text[i])) return false;
    for (; i < end && IsDigit(text[i]); ++i) {
      // Saturate: anything this large is out of range whatever the digits say.
      if (written_exponent < 1'000'000'000) written_exponent = written_exponent * 10 + (text[i] - '0');
    }
    if (negative_exponent) written_exponent = -written_exponent;
  }
  if (i != end) return false;
  number.exponent = written_exponent - fraction_digits;
  return true;
}

// More significant digits than any value halfway between two 80-bit numbers
// has (the smallest, 2^-16446, has 11,496): digits beyond these can only say
// that the value lies a hair above where the kept ones put it.
constexpr int kMaxExactDigits = 11520;

constexpr int kMinBinaryExponent = 1 - kExtendedBias;  // of the smallest normal number
constexpr int kMaxBinaryExponent = kExtendedMaxBiased - 1 - kExtendedBias;

// digits * 10^x correctly rounded to a normal 80-bit value through the table
// of powers: false where the table's error could decide, or the result is
// not a normal number (the exact conversion then knows).
bool ReadByTable(std::uint64_t digits, std::int64_t x, ExtendedBits& bits) {
  if (digits == 0 || x < kMinPowerOfTen || x > kMaxPowerOfTen) return false;
  const int normalise = std::countl_zero(digits);
  const PowerOfTen power = ApproximatePowerOfTen(static_cast<int>(x));
  // The value lies in [X, X + 3 digits') * 2^(exponent - normalise), X in [2^190, 2^192).
  const Product192 product = Multiply(digits << normalise, power);
  const bool top = (product.w2 >> 63) != 0;
  std::uint64_t significand = top ? product.w2 : (product.w2 << 1) | (product.w1 >> 63);
  const std::uint64_t below = top ? product.w1 : (product.w1 << 1) | (product.w0 >> 63);
  int exponent = (top ? 191 : 190) + power.exponent - normalise;
  // 3 digits' < 2^66 units of X: under 9 units of `below`.
  const int rounding = RoundingBy(below, 9);
  if (rounding == 0) return false;
  if (rounding > 0 && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  if (exponent < kMinBinaryExponent || exponent > kMaxBinaryExponent) return false;
  bits = {significand, static_cast<std::uint16_t>(exponent + kExtendedBias)};
  return true;
}

// The first 19 significant digits and what follows them: exact when the rest
// are zeros, else decided when the value's two neighbours at 19 digits round
// alike (it lies strictly between them).
bool ReadByTable(const DecimalNumber& number, ExtendedBits& bits) {
  const std::int64_t x = number.exponent + std::max<std::int64_t>(number.significant - 19, 0);
  if (!number.nonzero_beyond) return ReadByTable(number.leading, x, bits);
  ExtendedBits above;
  return ReadByTable(number.leading, x, bits) && ReadByTable(number.leading + 1, x, above) &&
         above == bits;
}

// Correct rounding for what the fast path cannot do exactly, on integers
// alone (no long double, so the same on every type and processor).
// Step 1: the significant digits as one integer D, value = D * 10^x.
// Step 2: the leading binary exponent E, so that q = floor(D * 10^x * 2^(63-E))
//         has 64 bits (fewer below the normal range).
// Step 3: q rounded to nearest even by the exact tail; kOutOfRange when the
//         value overflows or rounds to zero.
TextConversion ConvertExactly(const DecimalNumber& number, char separator, Extended& magnitude) {
  // Step 1.
  std::string kept;
  kept.reserve(static_cast<std::size_t>(std::min<std::int64_t>(number.significant, kMaxExactDigits)));
  bool beyond = false;  // a non-zero digit past the kept ones
  for (const char c : number.digits) {
    if (c == separator || (kept.empty() && c == '0')) continue;
    if (kept.size() < kMaxExactDigits) {
      kept += c;
    } else if (c != '0') {
      beyond = true;
    }
  }
  std::int64_t exponent10 = number.exponent + (number.significant - static_cast<std::int64_t>(kept.size()));
  while (kept.back() == '0') {
    kept.pop_back();
    ++exponent10;
  }
  BigUint digits;
  for (std::size_t i = 0; i < kept.size(); i += 9) {
    std::uint32_t chunk = 0, scale = 1;
    for (std::size_t k = i; k < kept.size() && k < i + 9; ++k) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(kept[k] - '0');
      scale *= 10;
    }
    digits.MultiplyBy(scale);
    digits.Add(chunk);
  }
  const int x = static_cast<int>(exponent10);  // the caller bounded the range

  // Step 2: log2(value) lies in [bits - 1 + x log2(10), bits + x log2(10)); start
  // one above the top of that (so q cannot pass 64 bits) and come down.
  const double log2_of_10 = 3.32192809488736234787;
  int exponent = static_cast<int>(std::floor(digits.BitLength() + x * log2_of_10)) + 1;
  exponent = std::max(exponent, kMinBinaryExponent);
  Scaled scaled = ScaleByPowerOf10(digits, 63 - exponent, x);
  while ((scaled.integer >> 63) == 0 && exponent > kMinBinaryExponent) {
    --exponent;
    scaled = ScaleByPowerOf10(digits, 63 - exponent, x);
  }

  // Step 3.
  Tail tail = scaled.tail;
  if (beyond) tail = tail == Tail::kZero ? Tail::kBelowHalf : tail == Tail::kHalf ? Tail::kAboveHalf : tail;
  std::uint64_t significand = scaled.integer;
  if (tail == Tail::kAboveHalf || (tail == Tail::kHalf && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  if (exponent > kMaxBinaryExponent || significand == 0) return TextConversion::kOutOfRange;
  const int biased = (significand >> 63) != 0 ? exponent + kExtendedBias : 0;
  magnitude = FromBits({significand, static_cast<std::uint16_t>(biased)});
  return TextConversion::kNumber;
}

}  // namespace

TextConversion ConvertText(std::string_view text, char separator, Extended& value) {
  DecimalNumber number;
  if (!Parse(text, separator, number)) return TextConversion::kNotANumber;
  Extended magnitude;
  if (number.significant == 0) {
    magnitude = 0;
  } else if (number.significant <= 19 && number.exponent >= -kMaxExactPowerOf10 &&
             number.exponent <= kMaxExactPowerOf10) {
    // Both operands exact, so one multiplication or division rounds correctly.
    const auto digits = static_cast<Extended>(number.leading);
    const auto& powers = ExactPowersOf10();
    const auto index = static_cast<std::size_t>(number.exponent >= 0 ? number.exponent : -number.exponent);
    magnitude = number.exponent >= 0 ? digits * powers[index] : digits / powers[index];
  } else {
    const std::int64_t first_digit_exponent = number.exponent + number.significant - 1;
    if (first_digit_exponent > kMaxDecimalExponent || first_digit_exponent < kMinDecimalExponent) {
      return TextConversion::kOutOfRange;
    }
    ExtendedBits bits;
    if (ReadByTable(number, bits)) {
      magnitude = FromBits(bits);
    } else {
      const TextConversion converted = ConvertExactly(number, separator, magnitude);
      if (converted != TextConversion::kNumber) return converted;
    }
  }
  value = number.negative ? -magnitude : magnitude;
  return TextConversion::kNumber;
}

bool TryStrToFloat(std::string_view text, char separator, Extended& value) {
  return ConvertText(text, separator, value) == TextConversion::kNumber;
}

std::string ConversionFailureMessage(std::string_view text, char separator,
                                     const Translator& translator) {
  const std::string quoted = QuoteForMessage(std::string(text), translator);
  Extended ignored;
  if (ConvertText(text, separator, ignored) == TextConversion::kOutOfRange) {
    return Fill(translator.Translate(
                    LAMPE_TRANSLATABLE("Conversion", "%1 est hors de la plage des nombres.")),
                {quoted});
  }
  const char other = separator == ',' ? '.' : ',';
  if (TryStrToFloat(text, other, ignored)) {
    return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                    "Conversion",
                    "%1 n'est pas un nombre valide\u00A0; le séparateur décimal est %2.")),
                {quoted, QuoteForMessage(std::string(1, separator), translator)});
  }
  return Fill(translator.Translate(LAMPE_TRANSLATABLE("Conversion", "%1 n'est pas un nombre valide.")),
              {quoted});
}

Extended StrToFloat(std::string_view text, char separator) {
  Extended value;
  if (!TryStrToFloat(text, separator, value)) {
    throw EConvertError(ConversionFailureMessage(text, separator));
  }
  return value;
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator()); }

}  // namespace lampe
