# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""A private X server for the tests that drive the real window."""
import os
import subprocess


def start_xvfb(width, height):
    """Xvfb on a display it picks itself, once it listens: (process, ":N")."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24"],
                               pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displayfd:
        return process, ":" + displayfd.readline().strip()


def window_manager_running(env):
    """Whether a window manager has said so on the display of `env`: a window
    mapped while the window manager starts may never be managed."""
    return "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                         capture_output=True, text=True, timeout=30).stdout
