// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::string format = "tsv";         // of print and copy: tsv, csv or json
  bool strict = false;                // a message shown makes the script's exit status 3
  // Qt's own options (-platform xcb, -style Fusion, -reverse, ...), as written,
  // for Qt to read.
  std::vector<std::string> qt_arguments;
  std::optional<std::string> platform;  // the value of -platform, if given
  std::optional<std::string> display;   // the value of -display, if given
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line, empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// What --version prints.
std::string VersionText();

}  // namespace app
