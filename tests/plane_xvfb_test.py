#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The lit plane through the real window, as a user meets it: lampe under
Xvfb and openbox, keys and clicks from xdotool, and what is on screen read
back the way a screen reader reads it (AT-SPI). F3 docks "Plan éclairé"; its
figures follow a typed power and a slider moved by the arrow keys; a power
that is no number marks them out of date; the units switch clicked with
the mouse turns them into feet and foot-candles. Each figure is compared
with what `lampe --script` prints for the same steps, at scale 1 and 2.

    tests/plane_xvfb_test.py BUILD/app/lampe

Runs itself under dbus-run-session; needs Xvfb, openbox, xdotool and
python3-pyatspi (Debian's python3, for the bindings).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import Session, children, expect, find, named, scripted, text_of, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
PLANE_CAPTIONS = ("Distance", "Diamètre de la tache", "Surface de la tache", "Éclairement au centre",
                  "Éclairement au bord", "Éclairement moyen")


class PlaneSession(Session):
    def plane(self):
        """The panel F3 docks in the form's window."""
        return named(self.form, "panel", "Plan éclairé")

    def figures(self):
        plane = self.plane()
        return [(f.name, text_of(f), f.description) for caption in PLANE_CAPTIONS
                for f in [named(plane, "text", caption)]]


def check_shown(session, steps, what):
    expected = scripted(PROGRAM, steps + ["plane"])
    try:
        shown = wait_for(what, lambda: (lambda f: f if [(n, t) for n, t, _ in f] == expected else None)(
            session.figures()), seconds=20)
    except AssertionError:
        raise AssertionError(f"scale {session.scale}, {what}: shown {session.figures()}, expected {expected}")
    for name, _, description in shown:
        expect("périmé" not in description, f"{what}: {name} is marked out of date")


def run(scale):
    session = PlaneSession(PROGRAM, scale)
    try:
        expect(session.plane() is None, "the lit plane is open before F3")
        session.click_form(find(session.form, "text", "Puissance"))
        session.xdotool("key", "F3")
        wait_for("F3 to open the lit plane", session.plane)

        session.type_into("Puissance", "60")
        session.type_into("Efficacité", "90")
        steps = ["type Edit5 60", "enter Edit5", "type Edit6 90", "enter Edit6"]
        check_shown(session, steps, "the figures after the power and efficacy")

        session.click_form(find(session.form, "slider", "Angle"))
        session.xdotool("key", "Right", "Right", "Right")
        angle = text_of(find(session.form, "text", "Angle d'ouverture"))
        check_shown(session, steps + [f"angle {angle}"], "the figures after three steps of the angle")
        steps.append(f"angle {angle}")

        # A power that is no number: the message, then the illuminances, which
        # come from the flux and the intensity, marked out of date until the
        # next recalculation; the spot's size does not depend on them.
        session.type_into("Puissance", "six")
        wait_for("the message", lambda: next((c for c in children(session.app) if c.getRoleName() in
                                              ("dialog", "alert")), None))
        session.xdotool("key", "Return")
        marked = wait_for("the out-of-date marks", lambda: [n for n, _, d in session.figures() if "périmé" in d])
        expect([n.split(" (")[0] for n in marked] == list(PLANE_CAPTIONS[3:]), f"out of date: {marked}")
        session.type_into("Puissance", "75")
        steps += ["type Edit5 75", "enter Edit5"]
        check_shown(session, steps, "the figures once the power is entered")

        session.click_form(named(session.plane(), "radio button", "Impérial"))
        check_shown(session, steps + ["units imperial"], "the figures in feet and foot-candles")
        expect(session.figures()[1][0] == "Diamètre de la tache (ft)", "the caption's unit")
        print(f"scale {scale}: F3, power, angle keys, out-of-date marks and units as the script has them")
    finally:
        session.close()


for scale in (1, 2):
    run(scale)
