// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/shortest_text.h"

#include <cstdint>

#include "numeric/bit_cast.h"
#include "numeric/decimal_text.h"

namespace lampe {
namespace {

struct Digits {
  char digit[16];  // significant digits, the first not '0'
  int count = 0;
  int exponent = 0;  // the decimal exponent of the first
};

// The 15 significant digits FloatToStr shows of a positive value. They
// decide which shorter texts to try: a single needs at most 9, and the
// 15-digit rounding lies too close to the value to change which of two
// shorter neighbours is the nearer, or to make one that reads back seem not
// to.
Digits FifteenDigits(Extended value) {
  char text[kMaxFloatTextLength];
  const std::size_t length = FloatToChars(value, '.', text);
  Digits digits;
  int integer_digits = -1;  // the digits written before the point
  int leading_zeros = 0;
  int written = 0;
  std::size_t i = 0;
  for (; i < length && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      integer_digits = written;
      continue;
    }
    ++written;
    if (digits.count == 0 && text[i] == '0') {
      ++leading_zeros;
    } else {
      digits.digit[digits.count++] = text[i];
    }
  }
  if (integer_digits < 0) integer_digits = written;
  if (i < length) {  // d.dddEx: the exponent stands written, with its sign
    const bool negative = text[i + 1] == '-';
    int exponent = 0;
    for (std::size_t j = i + (negative ? 2 : 1); j < length; ++j) exponent = exponent * 10 + (text[j] - '0');
    digits.exponent = negative ? -exponent : exponent;
  } else {
    digits.exponent = integer_digits - 1 - leading_zeros;
  }
  while (digits.count > 1 && digits.digit[digits.count - 1] == '0') --digits.count;
  return digits;
}

}  // namespace

std::string ShortestSingleText(float value, char separator) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  const float magnitude = negative ? -value : value;
  const Digits full = FifteenDigits(Widen(magnitude));

  const auto reads_back = [&](const Digits& candidate, std::string& text) {
    char buffer[kMaxFloatTextLength];
    text.assign(buffer, WriteDecimal(candidate.digit, candidate.count, candidate.exponent,
                                     separator, buffer));
    Extended read;
    return TryStrToFloat(text, separator, read) &&
           BitCast<std::uint32_t>(static_cast<float>(read)) == BitCast<std::uint32_t>(magnitude);
  };
  std::string chosen;
  for (int n = 1; n <= full.count; ++n) {
    // The n-digit texts on either side of the value.
    Digits below = full;
    below.count = n;
    Digits above = below;
    int i = n - 1;
    while (i >= 0 && above.digit[i] == '9') above.digit[i--] = '0';
    if (i >= 0) {
      ++above.digit[i];
    } else {  // 99...9 became 100...0
      above.digit[0] = '1';
      ++above.exponent;
    }
    while (above.count > 1 && above.digit[above.count - 1] == '0') --above.count;

    std::string below_text, above_text;
    const bool below_reads = reads_back(below, below_text);
    const bool above_reads = n < full.count && reads_back(above, above_text);
    if (below_reads && above_reads) {
      // The nearer: what the value has beyond the n digits, against a half.
      const char first_beyond = full.digit[n];
      const bool more_beyond = n + 1 < full.count;
      const bool above_nearer =
          first_beyond > '5' || (first_beyond == '5' && (more_beyond || (below.digit[n - 1] & 1)));
      chosen = above_nearer ? above_text : below_text;
    } else if (below_reads || above_reads) {
      chosen = below_reads ? below_text : above_text;
    }
    if (!chosen.empty()) break;
  }
  return negative ? "-" + chosen : chosen;
}

}  // namespace lampe
