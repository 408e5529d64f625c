// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/exceptions.h"

namespace lampe::testing {

// Expected messages are written with '~' for the no-break space that French
// typography puts inside « » and before ':' and ';'.
inline std::string WithNoBreakSpaces(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '~' ? std::string(kNoBreakSpace) : std::string(1, c);
  return out;
}

}  // namespace lampe::testing
