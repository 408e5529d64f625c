#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The window started 50 times at QT_SCALE_FACTOR=2 on a 1280 x 800 screen
(Xvfb and openbox), too small for it: every time its client area is
scrolled to the top left, and its frame, title bar included, lies on the
screen once the window manager has placed it. X alone tells both: the frame from
the window manager's extents, the scroll from the window's own pixels, where
the three fields down the left edge stand at their places of the layout.

    tests/start_xvfb_test.py BUILD/app/lampe
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from x_server import start_xvfb, window_manager_running  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
SCREEN = (1280, 800)
SCALE = 2
STARTS = int(os.environ.get("LAMPE_STARTS", "50"))
# Down the column 20 pixels in from the client area's left edge, in the
# layout's pixels: the fields Edit3, Edit2 and Edit1 from these rows to these,
# the background between them; unscrolled, the first rows are background.
FIELD_ROWS = [(31, 52), (81, 102), (133, 154)]
COLUMN = 20


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def run(env, *command):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=30).stdout


def wait_for(what, find, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def frame_of(env, window):
    """The window's frame, left, top, right and bottom, once the window manager has made one."""
    extents = run(env, "xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    info = run(env, "xwininfo", "-id", window)
    field = lambda name: int(info.split(name + ":")[1].split()[0])  # noqa: E731
    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    return (x - left, y - top, x + field("Width") + right, y + field("Height") + bottom)


def on_screen(frame):
    return frame is not None and 0 <= frame[0] and 0 <= frame[1] and frame[2] <= SCREEN[0] and frame[3] <= SCREEN[1]


def column(env, window):
    """The window's pixels down COLUMN, one (r, g, b) a layout row, read from X."""
    x = COLUMN * SCALE
    raw = subprocess.run(["import", "-window", window, "-crop", f"1x{SCREEN[1]}+{x}+0", "-depth", "8", "rgb:-"],
                         env=env, capture_output=True, timeout=30).stdout
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]
    return pixels[::SCALE]


def scrolled_to_top_left(pixels):
    """Unscrolled, the rows above the first field are the window's background,
    and the inside of each field is one colour of its own."""
    background = pixels[2]
    if any(p != background for p in pixels[0:FIELD_ROWS[0][0] - 2]):
        return False
    for first, last in FIELD_ROWS:
        inside = pixels[first + 3:last - 2]
        if len(set(inside)) != 1 or inside[0] == background:
            return False
    return True


def main():
    xvfb, display = start_xvfb(*SCREEN)
    # No session bus: nothing here asks the accessibility bus, whose socket
    # other sessions of this user share, and Qt must not wait to launch one.
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8",
               LANGUAGE="fr", QT_SCALE_FACTOR=str(SCALE), XDG_CONFIG_HOME=tempfile.mkdtemp(),
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/lampe-test-bus")
    openbox = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("the window manager", lambda: window_manager_running(env))
        for start in range(STARTS):
            program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                def mapped():
                    expect(program.poll() is None, f"start {start + 1}: lampe ended with {program.returncode}")
                    ids = run(env, "xdotool", "search", "--onlyvisible", "--name", "QLV204").split()
                    return ids[0] if ids else None
                window = wait_for(f"start {start + 1}: the window", mapped)
                # The window manager frames and places the window, then the
                # window fits itself on the screen with its frame.
                wait_for("the frame", lambda: frame_of(env, window) is not None)
                try:
                    wait_for("the frame on screen", lambda: on_screen(frame_of(env, window)), seconds=10)
                except AssertionError:
                    raise AssertionError(f"start {start + 1}: the frame at {frame_of(env, window)}, "
                                         f"off the {SCREEN} screen") from None
                # Painted by now, or soon: the pixels settle on the layout's.
                try:
                    wait_for("the layout", lambda: scrolled_to_top_left(column(env, window)), seconds=10)
                except AssertionError:
                    raise AssertionError(f"start {start + 1}: not at the top left; down the left edge, "
                                         f"{column(env, window)[:160]}") from None
            finally:
                program.kill()
                program.wait()
        print(f"{STARTS} starts at scale 2 on {SCREEN[0]} x {SCREEN[1]}: each on screen and at the top left")
    finally:
        openbox.kill()
        xvfb.kill()


main()
