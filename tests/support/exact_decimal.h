// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <string>

#include "numeric/extended.h"

namespace lampe::testing {

// |value| = significand * 2^exponent, found through frexpl where Extended is
// the compiler's long double, from the software type's own fields elsewhere
// (not the program's decoding either way).
struct BinaryParts {
  bool negative;
  unsigned long long significand;
  long exponent;
};
BinaryParts SplitBinary(Extended value);

// Every decimal digit of a finite non-zero value: |value| = 0.digits * 10^(point).
struct ExactDecimal {
  bool negative;
  std::string digits;  // no leading or trailing zeros
  long point;
};
ExactDecimal ExpandExactly(Extended value);

// The 15-digit general format worked out by hand on the exact expansion.
std::string ReferenceFloatToStr(Extended value, char separator);

// The same format from a value's leading 18 digits, already exactly rounded,
// with |value| ~ 0.digits * 10^point.
std::string FormatEighteenDigits(bool negative, std::string digits, long point, char separator);

#if LDBL_MANT_DIG == 64
// The same with the 18 digits from the C library's printf, which is exactly
// rounded at any precision: much faster, and as independent of the program.
std::string CLibraryFloatToStr(long double value, char separator);
#endif

// Whether value is the nearest 80-bit value (ties to even) to the decimal
// number digits * 10^exponent10 (digits: a decimal integer, possibly with
// leading zeros).
bool IsNearestTo(const std::string& digits, long exponent10, bool negative, Extended value);

// A text the conversion accepted, taken apart independently: sign, every
// digit, and the power of ten of the last one. False for an exponent too
// large to matter (the caller then expects a zero mantissa).
struct DecimalParts {
  bool negative = false;
  std::string digits;
  long exponent10 = 0;
};
bool SplitAcceptedText(const std::string& text, char separator, DecimalParts& parts);

}  // namespace lampe::testing
