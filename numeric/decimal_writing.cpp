// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Writing: FloatToStr's 15 significant digits of an 80-bit value.
#include "numeric/decimal_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/decimal_scaling.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace {

using namespace decimal_scaling;  // the arithmetic both conversions share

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
  return rounded(decimal_scaling::ScaleByPowerOf10(BigUint(m), e, s));
}

// floor(log10(2^binary_exponent)), possibly one off; the caller corrects.
// log10(2) as ⌊log10(2) · 2^32⌋ / 2^32: integers only, no call to floor.
int EstimateDecimalExponent(int binary_exponent) {
  return static_cast<int>((std::int64_t{binary_exponent} * 1'292'913'986) >> 32);
}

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

// The 15 digits of n < 10^15, two at a time: its first 7 and its last 8
// worked out side by side rather than a digit after another.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  auto high = static_cast<std::uint32_t>(n / 100'000'000), low = static_cast<std::uint32_t>(n % 100'000'000);
  for (int pair = 0; pair < 4; ++pair) {
    std::memcpy(out + 13 - 2 * pair, kPairs + 2 * (low % 100), 2);
    low /= 100;
    if (pair < 3) {
      std::memcpy(out + 5 - 2 * pair, kPairs + 2 * (high % 100), 2);
      high /= 100;
    }
  }
  out[0] = static_cast<char>('0' + high);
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
  WriteFifteenDigits(digits15, digits);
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

}  // namespace lampe
