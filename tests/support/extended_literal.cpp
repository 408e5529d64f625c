// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/extended_literal.h"

#include <cfloat>
#include <cstring>
#include <stdexcept>

#include "numeric/decimal_text.h"
#include "numeric/x87_bits.h"
#include "tests/support/exact_decimal.h"

namespace lampe::testing {

// Gives tests 80-bit constants and their neighbours, whatever the compiler's long double is. With
// a 64-bit mantissa Literal takes the compiled value; otherwise it drops the L suffix, reads the
// text with StrToFloat, and throws unless the exact check in IsNearestTo agrees. NextTowardZero
// and NextAwayFromZero share Step, which moves the encoding by one and keeps the sign.
Extended Literal(const std::string& text, long double compiled) {
#if LDBL_MANT_DIG == 64
  (void)text;
  return FromBits(X87Bits(compiled));
#else
  (void)compiled;
  std::string decimal = text;
  while (!decimal.empty() && (decimal.back() == 'L' || decimal.back() == 'l')) decimal.pop_back();
  const Extended value = StrToFloat(decimal, '.');
  DecimalParts parts;
  if (!SplitAcceptedText(decimal, '.', parts) ||
      !IsNearestTo(parts.digits, parts.exponent10, parts.negative, value)) {
    throw std::logic_error("the literal " + text + " was not read to the nearest 80-bit value");
  }
  return value;
#endif
}

namespace {

// One step of the significand, as the encoding orders magnitudes.
Extended Step(Extended value, bool away) {
  ExtendedBits bits = ToBits(value);
  const std::uint16_t sign = bits.sign_exponent & 0x8000;
  int biased = bits.sign_exponent & 0x7FFF;
  if (away) {
    if (++bits.significand == 0) {  // past the largest significand
      // The top bit is stored, so a new exponent starts at 2^63, not 0: the value just below 2
      // steps to 2.
      bits.significand = 1ull << 63;
      ++biased;
    } else if (biased == 0 && (bits.significand >> 63) != 0) {
      biased = 1;  // the largest subnormal's successor is the smallest normal
    }
  } else if (bits.significand == (1ull << 63) && biased > 1) {
    // The reverse: 1.0, exponent field 16383, steps down to all ones with 16382.
    bits.significand = ~0ull;
    --biased;
  } else if (bits.significand == (1ull << 63) && biased == 1) {
    // Fields 0 and 1 share one scale, so this is a single unit down.
    bits.significand = (1ull << 63) - 1;
    biased = 0;
  } else {
    --bits.significand;
  }
  bits.sign_exponent = static_cast<std::uint16_t>(sign | biased);
  return FromBits(bits);
}

}  // namespace

Extended NextTowardZero(Extended value) { return Step(value, false); }
Extended NextAwayFromZero(Extended value) { return Step(value, true); }

}  // namespace lampe::testing
