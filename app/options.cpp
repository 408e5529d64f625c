#include "app/options.h"

#include "app/version.h"

namespace app {

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      parsed.options.help = true;
    } else if (argument == "--version") {
      parsed.options.version = true;
    } else if (argument == "--script") {
      if (i + 1 == arguments.size()) {
        parsed.error = "option --script needs a FILE (or - for standard input)";
        return parsed;
      }
      parsed.options.script = arguments[++i];
    } else if (argument.rfind("--script=", 0) == 0) {
      parsed.options.script = argument.substr(9);
    } else {
      parsed.error = "unknown option: " + argument;
      return parsed;
    }
  }
  return parsed;
}

std::string Usage() {
  return R"(Usage: lampe [--script FILE]
Photometry of a lamp's cone of light: set the opening angle and the distance,
type the power and the luminous efficacy, read the solid angle, the lit surface,
the flux, the intensity and the illuminance. Numbers use the decimal separator
of the user's locale (LC_ALL, LC_NUMERIC, LANG).

Options:
  --script FILE  run the window without a display and apply the lines of FILE
                 (- for standard input) to its controls
  --help         show this help and exit
  --version      show the version and exit

Script lines:
  angle N              move the angle slider to N (7 to 180)
  distance N           move the distance slider to N (0 to 8)
  click                click "change l'echelle"
  type FIELD TEXT      replace the text of Edit1 ... Edit9 with TEXT
  key CONTROL KEY      press Left, Right, Up, Down, PageUp, PageDown, Home or
                       End on TrackBar1, TrackBar2, Edit1 ... Edit9 or Button1
  resize W H           set the window's client size
  screenshot FILE      save the window's client area as a PNG file
  print                write Edit1 ... Edit9, one NAME<TAB>TEXT line each
  # ...                a comment; blank lines are skipped too
A message the window would show goes to standard error as "error: MESSAGE" and
the script goes on; a malformed line stops it with "script:LINE: what is wrong".

Exit status: 0 on success, 1 when the script cannot be read or a screenshot
cannot be saved (or there is no display and no script), 2 for a malformed
script line or command line.
)";
}

std::string VersionText() { return std::string("lampe ") + kVersion + "\n"; }

}  // namespace app
