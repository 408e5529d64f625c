// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lampe_version.h"

namespace app {
namespace {

// The options every Qt program takes, as QApplication and QGuiApplication
// read them: with one dash or two, a value after a space or after '='.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry"};
// These take no value: "-reverse=1" matches no branch below and is reported as unknown.
constexpr std::array<std::string_view, 5> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb", "-sync"};
// Accepted only in the joined form; without '=' they are reported as unknown.
constexpr std::array<std::string_view, 3> kQtOptionsOnlyWithEquals = {"-qmljsdebugger", "-dialogs",
                                                                      "-fontengine"};

bool Among(std::string_view name, auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Reads the words left to right and stops at the first error, leaving the options read so far in
// place. A repeated option overwrites the earlier value. --help and --version don't end the loop,
// so later words are still checked. A word that fits no option, a bare file name included, is an
// error.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    if (argument == "--script" || argument.rfind("--script=", 0) == 0) {
      const bool joined = argument != "--script";  // --script=FILE
      // "--script=" is 9 characters, so a joined argument of that size has no file after it. In
      // the separate form the file is missing when this is the last word.
      if (joined ? argument.size() == 9 : i + 1 == arguments.size()) {
        parsed.error = "option '--script' needs a FILE (or - for standard input); see 'lampe --help'";
        return parsed;
      }
      // The next word is taken whatever it looks like, which lets "-" through; ++i keeps the loop
      // from reading it again as an option.
      options.script = joined ? argument.substr(9) : arguments[++i];
      continue;
    }

    if (argument == "--strict") {
      options.strict = true;
      continue;
    }
    if (argument == "--format" || argument.rfind("--format=", 0) == 0) {
      const bool joined = argument != "--format";
      if (!joined && i + 1 == arguments.size()) {
        parsed.error = "option '--format' needs tsv, csv or json; see 'lampe --help'";
        return parsed;
      }
      // An empty value from "--format=" needs no check of its own: it matches none of the three
      // names below.
      options.format = joined ? argument.substr(9) : arguments[++i];
      if (options.format != "tsv" && options.format != "csv" && options.format != "json") {
        parsed.error = "option '--format' takes tsv, csv or json, not '" + options.format +
                       "'; see 'lampe --help'";
        return parsed;
      }
      continue;
    }

    // Qt's options: -name, --name, -name VALUE, -name=VALUE.
    std::string_view name = argument;
    // Brings both spellings to the single dash of the tables: "--platform=xcb" is looked up as
    // "-platform" with the value "xcb". Only this view is shortened; Qt gets the argument as
    // written.
    if (name.rfind("--", 0) == 0) name.remove_prefix(1);
    std::optional<std::string> value;
    // Splits at the first '=', so a value may contain others: "-stylesheet=a=b" gives "a=b".
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = std::string(name.substr(equals + 1));
      name = name.substr(0, equals);
    }
    if (Among(name, kQtFlags) && !value) {
      options.qt_arguments.push_back(argument);
    } else if (Among(name, kQtOptionsOnlyWithEquals) && value) {
      options.qt_arguments.push_back(argument);
    } else if (Among(name, kQtOptionsWithValue)) {
      // The option goes in before its value, as Qt expects them: "-style Fusion" becomes two
      // words, "-style=Fusion" stays one.
      options.qt_arguments.push_back(argument);
      if (!value) {
        if (i + 1 == arguments.size()) {
          parsed.error = "option '" + argument + "' needs a value; see 'lampe --help'";
          return parsed;
        }
        value = arguments[++i];
        options.qt_arguments.push_back(*value);
      }
      // Qt reads these from qt_arguments; the copies are for DisplayProblem and
      // WindowSystemFailure, which need them before Qt has started.
      if (name == "-platform") options.platform = value;
      if (name == "-display") options.display = value;
    } else {
      parsed.error = "unknown option '" + argument + "'; see 'lampe --help'";
      return parsed;
    }
  }
  return parsed;
}

std::string VersionText() {
  return std::string("lampe ") + lampe::kVersion +
         "\nCopyright (C) 2026 the lampe developers\n"
         "License MIT: <https://spdx.org/licenses/MIT.html>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
