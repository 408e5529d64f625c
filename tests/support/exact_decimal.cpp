// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/exact_decimal.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "tests/support/big_natural.h"

namespace lampe::testing {

// Checks conversions between 80-bit values and decimal text by exact integer arithmetic, so no
// rounding happens except where it is spelled out. Towards text, SplitBinary feeds ExpandExactly,
// ReferenceFloatToStr cuts the expansion to 18 digits, and FormatEighteenDigits rounds again to 15
// and lays them out; CLibraryFloatToStr joins at that last stage. From text, SplitAcceptedText
// yields the digits and power of ten that IsNearestTo compares with the midpoints around a value.
BinaryParts SplitBinary(Extended value) {
#if LAMPE_NATIVE_EXTENDED
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 64));
  return {std::signbit(value), significand, static_cast<long>(exponent) - 64};
#else
  const ExtendedBits bits = value.Bits();
  const long biased = bits.sign_exponent & 0x7FFF;
  unsigned long long significand = bits.significand;
  // A biased exponent of 0 has the scale of 1. For 1.0 the field is 16383, giving 2^63 * 2^-63,
  // the same parts as the native branch.
  long exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  while (significand != 0 && (significand >> 63) == 0) {  // as frexpl normalises a subnormal
    significand <<= 1;
    --exponent;
  }
  return {(bits.sign_exponent & 0x8000) != 0, significand, exponent};
#endif
}

ExactDecimal ExpandExactly(Extended value) {
  const BinaryParts parts = SplitBinary(value);
  BigNatural n(parts.significand);
  long decimals = 0;  // digits after the point
  if (parts.exponent >= 0) {
    n.ShiftLeft(parts.exponent);
  } else {
    // m / 2^k = m * 5^k / 10^k
    n.MultiplyByPower(5, -parts.exponent);
    decimals = -parts.exponent;
  }
  std::string digits = n.ToDecimal();
  // Taken before the trailing zeros go, because it counts them. 0.5 is 2^63 * 2^-64, so n is 5 *
  // 10^63, 64 digits with 64 decimals: point 0 and digits "5".
  const long point = static_cast<long>(digits.size()) - decimals;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return {parts.negative, digits, point};
}

