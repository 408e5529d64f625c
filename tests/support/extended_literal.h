// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "numeric/extended.h"

namespace lampe::testing {

// An 80-bit value written as a long double literal: X87(0.1L). Where long
// double is the x87 format, the compiler's own rounding of the literal;
// elsewhere its text read by the program and checked, digit by digit,
// against the tests' exact oracle before any test may use it.
Extended Literal(const std::string& text, long double compiled);
#define X87(literal) ::lampe::testing::Literal(#literal, literal)

// The 80-bit neighbours of a finite value, towards zero and away from it.
Extended NextTowardZero(Extended value);
Extended NextAwayFromZero(Extended value);

// The ends of the format.
inline Extended LargestExtended() { return FromBits({~0ull, 0x7FFE}); }
inline Extended SmallestNormalExtended() { return FromBits({1ull << 63, 0x0001}); }
inline Extended SmallestSubnormalExtended() { return FromBits({1, 0x0000}); }

}  // namespace lampe::testing
