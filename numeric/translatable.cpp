// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/translatable.h"

namespace lampe {

const Translator& Untranslated() {
  struct SourceTexts final : Translator {};
  // Static, so the returned reference stays valid after the call.
  static const SourceTexts source;
  return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  return Fill(pattern, std::vector<std::string_view>(arguments));
}

std::string Fill(std::string_view pattern, const std::vector<std::string_view>& arguments) {
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '0');
    // Only one digit is read: "%12" gives the first argument, then a literal "2". A marker with no
    // argument, such as "%3" when two are given, is copied unchanged, as are "%0" and a final "%".
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
      filled += arguments[number - 1];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace lampe
