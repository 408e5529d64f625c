// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

namespace lampe {

// The decimal separator every number is written and read with. It is the one
// process-wide setting: the program's start takes it from the user's locale,
// tests set it explicitly. The C library's locale is never consulted.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace lampe
