// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The script reader on arbitrary input: never a crash; every line either a
// command within its bounds or a short one-line reason for the "script:LINE:"
// error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const script::ParsedLine parsed = script::ParseScriptLine(line);
    if (!parsed.error.empty()) {
      // One line, and short whatever the line: an echo quotes at most 80 characters.
      if (parsed.error.find('\n') != std::string::npos || parsed.error.size() > 400) std::abort();
      continue;
    }
    if (const auto* type = std::get_if<script::TypeText>(&parsed.command)) {
      if (type->field < 1 || type->field > 9) std::abort();
      if (type->text.find('\n') != std::string::npos) std::abort();
    }
    if (const auto* resize = std::get_if<script::Resize>(&parsed.command)) {
      if (resize->width < 1 || resize->height < 1 || resize->width > script::kMaxClientSide ||
          resize->height > script::kMaxClientSide) {
        std::abort();
      }
    }
  }
  return 0;
}
