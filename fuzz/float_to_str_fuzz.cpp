// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// FloatToStr on arbitrary 80-bit encodings of finite values: never a crash,
// at most 15 significant digits, the exact rule's digits, and a text that
// StrToFloat reads back to the same text. The rule's 18 digits come from the
// C library's printf, exactly rounded and fast, and on every 1,024th run
// from the exact expansion too.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/decimal_text.h"
#include "numeric/x87_bits.h"
#include "tests/support/exact_decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  std::memcpy(&significand, data, 8);
  std::memcpy(&sign_and_exponent, data + 8, 2);
  const char separator = (size > 10 && (data[10] & 1)) ? '.' : ',';
  if ((sign_and_exponent & 0x7FFF) == 0x7FFF) return 0;  // infinities and NaNs
  // The encodings a finite value has: the integer bit set exactly for normals.
  if ((sign_and_exponent & 0x7FFF) != 0) {
    significand |= std::uint64_t{1} << 63;
  } else {
    significand &= ~(std::uint64_t{1} << 63);
  }
  const lampe::Extended value = lampe::FromBits({significand, sign_and_exponent});

  const std::string text = lampe::FloatToStr(value, separator);
  int significant = 0;
  bool leading = true;
  for (const char c : text) {
    if (c == 'E') break;
    if (c >= '1' && c <= '9') leading = false;
    if (c >= '0' && c <= '9' && !leading) ++significant;
  }
  if (significant > 15 || text.size() > lampe::kMaxFloatTextLength) std::abort();
#if LDBL_MANT_DIG == 64
  if (text != lampe::testing::CLibraryFloatToStr(lampe::X87Value(lampe::ToBits(value)), separator)) std::abort();
  // The exact expansion takes up to a tenth of a second at the ends of the
  // range: every 1,024th run (by count, since the fuzzer's mutations keep a
  // value's bits together).
  static unsigned runs = 0;
  const bool sampled = runs++ % 1024 == 0;
#else
  const bool sampled = true;
#endif
  if (sampled && text != lampe::testing::ReferenceFloatToStr(value, separator)) std::abort();
  lampe::Extended back = 0;
  if (!lampe::TryStrToFloat(text, separator, back)) std::abort();
  if (lampe::FloatToStr(back, separator) != text) std::abort();
  return 0;
}
