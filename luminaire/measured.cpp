// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/measured.h"

#include <algorithm>

namespace lampe::luminaire {

// Keeps a table of exact decimals on one scale and writes them out. Append fills it row after row
// and, when a value has more decimals than the scale, first multiplies the values already there:
// 12 then 0.5 become 120 and 5 at exponent -1. Text reads the digits back with that exponent.
void DecimalTable::Append(const BigInt& value_digits, int value_exponent) {
  if (value_exponent < exponent) {
    digits.MultiplyFirst(appended_, BigInt::PowerOf10(exponent - value_exponent));
    exponent = value_exponent;
  }
  const std::size_t plane = appended_ / Gammas(), gamma = appended_ % Gammas();
  ++appended_;
  if (value_exponent == exponent) {
    digits.Set(plane, gamma, value_digits);
  } else {
    digits.Set(plane, gamma, TimesPowerOf10(value_digits, value_exponent - exponent));
  }
}

std::string DecimalTable::Text(std::size_t plane, std::size_t gamma) const {
  BigInt magnitude = digits.At(plane, gamma);
  const bool negative = magnitude.IsNegative();
  magnitude = magnitude.Abs();
  // Its digits, nine at a time from the right.
  std::string text;
  const BigInt billion(1000000000);
  do {
    const BigInt rest = FloorDivide(magnitude, billion);
    std::string nine = std::to_string((magnitude - rest * billion).ToInt64());
    // Inner groups keep their leading zeros: 1000000005 splits into 1 and 5, and the 5 is written
    // 000000005.
    if (!rest.IsZero()) nine.insert(0, 9 - nine.size(), '0');
    text.insert(0, nine);
    magnitude = rest;
  } while (!magnitude.IsZero());
  // The point, the decimals without their trailing zeros.
  const auto decimals = static_cast<std::size_t>(-exponent);
  if (decimals > 0) {
    // Digits 5 at exponent -2 become "005", then "0.05".
    if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, ".");
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return negative ? "-" + text : text;
}

}  // namespace lampe::luminaire
