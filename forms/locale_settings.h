// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

// The decimal separator of the user's locale as Qt's system locale reads it
// (LC_ALL, LC_NUMERIC, LANG), so it needs no generated C library locale.
// A separator that is not one ASCII character falls back to '.'.
namespace forms {
char SystemDecimalSeparator();
}
