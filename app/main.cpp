// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// lampe: the photometry of a lamp's cone of light.
#include <string>
#include <vector>

#include "app/display.h"
#include "app/entry.h"
#include "app/help.h"
#include "app/options.h"
#include "app/standard_streams.h"
#include "app/text_output.h"

int main(int argc, char** argv) {
  app::PrepareStandardStreams();
  const std::vector<std::string> arguments = app::ArgumentsInUtf8(argc, argv);
  // Leaves out the program's name. An empty list has no first word to step over, and begin() + 1
  // would then point beyond its end.
  const app::ParsedOptions parsed =
      app::ParseOptions({arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()});
  if (!parsed.error.empty()) {
    app::StandardError() << "lampe: " << parsed.error << '\n';
    return 2;
  }
  const app::Options& options = parsed.options;
  // Tested before version, so with both flags set only the help is printed.
  if (options.help) {
    app::StandardOutput() << app::HelpInUsersLanguage(argc, argv);
    return 0;
  }
  if (options.version) {
    app::StandardOutput() << app::VersionText();
    return 0;
  }
  // Comes before the display check: RunScript puts Qt on its offscreen platform, so a script also
  // runs where no window could open.
  if (options.script) return app::RunScript(options, argv[0]);
  if (const std::string problem = app::DisplayProblem(options); !problem.empty()) {
    app::StandardError() << problem << '\n';
    return 1;
  }
  return app::RunWindow(options, argv[0]);
}
