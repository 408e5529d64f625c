// lampe: the photometry of a lamp's cone of light.
#include <iostream>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/entry.h"
#include "app/options.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions({argv + 1, argv + argc});
  if (!parsed.error.empty()) {
    std::cerr << "lampe: " << parsed.error << '\n' << app::Usage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << app::VersionText();
    return 0;
  }
  if (parsed.options.script) return app::RunScript(parsed.options.script->c_str(), argv[0]);
  if (!app::DisplayAvailable()) {
    std::cerr << "lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "to run without one: lampe --script FILE\n";
    return 1;
  }
  int qt_argc = 1;  // the command line is the program's own, not Qt's
  return app::RunWindow(qt_argc, argv);
}
