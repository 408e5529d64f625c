// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace app {

// What --help prints, in the language of the program's texts in use.
std::string HelpText();

// The same in the user's language, as the window would choose it; starts
// Qt's core for its translations and ends it.
std::string HelpInUsersLanguage(int argc, char** argv);

}  // namespace app
