// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace app {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string XDisplay(const Options& options) {
  return options.display ? *options.display : Variable("DISPLAY");
}

constexpr const char* kHeadlessHint = "; to run without one: lampe --script FILE";

}  // namespace

std::string DisplayProblem(const Options& options) {
  if (options.platform || !Variable("QT_QPA_PLATFORM").empty()) return {};
  if (!Variable("WAYLAND_DISPLAY").empty()) return {};
  const std::string display = XDisplay(options);
  if (display.empty()) {
    return std::string("lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset)") +
           kHeadlessHint;
  }
  if (display.front() != ':') return {};  // a remote display: only Qt can tell
  // ":N" or ":N.S": the server's local socket.
  const std::string number = display.substr(1, display.find('.') - 1);
  if (number.empty() || !std::filesystem::exists("/tmp/.X11-unix/X" + number)) {
    return WindowSystemFailure(options);
  }
  return {};
}

std::string WindowSystemFailure(const Options& options) {
  const std::string display = XDisplay(options);
  if (display.empty()) return std::string("lampe: cannot open the window system") + kHeadlessHint;
  return "lampe: cannot open display '" + display + "'" + kHeadlessHint;
}

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::string guard_failure_line;
std::vector<HeldMessage> held_messages;
QtMessageHandler previous_handler = nullptr;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", guard_failure_line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  held_messages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

WindowSystemGuard::WindowSystemGuard(std::string failure_line) {
  guard_failure_line = std::move(failure_line);
  held_messages.clear();
  previous_handler = qInstallMessageHandler(HoldOrFail);
}

WindowSystemGuard::~WindowSystemGuard() {
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& held : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    qt_message_output(held.type, context, held.text);
  }
  held_messages.clear();
}

}  // namespace app
