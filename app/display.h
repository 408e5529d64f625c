// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace app {

// What the display check looks at: the environment, and whether the local X
// server of a display number listens (its socket file, or Linux's abstract
// socket of the same name, which Qt's X connection tries too and which
// containers without the socket folder still reach).
struct DisplaySystem {
  std::function<std::string(const char* name)> variable;
  std::function<bool(const std::string& number)> local_server_listens;
};
const DisplaySystem& TheSystem();

// Whether an X server listens for display `number` (":0" is "0") in
// `socket_folder`: a socket file there, or the abstract socket of its path.
bool LocalXServerListens(const std::string& number,
                         const std::string& socket_folder = "/tmp/.X11-unix");

// Why no window can be shown, as one line for standard error, or empty when
// a window system may be tried: a platform chosen by -platform or
// QT_QPA_PLATFORM, a Wayland display, or an X display (-display or DISPLAY)
// that is remote or whose local server listens. Checked before Qt starts,
// because Qt aborts when it finds no display. Always empty on Windows.
std::string DisplayProblem(const Options& options, const DisplaySystem& system = TheSystem());

// The line said when the window system was tried and could not be opened
// (a remote display that does not answer, say).
std::string WindowSystemFailure(const Options& options);

// Held while Qt opens the window system. If Qt cannot, the program ends with
// failure_line on standard error and exit status 1 instead of Qt's abort; Qt's
// other messages meanwhile are held back and passed on once it has opened.
class WindowSystemGuard {
 public:
  explicit WindowSystemGuard(std::string failure_line);
  ~WindowSystemGuard();
  WindowSystemGuard(const WindowSystemGuard&) = delete;
  WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;
};

}  // namespace app
