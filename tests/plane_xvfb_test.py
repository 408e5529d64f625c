#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The lit plane through the real window, as a user meets it: lampe under
Xvfb and openbox, keys and clicks from xdotool, and what is on screen read
back the way a screen reader reads it (AT-SPI). F3 opens "Plan éclairé"; its
figures follow a typed power and a slider moved by the arrow keys; a power
that is no number marks them out of date; the units switch clicked with
the mouse turns them into feet and foot-candles. Each figure is compared
with what `lampe --script` prints for the same steps, at scale 1 and 2.

    tests/plane_xvfb_test.py BUILD/app/lampe

Runs itself under dbus-run-session; needs Xvfb, openbox, xdotool and
python3-pyatspi (Debian's python3, for the bindings).
"""
import os
import subprocess
import sys
import tempfile
import time

if "LAMPE_IN_SESSION" not in os.environ:
    os.environ["LAMPE_IN_SESSION"] = "1"
    sys.exit(subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", *sys.argv]))

import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
PLANE_CAPTIONS = ("Distance", "Diamètre de la tache", "Surface de la tache", "Éclairement au centre",
                  "Éclairement au bord", "Éclairement moyen")


def wait_for(what, find, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def find(accessible, role, name_start):
    for child in children(accessible):
        if child.getRoleName() == role and child.name.startswith(name_start):
            return child
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Session:
    def __init__(self, scale):
        self.scale = scale
        # Xvfb picks a free display itself and writes its number once it listens.
        read_end, write_end = os.pipe()
        self.processes = [subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                            f"{1600 * scale}x{1100 * scale}x24"], pass_fds=(write_end,),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            self.display = ":" + displayfd.readline().strip()
        # On this X server whatever the surrounding build asks of Qt.
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG="fr_FR.UTF-8", LANGUAGE="fr",
                        LC_ALL="fr_FR.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_SCALE_FACTOR=str(scale), XDG_CONFIG_HOME=tempfile.mkdtemp())
        self.processes.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        pyatspi.Registry.getDesktop(0)  # the accessibility bus, before the program looks for it
        self.processes.append(subprocess.Popen([PROGRAM], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.app = wait_for("lampe on the accessibility bus", lambda: find(pyatspi.Registry.getDesktop(0),
                                                                               "application", "lampe"))
        self.form = wait_for("the form", lambda: find(self.app, "frame", "modéle lampe"))
        wait_for("the form on screen", lambda: self.form.getState().contains(pyatspi.STATE_SHOWING))

    def close(self):
        for process in reversed(self.processes):
            process.kill()
            process.wait()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def plane(self):
        return next((c for c in children(self.app) if c.name == "Plan éclairé"), None)

    def click(self, accessible, window, window_name):
        # Qt gives the extents in its own pixels, scale times smaller than the
        # screen's: from the window's client corner, which X places.
        x_window = subprocess.run(["xdotool", "search", "--name", window_name], env=self.env, check=True,
                                  capture_output=True, text=True).stdout.split()[0]
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        corner = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x = round((box.x - corner.x + box.width / 2) * self.scale)
        y = round((box.y - corner.y + box.height / 2) * self.scale)
        # A window just mapped may miss the first click, as a user sees it
        # do: click again until the control has the focus.
        for _ in range(5):
            self.xdotool("mousemove", "--window", x_window, str(x), str(y), "click", "1")
            try:
                return wait_for(f"{accessible.name} to take the focus",
                                lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED), seconds=1)
            except AssertionError:
                pass
        raise AssertionError(f"{accessible.name} never took the focus")

    def click_form(self, accessible):
        self.click(accessible, self.form, "QLV204")

    def type_into(self, caption, text, enter=True):
        self.click_form(find(self.form, "text", caption))
        self.xdotool("key", "ctrl+a", "BackSpace")
        self.xdotool("type", text)
        if enter:
            self.xdotool("key", "Return")

    def figures(self):
        plane = self.plane()
        return [(f.name, text_of(f), f.description) for caption in PLANE_CAPTIONS
                for f in [find(plane, "text", caption)]]


def scripted(lines):
    env = dict(os.environ, LANG="fr_FR.UTF-8", LANGUAGE="fr", LC_ALL="fr_FR.UTF-8",
               XDG_CONFIG_HOME=tempfile.mkdtemp())
    out = subprocess.run([PROGRAM, "--script", "-"], input="\n".join(lines) + "\nplane\n", env=env,
                         capture_output=True, text=True, check=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines()]


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def check_shown(session, steps, what):
    expected = scripted(steps)
    try:
        shown = wait_for(what, lambda: (lambda f: f if [(n, t) for n, t, _ in f] == expected else None)(
            session.figures()), seconds=5)
    except AssertionError:
        raise AssertionError(f"scale {session.scale}, {what}: shown {session.figures()}, expected {expected}")
    for name, _, description in shown:
        expect("périmé" not in description, f"{what}: {name} is marked out of date")


def run(scale):
    session = Session(scale)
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

        session.click(find(session.plane(), "radio button", "Impérial"), session.plane(), "Plan éclairé")
        check_shown(session, steps + ["units imperial"], "the figures in feet and foot-candles")
        expect(session.figures()[1][0] == "Diamètre de la tache (ft)", "the caption's unit")
        print(f"scale {scale}: F3, power, angle keys, out-of-date marks and units as the script has them")
    finally:
        session.close()


for scale in (1, 2):
    run(scale)
