// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

namespace app {

// Makes standard output and standard error ready for the program's lines.
// On Windows the program is a windowed one: started from a console, it writes
// to that console, whose lines end in "\r\n" as every console program's do;
// redirected to a file or a pipe, its lines end in "\n", so that its output
// is byte for byte the same as on Linux. Elsewhere there is nothing to do.
void PrepareStandardStreams();

}  // namespace app
