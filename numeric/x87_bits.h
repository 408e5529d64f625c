// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cstring>

#include "numeric/soft_extended.h"

// The compiler's long double taken apart into the x87 format's two fields and
// put back together, where long double is that format (x86): the native
// Extended's encoding, and the hardware that checks the software type.
#if LDBL_MANT_DIG == 64
namespace lampe {

inline ExtendedBits X87Bits(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, 8);
  std::memcpy(&bits.sign_exponent, bytes + 8, 2);
  return bits;
}

inline long double X87Value(ExtendedBits bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, 8);
  std::memcpy(bytes + 8, &bits.sign_exponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof bytes);
  return value;
}

}  // namespace lampe
#endif
