// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace app {

// Makes standard output and standard error ready for the program's lines.
// On Windows the program is a windowed one: started from a console, it writes
// to that console, whose lines end in "\r\n" as every console program's do;
// redirected to a file or a pipe, its lines end in "\n", so that its output
// is byte for byte the same as on Linux. Into a console, the program's UTF-8
// goes as UTF-16 (WriteConsoleW), whatever the console's code page, which is
// left as it is. Elsewhere there is nothing to do.
void PrepareStandardStreams();

// The program's arguments as UTF-8, whatever the system's code page: on
// Windows from the wide command line, elsewhere argv as it is.
std::vector<std::string> ArgumentsInUtf8(int argc, char** argv);

}  // namespace app
