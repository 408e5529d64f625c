// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace lampe::testing {

// A typed text as part of a case's name, which GoogleTest and CTest take in
// letters, digits and '_' only: a comma as "c", a point as "p", a minus as
// "m", a plus as "P", anything else as '_'; nothing at all as "Empty".
inline std::string TextInName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else {
      name += c == ',' ? 'c' : c == '.' ? 'p' : c == '-' ? 'm' : c == '+' ? 'P' : '_';
    }
  }
  return name;
}

// The case's place in its table, then what tells it apart: unique whatever the
// texts, and the same from build to build.
inline std::string CaseName(std::size_t index, std::string_view words) {
  return "Case" + std::to_string(index) + "_" + std::string(words);
}

}  // namespace lampe::testing
