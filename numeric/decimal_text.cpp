// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/decimal_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/big_uint.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "numeric/power_of_ten.h"
#include "numeric/uint128.h"

namespace lampe {
namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 u128;
#endif

constexpr std::uint64_t kTen15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000;

// |value| = significand * 2^exponent, straight from the 80-bit encoding.
struct Decoded {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Decoded Decode(Extended value) {
  const ExtendedBits bits = ToBits(value);
  const int biased = bits.sign_exponent & 0x7FFF;
  return {(bits.sign_exponent & 0x8000) != 0, bits.significand,
          (biased == 0 ? 1 : biased) - kExtendedBias - 63};
}

// Where the dropped part of a scaled value lies, for round-to-nearest.
enum class Tail { kZero, kBelowHalf, kHalf, kAboveHalf };

struct Scaled {
  std::uint64_t integer;  // floor(|value| * 10^scale)
  Tail tail;
};

// floor(m * 2^e * 10^s) and its tail, exactly; the caller knows the result
// is below 2^64.
Scaled ScaleByPowerOf10(const BigUint& m, int e, int s) {
  const int binary = e + s;  // m * 5^s * 2^(e+s)
  BigUint numerator = m;
  BigUint denominator(1);
  if (s >= 0) {
    numerator.MultiplyByPowerOf5(s);
  } else {
    denominator.MultiplyByPowerOf5(-s);
  }
  if (binary >= 0) {
    numerator.ShiftLeft(binary);
  } else {
    denominator.ShiftLeft(-binary);
  }
  const std::uint64_t quotient = BigUint::DivideSmallQuotient(numerator, denominator);
  Tail tail = Tail::kZero;
  if (!numerator.IsZero()) {
    numerator.ShiftLeft(1);
    const int against_half = Compare(numerator, denominator);
    tail = against_half < 0 ? Tail::kBelowHalf : against_half == 0 ? Tail::kHalf : Tail::kAboveHalf;
  }
  return {quotient, tail};
}

// m (64 bits) times a 128-bit power of ten: the 192-bit product, high word first.
struct Product192 {
  std::uint64_t w2, w1, w0;
};
Product192 Multiply(std::uint64_t m, const PowerOfTen& power) {
  const uint128::UInt128 low = uint128::Multiply(m, power.low);
  const uint128::UInt128 high = uint128::Multiply(m, power.high);
  const std::uint64_t w1 = low.high + high.low;
  return {high.high + (w1 < low.high ? 1 : 0), w1, low.low};
}

// Where the 64 bits just below a result's last kept bit put it, when the
// power's error (a few units of those bits, `slack`) cannot move it across
// a half or into the next integer: +1 up, -1 down, 0 too close to call.
int RoundingBy(std::uint64_t below, std::uint64_t slack) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (below <= kHalf - slack) return -1;
  if (below > kHalf && below <= ~std::uint64_t{0} - slack) return 1;
  return 0;
}

// The 18 digits of m 2^e 10^s (m's top bit set) and whether they round up,
// through the table of powers: false where the table's error could decide.
bool ScaleByTable(std::uint64_t m, int e, int s, std::uint64_t& integer, bool& round_up) {
  if (s < kMinPowerOfTen || s > kMaxPowerOfTen) return false;
  const PowerOfTen power = ApproximatePowerOfTen(s);
  // m 10^s 2^e lies in [X, X + 3m) * 2^(e + exponent), X = m * power.
  const Product192 x = Multiply(m, power);
  const int fraction_bits = -(e + power.exponent);
  const int shift = fraction_bits - 128;  // the integer is w2 >> shift
  if (shift < 1 || shift > 63) return false;
  integer = x.w2 >> shift;
  const std::uint64_t below = (x.w2 << (64 - shift)) | (x.w1 >> shift);
  // 3m < 2^66 units of X: under 2^(2 - shift) + 1 units of `below`.
  const int rounding = RoundingBy(below, 5);
  if (rounding == 0) return false;
  round_up = rounding > 0;
  return true;
}

// The 18 digits of m 2^e 10^s and whether they round up (ties to even),
// exactly: by 128-bit integers where they suffice, by the table where its
// error cannot matter, by big integers otherwise.
struct Digits {
  std::uint64_t integer;
  bool round_up;
};
Digits ScaleByPowerOf10(std::uint64_t m, int e, int s) {
  const auto rounded = [](const Scaled& scaled) {
    return Digits{scaled.integer, scaled.tail == Tail::kAboveHalf ||
                                      (scaled.tail == Tail::kHalf && (scaled.integer & 1) != 0)};
  };
#if defined(__SIZEOF_INT128__)
  const int binary = e + s;
  if (s >= 0 && s <= 27 && binary <= 0 && binary > -128) {
    // m * 5^s fits in 128 bits and the divisor is a power of two.
    const u128 product = u128{m} * kPowersOf5[static_cast<std::size_t>(s)];
    const int shift = -binary;
    if (shift == 0) return {static_cast<std::uint64_t>(product), false};
    const u128 remainder = product & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    const Tail tail = remainder == 0     ? Tail::kZero
                      : remainder < half ? Tail::kBelowHalf
                      : remainder == half ? Tail::kHalf
                                         : Tail::kAboveHalf;
    return rounded({static_cast<std::uint64_t>(product >> shift), tail});
  }
#endif
  const int normalise = std::countl_zero(m);
  Digits digits;
  if (ScaleByTable(m << normalise, e - normalise, s, digits.integer, digits.round_up)) return digits;
  return rounded(ScaleByPowerOf10(BigUint(m), e, s));
}

// floor(log10(2^binary_exponent)), possibly one too low; the caller corrects.
int EstimateDecimalExponent(int binary_exponent) {
  return static_cast<int>(std::floor(binary_exponent * 0.30102999566398119521));
}

int BitLength(std::uint64_t x) { return 64 - __builtin_clzll(x); }

// Step 1: the leading 18 digits, exactly rounded (ties to even), with the
// decimal exponent of the first: |value| ~ digits18 * 10^(exponent - 17).
void LeadingEighteenDigits(const Decoded& d, std::uint64_t& digits18, int& exponent) {
  exponent = EstimateDecimalExponent(d.exponent + BitLength(d.significand) - 1);
  Digits scaled = ScaleByPowerOf10(d.significand, d.exponent, 17 - exponent);
  while (scaled.integer >= kTen18) {  // the estimate was one too low
    ++exponent;
    scaled = ScaleByPowerOf10(d.significand, d.exponent, 17 - exponent);
  }
  while (scaled.integer < kTen17) {
    --exponent;
    scaled = ScaleByPowerOf10(d.significand, d.exponent, 17 - exponent);
  }
  digits18 = scaled.integer;
  if (scaled.round_up && ++digits18 == kTen18) {
    digits18 = kTen17;
    ++exponent;
  }
}

char* WriteUnsigned(char* out, unsigned value) {
  char reversed[12];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

}  // namespace

std::size_t WriteDecimal(const char* digits, int count, int exponent, char separator, char* out) {
  char* const start = out;
  // Fixed notation from 1E-5 up to 15 integer digits, else scientific.
  if (exponent >= -5 && exponent <= 14) {
    if (exponent < 0) {
      *out++ = '0';
      *out++ = separator;
      for (int i = -1; i > exponent; --i) *out++ = '0';
      std::memcpy(out, digits, count);
      out += count;
    } else {
      const int integer_digits = exponent + 1;
      for (int i = 0; i < integer_digits; ++i) *out++ = i < count ? digits[i] : '0';
      if (count > integer_digits) {
        *out++ = separator;
        std::memcpy(out, digits + integer_digits, count - integer_digits);
        out += count - integer_digits;
      }
    }
  } else {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = separator;
      std::memcpy(out, digits + 1, count - 1);
      out += count - 1;
    }
    *out++ = 'E';
    if (exponent < 0) *out++ = '-';
    out = WriteUnsigned(out, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
  }
  return static_cast<std::size_t>(out - start);
}

std::size_t FloatToChars(Extended value, char separator, char* out) {
  char* const start = out;
  if (IsNaN(value)) {
    std::memcpy(out, "NAN", 3);
    return 3;
  }
  const Decoded decoded = Decode(value);
  if (decoded.negative && value != 0) *out++ = '-';
  if (IsInf(value)) {
    std::memcpy(out, "INF", 3);
    return static_cast<std::size_t>(out - start) + 3;
  }
  if (decoded.significand == 0) {
    *out = '0';
    return 1;
  }

  // Steps 1 and 2: 18 digits, then 15 decided by the 16th digit alone.
  std::uint64_t digits18;
  int exponent;
  LeadingEighteenDigits(decoded, digits18, exponent);
  std::uint64_t digits15 = digits18 / 1000;
  if ((digits18 / 100) % 10 >= 5 && ++digits15 == kTen15) {
    digits15 = kTen15 / 10;
    ++exponent;
  }

  // Step 3: the significant digits, trailing zeros dropped.
  char digits[15];
  for (int i = 14; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + digits15 % 10);
    digits15 /= 10;
  }
  int count = 15;
  while (digits[count - 1] == '0') --count;

  // Step 4: in the general format.
  out += WriteDecimal(digits, count, exponent, separator, out);
  return static_cast<std::size_t>(out - start);
}

std::string FloatToStr(Extended value, char separator) {
  char text[kMaxFloatTextLength];
  return std::string(text, FloatToChars(value, separator, text));
}

std::string FloatToStr(Extended value) { return FloatToStr(value, DecimalSeparator()); }

namespace {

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
