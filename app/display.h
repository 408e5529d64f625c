// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "app/options.h"

namespace app {

// Why no window can be shown, as one line for standard error, or empty when
// a window system may be tried: a platform chosen by -platform or
// QT_QPA_PLATFORM, a Wayland display, or an X display (-display or DISPLAY)
// whose local socket exists. Checked before Qt starts, because Qt aborts when
// it finds no display.
std::string DisplayProblem(const Options& options);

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
