#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The window started 50 times at QT_SCALE_FACTOR=2 on a 1280 x 800 screen
(Xvfb and openbox), too small for it: every time its frame, title bar
included, lies on the screen once the window manager has placed it, and its
client area is scrolled to the top left, the power's caption where the
layout puts it.

    tests/start_xvfb_test.py BUILD/app/lampe
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import Session, expect, find, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
SCREEN = (1280, 800)
STARTS = int(os.environ.get("LAMPE_STARTS", "50"))
POWER_CAPTION = (168, 8)  # StaticText4 on the client area, in the layout's pixels


def frame_of(session):
    """The window's frame on the screen, once it has stopped moving: left, top, right, bottom."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "QLV204"], env=session.env,
                            check=True, capture_output=True, text=True).stdout.split()[0]

    def placed():
        info = subprocess.run(["xwininfo", "-id", window], env=session.env, capture_output=True, text=True).stdout
        field = lambda name: int(info.split(name + ":")[1].split()[0])  # noqa: E731
        extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=session.env,
                                 capture_output=True, text=True).stdout
        if "=" not in extents:
            return None
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
        return (x - left, y - top, x + field("Width") + right, y + field("Height") + bottom)

    last, since = None, time.time()
    deadline = time.time() + 20
    while time.time() < deadline:
        now = placed()
        if now != last:
            last, since = now, time.time()
        elif now is not None and time.time() - since > 0.5:
            return now
        time.sleep(0.05)
    raise AssertionError(f"the frame never settled: {last}")


def main():
    session = Session(PROGRAM, 2, screen=SCREEN)
    try:
        for start in range(STARTS):
            if start:
                session.start()
            left, top, right, bottom = frame_of(session)
            expect(0 <= left and 0 <= top and right <= SCREEN[0] and bottom <= SCREEN[1],
                   f"start {start + 1}: the frame at {left},{top} to {right},{bottom}, off the {SCREEN} screen")
            caption = wait_for("the power's caption", lambda: find(session.form, "label", "Puissance"))
            # Both in Qt's own pixels, the scale's fraction of the screen's.
            box = caption.queryComponent().getExtents(0)
            corner = session.form.queryComponent().getExtents(0)
            offset = (box.x - corner.x, box.y - corner.y)
            expect(offset == POWER_CAPTION, f"start {start + 1}: the power's caption at {offset}, scrolled")
        print(f"{STARTS} starts at scale 2 on {SCREEN[0]} x {SCREEN[1]}: each on screen, at the top left")
    finally:
        session.close()


main()
