// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "luminaire/distribution.h"

namespace lampe {

// A number typed in the locale's form ("35", "0,0185", " 16 "), exactly:
// digits with at most one decimal separator, a sign and an exponent
// perhaps; nothing for anything else (the other separator included).
std::optional<luminaire::Rational> TypedDecimal(const std::string& text, char separator);

}  // namespace lampe
