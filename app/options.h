#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// The usage text that --help prints and an unknown option follows.
std::string Usage();
std::string VersionText();

}  // namespace app
