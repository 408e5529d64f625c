// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

class TForm1;

namespace app {

enum ScriptExit { kScriptOk = 0, kScriptFailed = 1, kScriptMalformed = 2 };

// Applies a script's lines, in order, to the real controls of the form as a
// user would. Messages the window would show go to `errors` as one line
// "error: MESSAGE" each, and the script goes on; a malformed line stops it.
class ScriptRunner {
 public:
  ScriptRunner(TForm1& form, std::ostream& output, std::ostream& errors);
  ScriptExit Run(std::istream& script);

 private:
  TForm1& form_;
  std::ostream& output_;
  std::ostream& errors_;
};

}  // namespace app
