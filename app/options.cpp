// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/version.h"

namespace app {
namespace {

// The options every Qt program takes, as QApplication and QGuiApplication
// read them: with one dash or two, a value after a space or after '='.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry"};
constexpr std::array<std::string_view, 5> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb", "-sync"};
constexpr std::array<std::string_view, 3> kQtOptionsOnlyWithEquals = {"-qmljsdebugger", "-dialogs",
                                                                      "-fontengine"};

bool Among(std::string_view name, auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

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
      if (joined ? argument.size() == 9 : i + 1 == arguments.size()) {
        parsed.error = "option '--script' needs a FILE (or - for standard input); see 'lampe --help'";
        return parsed;
      }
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
    if (name.rfind("--", 0) == 0) name.remove_prefix(1);
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = std::string(name.substr(equals + 1));
      name = name.substr(0, equals);
    }
    if (Among(name, kQtFlags) && !value) {
      options.qt_arguments.push_back(argument);
    } else if (Among(name, kQtOptionsOnlyWithEquals) && value) {
      options.qt_arguments.push_back(argument);
    } else if (Among(name, kQtOptionsWithValue)) {
      options.qt_arguments.push_back(argument);
      if (!value) {
        if (i + 1 == arguments.size()) {
          parsed.error = "option '" + argument + "' needs a value; see 'lampe --help'";
          return parsed;
        }
        value = arguments[++i];
        options.qt_arguments.push_back(*value);
      }
      if (name == "-platform") options.platform = value;
      if (name == "-display") options.display = value;
    } else {
      parsed.error = "unknown option '" + argument + "'; see 'lampe --help'";
      return parsed;
    }
  }
  return parsed;
}

std::string Usage() {
  return R"(Usage: lampe [--script FILE] [--format=tsv|csv|json] [--strict] [QT-OPTION...]
Photometry of a lamp's cone of light: set the opening angle and the distance,
type the power and the luminous efficacy, read the solid angle, the lit surface,
the flux, the intensity and the illuminance. The solid angle is the program's
model, twice the angle in radians, or with "cône exact" checked the exact cone's
2π(1 − cos(θ/2)). Numbers use the decimal separator of the user's locale
(LC_ALL, LC_NUMERIC, LANG).

Options:
  --script FILE  run the window without a display and apply the lines of FILE
                 (- for standard input) to its controls
  --format=F     how print and copy write: tsv (tab-separated, the default),
                 csv (RFC 4180, a header row of the captions, ';' between
                 columns where the decimal separator is a comma) or json
                 (an object a line, keyed by control name, with "stale")
  --strict       a script that showed a message exits with 3
  --help         show this help and exit
  --version      show the version and exit
Qt's own options are taken as in any Qt program: -platform NAME, -display
DISPLAY, -style NAME, -stylesheet FILE, -reverse, -qwindowgeometry GEOMETRY and
the others (see qt6options(7)). With --script the window is always offscreen,
so -platform and -display are left out there.

Script lines:
  angle N              move the angle slider to N (7 to 180)
  distance N           move the distance slider to N (0 to 8)
  click                click "change l'echelle"
  cone on|off          check or uncheck "cône exact" as a click would (nothing
                       happens when it is already so)
  type FIELD TEXT      replace the text of Edit1 ... Edit9 with TEXT
  enter CONTROL        press Return in Edit1 ... Edit9 or on Button1: in Edit1
                       and Edit4 the slider goes to the typed angle or
                       distance; in Edit2 (solid angle) and Edit3 (surface) to
                       the position whose figure is nearest the typed one; in
                       Edit5 and Edit6 everything is recalculated; in Edit7
                       (flux), Edit8 (intensity) and Edit9 (illuminance) the
                       power that gives the typed figure is written in Edit5
                       and everything recalculated
  key CONTROL KEY      press Left, Right, Up, Down, PageUp, PageDown, Home or
                       End on TrackBar1, TrackBar2, Edit1 ... Edit9 or Button1
  resize W H           set the window's client size
  screenshot FILE      save the window's client area in the image format that
                       FILE's suffix names (png, jpg, bmp, ...)
  print                write Edit1 ... Edit9, one NAME<TAB>TEXT line each
  copy                 write what "Copier les résultats" copies: each field's
                       caption and text (and "périmé" for a field out of
                       date), then the scale and the model in use
  plane                write the lit plane's figures, CAPTION<TAB>TEXT lines:
                       distance, spot diameter, spot area, centre, edge and
                       mean illuminance (and the distance for the wanted
                       illuminance, once one is set)
  plane table          write the cone table: a header line, then a line of
                       these six columns for each distance of the scale
  units metric|imperial  m, m² and lx, or ft, ft² and fc, in the lit plane
  target E             set the wanted illuminance E (lx, or fc)
  export csv|svg|png FILE  write the cone table as CSV, or the cone diagram
                       as SVG or PNG
  export ies|ldt FILE  write the lamp as an IES LM-63-2019 or EULUMDAT file
                       (refused while a result is out of date)
  # ...                a comment; blank lines are skipped too
A message the window would show goes to standard error as "error: MESSAGE" and
the script goes on; a move beyond a slider's range is clamped and said as
"script:LINE: ...", and so is a typed figure beyond a slider's reach; a
malformed line stops the script with "script:LINE: what is wrong".

Exit status: 0 on success, 1 when the script cannot be read or a screenshot or
an exported file cannot be written (or no display can be opened and there is
no script), 2 for a malformed script line or command line, 3 with --strict
when the script showed a message.
)";
}

std::string VersionText() {
  return std::string("lampe ") + kVersion +
         "\nCopyright (C) 2026 the lampe developers\n"
         "License MIT: <https://spdx.org/licenses/MIT.html>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
