// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numeric/soft_extended.h"
#include "numeric/x87_bits.h"

// The calculator's working type: the x87 80-bit format, 64-bit significand.
// Every result digit the window shows is decided in this precision, so it is
// lampe's own: the compiler's long double where that is this very format
// (x86-64 with GCC or Clang, MinGW), lampe's software type everywhere else,
// or everywhere when LAMPE_SOFT_EXTENDED is defined (for checking it against
// the hardware). The two give the same bits for every operation.
#if !defined(LAMPE_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && defined(__x86_64__)
#define LAMPE_NATIVE_EXTENDED 1
#else
#define LAMPE_NATIVE_EXTENDED 0
#endif

namespace lampe {

#if LAMPE_NATIVE_EXTENDED
using Extended = long double;

inline ExtendedBits ToBits(Extended value) { return X87Bits(value); }
inline Extended FromBits(ExtendedBits bits) { return X87Value(bits); }
inline bool IsNaN(Extended value) { return std::isnan(value); }
inline bool IsInf(Extended value) { return std::isinf(value); }
inline Extended Abs(Extended value) { return std::fabs(value); }
#else
using Extended = SoftExtended;

inline ExtendedBits ToBits(Extended value) { return value.Bits(); }
inline Extended FromBits(ExtendedBits bits) { return SoftExtended::FromBits(bits); }
#endif

// Widens a single or double operand exactly. Written out at every use so that
// no operation on floats or doubles is ever evaluated in their own precision.
inline Extended Widen(double value) { return Extended(value); }

}  // namespace lampe
