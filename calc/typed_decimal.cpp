// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/typed_decimal.h"

#include <algorithm>

#include "luminaire/file_reading.h"

namespace lampe {

std::optional<luminaire::Rational> TypedDecimal(const std::string& text, char separator) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  // Both ends are inclusive, hence the + 1: " 16 " has its first digit at 1 and its last at 2, so
  // two characters are kept.
  std::string number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // This must come before the replacement: with ',' as separator, "1.5" would otherwise be read as
  // a number.
  if (number.find(separator == ',' ? '.' : ',') != std::string::npos) return std::nullopt;
  std::replace(number.begin(), number.end(), separator, '.');
  luminaire::Decimal decimal;
  if (!luminaire::ReadDecimal(number, decimal)) return std::nullopt;
  return luminaire::RationalOf(decimal);
}

}  // namespace lampe
