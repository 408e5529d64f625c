// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "app/script_text.h"
#include "app/text_output.h"
#include "calc/results_formats.h"

class TForm1;

namespace app {

enum ScriptExit { kScriptOk = 0, kScriptFailed = 1, kScriptMalformed = 2, kScriptShowedMessage = 3 };

// Applies a script's lines, in order, to the real controls of the form as a
// user would. Messages the window would show go to `errors` as one line
// "error: MESSAGE" each, and the script goes on; a malformed line stops it.
// `print` and `copy` write in `format`; `strict` makes a script that showed
// a message end with kScriptShowedMessage where it would have ended well.
struct ScriptSettings {
  lampe::OutputFormat format = lampe::OutputFormat::kTsv;
  bool strict = false;
};

class ScriptRunner {
 public:
  ScriptRunner(TForm1& form, TextOutput& output, TextOutput& errors, ScriptSettings settings = {});
  // The script's bytes, in any encoding ScriptLines reads.
  ScriptExit Run(ScriptBytes& script);
  ScriptExit Run(std::string_view script);
  ScriptExit Run(ScriptLines& script);

 private:
  TForm1& form_;
  TextOutput& output_;
  TextOutput& errors_;
  ScriptSettings settings_;
};

}  // namespace app
