// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cstdlib>

#include "numeric/decimal_text.h"
#include "numeric/x87_bits.h"

namespace lampe::bench {

// The C library's long double of an Extended, for its baselines: the same
// bits where long double is the x87 format, the nearest value elsewhere (a
// baseline only needs comparable work).
inline long double CLibraryValue(Extended value) {
#if LDBL_MANT_DIG == 64
  return X87Value(ToBits(value));
#else
  return std::strtold(FloatToStr(value, '.').c_str(), nullptr);
#endif
}

}  // namespace lampe::bench
