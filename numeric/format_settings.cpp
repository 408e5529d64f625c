// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/format_settings.h"

namespace lampe {
namespace {
char separator_in_force = ',';
}

char DecimalSeparator() { return separator_in_force; }
void SetDecimalSeparator(char separator) { separator_in_force = separator; }

}  // namespace lampe
