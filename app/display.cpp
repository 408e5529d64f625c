// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/display.h"

#include <QString>
#include <QtGlobal>
#if !defined(_WIN32)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace app {
namespace {

// Decides before Qt starts whether a window can be shown, and turns a failure to open one into a
// single line and exit status 1. DisplayProblem looks at a chosen platform first, then Wayland,
// then the X display, whose local server it probes through DisplaySystem. WindowSystemGuard takes
// over while Qt opens, with HoldOrFail as the message handler. The guard keeps its state in
// file-level variables shared with that handler, so only one guard may exist at a time.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// An explicit -display wins over DISPLAY, even when its value is empty.
std::string XDisplay(const Options& options, const DisplaySystem& system) {
  return options.display ? *options.display : system.variable("DISPLAY");
}

#if defined(_WIN32)
constexpr bool kWindowsDesktop = true;
#else
constexpr bool kWindowsDesktop = false;
#endif

constexpr const char* kHeadlessHint = "; to run without one: lampe --script FILE";

std::string FailureToOpen(const std::string& display) {
  if (display.empty()) return std::string("lampe: cannot open the window system") + kHeadlessHint;
  return "lampe: cannot open display '" + display + "'" + kHeadlessHint;
}

// Whether a server accepts a connection on the abstract socket `name` (no
// file: the name lives in the kernel, per network namespace).
bool AbstractSocketListens(const std::string& name) {
#if defined(_WIN32)
  (void)name;
  return false;
#else
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte goes to the leading zero; a longer name would make the memcpy below run past
  // sun_path.
  if (name.size() + 1 > sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] == 0: abstract
  const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return false;
  // Abstract names are delimited by length, not by a zero byte, so sizeof(address) would ask for a
  // different name. For /tmp/.X11-unix/X0, 17 bytes, this is the offset of sun_path plus 18.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const bool listens = ::connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(socket_fd);
  return listens;
#endif
}

}  // namespace

const DisplaySystem& TheSystem() {
  static const DisplaySystem system{
      [](const char* name) { return Variable(name); },
      [](const std::string& number) { return LocalXServerListens(number); }};
  return system;
}

bool LocalXServerListens(const std::string& number, const std::string& socket_folder) {
  const std::string path = socket_folder + "/X" + number;
  // With an error code, a missing socket folder reads as false instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_socket(path, ignored) || AbstractSocketListens(path);
}

std::string DisplayProblem(const Options& options, const DisplaySystem& system) {
  // Windows' own window system is always there, whatever DISPLAY says; a
  // platform Qt cannot open is reported by WindowSystemGuard.
  if (kWindowsDesktop) return {};
  if (options.platform || !system.variable("QT_QPA_PLATFORM").empty()) return {};
  if (!system.variable("WAYLAND_DISPLAY").empty()) return {};
  const std::string display = XDisplay(options, system);
  if (display.empty()) {
    return std::string("lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset)") +
           kHeadlessHint;
  }
  if (display.front() != ':') return {};  // a remote display: only Qt can tell
  // ":N" or ":N.S": the local server of display N.
  const std::string number = display.substr(1, display.find('.') - 1);
  // ":0.1" gives "0"; ":10" gives "10", because without a dot the count runs past the end and
  // substr stops there. Emptiness is tested apart since all_of is true of no characters.
  const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!digits || !system.local_server_listens(number)) return FailureToOpen(display);
  return {};
}

std::string WindowSystemFailure(const Options& options) {
  return FailureToOpen(kWindowsDesktop ? std::string() : XDisplay(options, TheSystem()));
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

// Qt aborts once a handler returns from a fatal message, so that branch ends the process itself;
// _Exit runs no destructors or atexit handlers.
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
  // The old handler must be back before the replay: qt_message_output calls whichever is
  // installed, and HoldOrFail would append to held_messages while the loop walks it.
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& held : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    qt_message_output(held.type, context, held.text);
  }
  held_messages.clear();
}

}  // namespace app
