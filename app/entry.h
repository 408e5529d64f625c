// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/options.h"

// The program's entry, split out of main() for the tests.
namespace app {

// The window and its message loop; returns 0 in every case.
int RunWindow(const Options& options, char* program);

// `lampe --script FILE`: the window without a display, driven by FILE.
int RunScript(const Options& options, char* program);

}  // namespace app
