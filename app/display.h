#pragma once

namespace app {

// Whether a window can be shown: a platform chosen through QT_QPA_PLATFORM, a
// Wayland display, or an X display whose local socket exists. Checked before
// Qt starts, because Qt aborts when it finds no display.
bool DisplayAvailable();

}  // namespace app
