// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// StrToFloat on arbitrary bytes, under either separator (the first byte picks
// it): a value or the conversion exception; a value is the nearest 80-bit
// value to the text, and writing it reads back to the same 15-digit text.
// The nearest value comes from the C library's strtold, correctly rounded and
// fast, on the digits taken apart independently; on every 64th accepted
// text from exact integers too.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/x87_bits.h"
#include "tests/support/exact_decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) ? '.' : ',';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  lampe::Extended value = 0;
  const bool accepted = lampe::TryStrToFloat(text, separator, value);
  try {
    const lampe::Extended thrown = lampe::StrToFloat(text, separator);
    if (!accepted || thrown != value) std::abort();
  } catch (const lampe::EConvertError&) {
    if (accepted) std::abort();
  }
  if (!accepted) return 0;

  lampe::testing::DecimalParts parts;
  if (!lampe::testing::SplitAcceptedText(text, separator, parts)) {
    if (value != 0) std::abort();  // only a zero mantissa survives such an exponent
  } else {
#if LDBL_MANT_DIG == 64
    // The C locale's strtold reads digits and an exponent as the grammar took them.
    const std::string plain = (parts.negative ? "-" : "") + parts.digits + "e" + std::to_string(parts.exponent10);
    const lampe::ExtendedBits nearest = lampe::X87Bits(std::strtold(plain.c_str(), nullptr));
    if (!(nearest == lampe::ToBits(value))) std::abort();
    static unsigned runs = 0;
    const bool sampled = runs++ % 64 == 0;
#else
    const bool sampled = true;
#endif
    if (sampled && !lampe::testing::IsNearestTo(parts.digits, parts.exponent10, parts.negative, value)) {
      std::abort();
    }
  }
  const std::string written = lampe::FloatToStr(value, separator);
  if (lampe::FloatToStr(lampe::StrToFloat(written, separator), separator) != written) std::abort();
  return 0;
}