namespace {

// Adds one to a string of decimal digits; returns true when it grew a digit.
bool Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // Only all nines get here: "999" becomes "1000", and callers drop the last zero and raise the
  // point to keep the length.
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

std::string ReferenceFloatToStr(Extended value, char separator) {
  if (value == 0) return "0";
  ExactDecimal exact = ExpandExactly(value);
  std::string digits = exact.digits;
  long point = exact.point;
  // Short expansions are padded so that a 19th digit exists to be read.
  digits.resize(std::max<std::size_t>(digits.size(), 19), '0');

  // 18 digits, to nearest, ties to even.
  const char nineteenth = digits[18];
  const bool beyond = digits.find_first_not_of('0', 19) != std::string::npos;
  std::string kept = digits.substr(0, 18);
  const bool odd = (kept[17] - '0') % 2 == 1;
  // On an exact tie, a lone 5 in 19th place, an 18th digit of 3 goes up to 4 and one of 2 stays.
  if (nineteenth > '5' || (nineteenth == '5' && (beyond || odd))) {
    if (Increment(kept)) {
      kept.pop_back();
      ++point;
    }
  }
  return FormatEighteenDigits(exact.negative, kept, point, separator);
}

#if LDBL_MANT_DIG == 64
std::string CLibraryFloatToStr(long double value, char separator) {
  // Negative zero compares equal too, so it prints without a sign.
  if (value == 0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", value);  // d.ddd...e±x, exactly rounded
  const std::string written(text);
  const bool negative = written[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  // Joins the digits on both sides of the point by position, so it does not matter which character
  // the C locale writes there.
  const std::string digits = written.substr(first, 1) + written.substr(first + 2, 17);
  const long exponent = std::stol(written.substr(written.find('e') + 1));
  // The C form has one digit before the point and ours has none: 1.5e0 is 0.15 * 10^1.
  return FormatEighteenDigits(negative, digits, exponent + 1, separator);
}
#endif

std::string FormatEighteenDigits(bool negative, std::string kept, long point, char separator) {
  // 15 digits by the 16th alone.
  const char sixteenth = kept[15];
  kept.resize(15);
  // This second rounding sees only the 18 digits, and a 5 always goes up. An expansion
  // 0.1234567890123454996 was first rounded to end in 5500, so it becomes ...346 here, though
  // rounding once would give ...345.
  if (sixteenth >= '5' && Increment(kept)) {
    kept.pop_back();
    ++point;
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();

  const long exponent = point - 1;  // of the first digit
  std::string text = negative ? "-" : "";
  // Plain notation runs from 0.00001 (point -4, so four zeros after the separator) up to 15
  // integer digits; 10^15 has exponent 15 and becomes "1E15".
  if (exponent >= -5 && exponent <= 14) {
    if (point <= 0) {
      text += "0";
      text += separator;
      text += std::string(static_cast<std::size_t>(-point), '0') + kept;
    } else {
      std::string integer = kept.substr(0, std::min<std::size_t>(kept.size(), point));
      // Restores integer zeros that were stripped: "12" with point 4 becomes "1200".
      integer.resize(static_cast<std::size_t>(point), '0');
      text += integer;
      if (kept.size() > static_cast<std::size_t>(point)) {
        text += separator;
        text += kept.substr(static_cast<std::size_t>(point));
      }
    }
  } else {
    text += kept.substr(0, 1);
    if (kept.size() > 1) {
      text += separator;
      text += kept.substr(1);
    }
    text += "E" + std::to_string(exponent);
  }
  return text;
}

namespace {

// Sign of digits * 10^exponent10 - numerator * 2^exponent2, exactly.
int CompareDecimalWithBinary(const std::string& digits, long exponent10, const BigNatural& numerator,
                             long exponent2) {
  BigNatural left = BigNatural::FromDecimal(digits);
  BigNatural right = numerator;
  // 10^k = 5^k * 2^k: move every factor to the side where its exponent is positive.
  if (exponent10 >= 0) {
    left.MultiplyByPower(5, exponent10);
  } else {
    right.MultiplyByPower(5, -exponent10);
  }
  // Powers of two from both sides are netted. For 5 * 10^-1 against 1 * 2^-1, the right becomes 5,
  // twos is 0, and the two are equal.
  const long twos = exponent10 - exponent2;
  if (twos >= 0) {
    left.ShiftLeft(twos);
  } else {
    right.ShiftLeft(-twos);
  }
  return Compare(left, right);
}

}  // namespace

bool IsNearestTo(const std::string& digits, long exponent10, bool negative, Extended value) {
  if (IsNaN(value) || IsInf(value)) return false;
  const BinaryParts parts = SplitBinary(value);
  if (value != 0 && parts.negative != negative) return false;
  // The sign is not compared for zero.
  if (value == 0) {
    // Zero is nearest only to zero here: the conversion refuses underflow.
    return BigNatural::FromDecimal(digits).IsZero();
  }
  // Spacing of the 80-bit grid around value; subnormals share the smallest.
  long spacing_exponent = parts.exponent;
  unsigned long long m = parts.significand;
  constexpr long kSmallestExponent = -16445;
  // Undoes SplitBinary's normalising of subnormals: the smallest, 2^63 * 2^-16508, becomes 1 *
  // 2^-16445. An odd m here would lose a bit, so the value would lie off the grid.
  while (spacing_exponent < kSmallestExponent) {
    if (m % 2 != 0) throw std::logic_error("not an 80-bit value");
    m /= 2;
    ++spacing_exponent;
  }
  const bool even = m % 2 == 0;
  // Midpoints to the neighbours, as (2m +- 1) * 2^(e-1); below a power of two
  // the lower neighbour is twice as close.
  const bool power_of_two_boundary = m == (1ull << 63) && spacing_exponent > kSmallestExponent;
  BigNatural upper(m);
  upper.MultiplyBy(2).Add(1);
  BigNatural lower(m);
  long lower_exponent = spacing_exponent - 1;
  // The lower neighbour is half a unit away, so the midpoint is a quarter unit down: (4m - 1) *
  // 2^(e-2).
  if (power_of_two_boundary) {
    lower.MultiplyBy(4);
    lower_exponent = spacing_exponent - 2;
  } else {
    lower.MultiplyBy(2);
  }
  // lower - 1: subtract by rebuilding from decimal (simple, test-only).
  std::string lower_digits = lower.ToDecimal();
  // Borrows through trailing zeros, 1000 to 0999; the leading zero does no harm to FromDecimal. As
  // m is not zero, there is always a digit to borrow from.
  for (std::size_t i = lower_digits.size(); i-- > 0;) {
    if (lower_digits[i] != '0') {
      --lower_digits[i];
      break;
    }
    lower_digits[i] = '9';
  }
  lower = BigNatural::FromDecimal(lower_digits);

  const int against_upper = CompareDecimalWithBinary(digits, exponent10, upper, spacing_exponent - 1);
  const int against_lower = CompareDecimalWithBinary(digits, exponent10, lower, lower_exponent);
  if (against_upper > 0 || against_lower < 0) return false;
  // A decimal exactly on a midpoint rounds to the even significand, so it belongs to this value
  // only when m is even.
  if (against_upper == 0 || against_lower == 0) return even;
  return true;
}

// Does no validation, so the text must already have been accepted, and parts must be fresh because
// digits are appended.
bool SplitAcceptedText(const std::string& text, char separator, DecimalParts& parts) {
  std::size_t i = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ') + 1;
  if (text[i] == '+' || text[i] == '-') parts.negative = text[i++] == '-';
  long fraction = 0;
  bool after_separator = false;
  for (; i < end && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == separator) {
      after_separator = true;
    } else {
      parts.digits += text[i];
      if (after_separator) ++fraction;
    }
  }
  long long written = 0;
  if (i < end) {
    ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    for (; i < end; ++i) {
      written = written * 10 + (text[i] - '0');
      // Stops before the exponent can overflow; the sign and digits are already filled in,
      // exponent10 is not.
      if (written > 100'000'000) return false;
    }
    if (negative) written = -written;
  }
  // "1.50e3" gives digits 150 with two after the separator, so the power is 3 - 2 = 1.
  parts.exponent10 = static_cast<long>(written) - fraction;
  return true;
}

}  // namespace lampe::testing
