#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""A measured luminaire through the real window, as a user meets it: lampe
under Xvfb and openbox, keys and clicks from xdotool, what is on screen read
back as a screen reader reads it (AT-SPI). Ctrl+O opens the file dialog; the
file's name typed there opens the "Luminaire" tool window, within the
screen, whose figures are those `lampe --script` prints for the file; a
height typed and Return gives the plane below; "Utiliser dans le
formulaire" puts the lamp into the form and opens the lit plane with the
luminaire beside the cone, as the script's `use` and `plane` have it. At
1280 × 800 and 1366 × 768, scale 1 and 2; a screenshot of each is left in
SCREENSHOTS.

    tests/luminaire_xvfb_test.py BUILD/app/lampe LUMINAIRE_FILE SCREENSHOTS
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import Session, children, descendants, expect, find, named, scripted, text_of, wait_for  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM, LUMINAIRE, SHOTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
os.makedirs(SHOTS, exist_ok=True)


def figures(window):
    """The tool window's figures, as caption and text: its fields but the height's."""
    return [(f.name, text_of(f)) for f in descendants(window) if f.getRoleName() == "text" and
            f.name and not f.name.startswith("Hauteur")]


def run(screen, scale):
    session = Session(PROGRAM, scale, screen=(screen[0] * scale, screen[1] * scale))
    try:
        session.click_form(find(session.form, "text", "Puissance"))
        session.xdotool("key", "ctrl+o")
        dialog = wait_for("the file dialog", lambda: next((c for c in children(session.app) if
                                                           c.name.startswith("Ouvrir un luminaire")), None))
        # The dialog's name field has the focus: the file's path, then Return.
        session.xdotool("type", "--delay", "5", LUMINAIRE)
        session.xdotool("key", "Return")
        window = wait_for("the tool window", lambda: next((c for c in children(session.app) if
                                                           c.name.startswith("Luminaire — ")), None))
        del dialog
        wait_for("its figures", lambda: len(figures(window)) > 20)
        expected = scripted(PROGRAM, [f"open {LUMINAIRE}", "luminaire"])
        shown = dict(figures(window))
        for caption, text in expected:
            expect(shown.get(caption) == text, f"{caption}: shown {shown.get(caption)!r}, the script {text!r}")
        # Within the screen, the whole window: its frame's extents.
        box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        expect(box.x >= 0 and box.y >= 0 and (box.x + box.width) * scale <= screen[0] * scale and
               (box.y + box.height) * scale <= screen[1] * scale, f"the tool window lies off screen: {box}")

        height = named(window, "text", "Hauteur du plan (m)")
        session.click(height, window, "Luminaire")
        session.xdotool("key", "ctrl+a", "BackSpace")
        session.xdotool("type", "3")
        session.xdotool("key", "Return")
        plane = scripted(PROGRAM, [f"open {LUMINAIRE}", "luminaire plane 3"])[:5]
        wait_for("the plane 3 m below", lambda: all(dict(figures(window)).get(c) == t for c, t in plane))
        subprocess.run(["import", "-window", "root", f"{SHOTS}/luminaire-{screen[0]}x{screen[1]}-{scale}.png"],
                       env=session.env, check=True)

        # The click sends the focus to the form, in front now.
        session.click_once(named(window, "push button", "Utiliser dans le formulaire"), window, "Luminaire")
        steps = [f"open {LUMINAIRE}", "luminaire plane 3", "use", "plane"]
        expected = [line for line in scripted(PROGRAM, steps) if line[0].startswith("Luminaire")]
        expect(len(expected) == 4, f"the script's beside lines: {expected}")
        panel = wait_for("the lit plane", lambda: named(session.form, "panel", "Plan éclairé"))
        wait_for("the luminaire beside the cone",
                 lambda: all(text_of(f) == t for c, t in expected for f in [named(panel, "text", c)] if f) and
                 all(named(panel, "text", c) for c, _ in expected))
        subprocess.run(["import", "-window", "root", f"{SHOTS}/beside-{screen[0]}x{screen[1]}-{scale}.png"],
                       env=session.env, check=True)
        print(f"{screen[0]}x{screen[1]} scale {scale}: Ctrl+O, the tool window on screen with the script's figures, "
              "the plane below and use in the form beside the cone")
    finally:
        session.close()


for screen, scale in (((1280, 800), 1), ((1366, 768), 1), ((1280, 800), 2)):
    run(screen, scale)
