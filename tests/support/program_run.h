// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lampe::testing {

// Changes to this process's environment: a value to set, or nullopt to unset.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

struct ProgramOutcome {
  int status;  // the exit status; -1 when stopped after the time limit, -2 when it did not start
  std::string output;
  std::string errors;
};

// Runs command[0] (searched on PATH) with the other words as its arguments,
// in `folder`, with `input` on its standard input, and stops it after
// `stop_after_ms`. On Linux through posix_spawn, which qemu-user runs as
// well as a kernel does (Qt's process launcher does not start there);
// elsewhere through QProcess.
ProgramOutcome RunProgram(const std::vector<std::string>& command, const EnvironmentChanges& changes,
                          const std::string& folder, const std::string& input, int stop_after_ms);

}  // namespace lampe::testing
