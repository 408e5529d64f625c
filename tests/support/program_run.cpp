// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/program_run.h"

#if defined(_WIN32)
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

// Starts another program with a changed environment in a given folder, feeds it its input,
// collects what it writes and reduces its end to one status. Two versions of the function keep the
// same contract. The one for Windows leaves the pipes and the waiting to QProcess; the other makes
// three pipes, spawns the child on them and serves them from one poll loop under a deadline. Both
// give -1 for a stopped program, -2 for one that did not start and -3 for one that ended without
// an exit code of its own.
extern char** environ;
#endif

namespace lampe::testing {

#if defined(_WIN32)

ProgramOutcome RunProgram(const std::vector<std::string>& command, const EnvironmentChanges& changes,
                          const std::string& folder, const std::string& input, int stop_after_ms) {
  QStringList arguments;
  for (std::size_t i = 1; i < command.size(); ++i) arguments << QString::fromStdString(command[i]);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : changes) {
    if (value) {
      environment.insert(QString::fromStdString(name), QString::fromStdString(*value));
    } else {
      environment.remove(QString::fromStdString(name));
    }
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(QString::fromStdString(command.at(0)), arguments);
  if (!process.waitForStarted()) return {-2, "", process.errorString().toStdString()};
  process.write(input.data(), static_cast<qint64>(input.size()));
  // Ends the child's input after the data; without it a program that reads to the end of its input
  // would wait until the time limit.
  process.closeWriteChannel();
  int status = -1;
  if (process.waitForFinished(stop_after_ms)) {
    status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
  } else {
    process.kill();
    process.waitForFinished();
  }
  return {status, process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

#else

ProgramOutcome RunProgram(const std::vector<std::string>& command, const EnvironmentChanges& changes,
                          const std::string& folder, const std::string& input, int stop_after_ms) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // Inherited variables named in the changes are left out here, whether they get a new value
    // below or none; a name is therefore not listed twice.
    if (changes.count(variable.substr(0, variable.find('='))) == 0) environment.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (value) environment.push_back(name + "=" + *value);
  }
  // These arrays point into the strings of `environment` and `words`, so both must be complete
  // before the pointers are taken and stay unchanged until the spawn.
  std::vector<char*> envp, argv;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = command;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::array<int, 2> in{}, out{}, err{};
  // Close-on-exec keeps the spare pipe ends out of the child. If it inherited the write end of its
  // own input, it would not see that input end.
  if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0 ||
      pipe2(err.data(), O_CLOEXEC) != 0) {
    return {-2, "", std::strerror(errno)};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends: while it held a write end itself, the outputs would not
  // reach their end.
  for (int end : {in[0], out[1], err[1]}) close(end);
  // posix_spawnp returns the error number, so errno is not consulted here.
  if (spawned != 0) {
    for (int end : {in[1], out[0], err[0]}) close(end);
    return {-2, "", std::strerror(spawned)};
  }

  // Feed the input and read both outputs at once, so that neither side waits
  // on a full pipe, until both outputs end or the time is up.
  signal(SIGPIPE, SIG_IGN);
  ProgramOutcome outcome{0, "", ""};
  std::size_t written = 0;
  int to_child = in[1];
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(stop_after_ms);
  // poll skips entries with a negative descriptor, so -1 marks a pipe as finished.
  std::array<pollfd, 3> watched = {pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0},
                                   pollfd{to_child, POLLOUT, 0}};
  bool stopped = false;
  // The input pipe does not keep the loop going, since a child may end without reading all of it.
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      stopped = true;
      break;
    }
    if (poll(watched.data(), watched.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i : {0, 1}) {
      if (watched[i].fd < 0 || watched[i].revents == 0) continue;
      std::array<char, 4096> buffer;
      const ssize_t n = read(watched[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        (i == 0 ? outcome.output : outcome.errors).append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        close(watched[i].fd);
        watched[i].fd = -1;
      }
    }
    if (watched[2].fd >= 0 && watched[2].revents != 0) {
      const ssize_t n = write(watched[2].fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A failed write means the child takes no more input; the rest is dropped and its outputs
      // are still collected.
      if (n <= 0 || written == input.size()) {
        close(watched[2].fd);
        watched[2].fd = -1;
      }
    }
  }
  for (const pollfd& p : watched) {
    if (p.fd >= 0) close(p.fd);
  }
  // Killing comes before waitpid, which would otherwise wait for a child that is still running.
  if (stopped) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.status = stopped ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : -3;
  return outcome;
}

#endif

}  // namespace lampe::testing
