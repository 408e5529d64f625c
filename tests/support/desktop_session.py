# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The real window as the desktop tests meet it: lampe under Xvfb and
openbox, keys and clicks from xdotool, and what is on screen read back the
way a screen reader reads it (AT-SPI), inside a D-Bus session of its own.
Debian's python3, for the bindings (python3-pyatspi)."""
import os
import subprocess
import sys
import tempfile
import time


def in_own_session():
    """Runs the calling script again under dbus-run-session, once."""
    if "LAMPE_IN_SESSION" not in os.environ:
        os.environ["LAMPE_IN_SESSION"] = "1"
        sys.exit(subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", *sys.argv]))


in_own_session()
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from x_server import start_xvfb, window_manager_running  # noqa: E402

LOCALES = {"fr": "fr_FR.UTF-8", "en": "en_US.UTF-8", "de": "de_DE.UTF-8"}
# The form's fields by control name, as the starts of their French captions.
CAPTIONS = {"Edit1": "Angle d'ouverture", "Edit2": "Angle solide", "Edit3": "Surface", "Edit4": "Distance",
            "Edit5": "Puissance", "Edit6": "Efficacité", "Edit7": "Flux", "Edit8": "Intensité",
            "Edit9": "Eclairement"}


def pump():
    """Lets the accessibility bus deliver what it has: the tree's changes
    (an application come or gone) reach the bindings' cache that way."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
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


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def named(accessible, role, name_start):
    """The first descendant of the role whose name starts so, at any depth."""
    return next((c for c in descendants(accessible) if c.getRoleName() == role and c.name.startswith(name_start)),
                None)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Session:
    def __init__(self, program, scale, language="fr", screen=None):
        self.program, self.scale = program, scale
        width, height = screen or (1600 * scale, 1100 * scale)  # in the screen's pixels
        xvfb, self.display = start_xvfb(width, height)
        self.processes = [xvfb]
        # On this X server whatever the surrounding build asks of Qt.
        locale = LOCALES[language]
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG=locale, LANGUAGE=language,
                        LC_ALL=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_SCALE_FACTOR=str(scale), XDG_CONFIG_HOME=tempfile.mkdtemp())
        self.processes.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        wait_for("the window manager", lambda: window_manager_running(self.env))
        pyatspi.Registry.getDesktop(0)  # the accessibility bus, before the program looks for it
        self.program_process = None
        self.start()

    def start(self):
        """Starts the program, again if it runs, and waits for its form on screen."""
        if self.program_process is not None:
            self.program_process.kill()
            self.program_process.wait()
            wait_for("the last program gone from the bus", lambda: find(pyatspi.Registry.getDesktop(0),
                                                                        "application", "lampe") is None)
        self.program_process = subprocess.Popen([self.program], env=self.env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL)

        def registered():
            expect(self.program_process.poll() is None, f"lampe ended with {self.program_process.returncode}")
            return find(pyatspi.Registry.getDesktop(0), "application", "lampe")
        self.app = wait_for("lampe on the accessibility bus", registered, seconds=60)
        self.form = wait_for("the form", lambda: next((c for c in children(self.app) if c.getRoleName() == "frame"),
                                                      None))
        wait_for("the form on screen", lambda: self.form.getState().contains(pyatspi.STATE_SHOWING))

    def close(self):
        for process in [self.program_process, *reversed(self.processes)]:
            if process is not None:
                process.kill()
                process.wait()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def mouse_at(self, accessible, window, window_name):
        """The X window and the point in it of the control's middle."""
        # Qt gives the extents in its own pixels, scale times smaller than the
        # screen's: from the window's client corner, which X places.
        x_window = subprocess.run(["xdotool", "search", "--name", window_name], env=self.env, check=True,
                                  capture_output=True, text=True).stdout.split()[0]
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        corner = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x = round((box.x - corner.x + box.width / 2) * self.scale)
        y = round((box.y - corner.y + box.height / 2) * self.scale)
        return x_window, x, y

    def click_once(self, accessible, window, window_name):
        """One click, for a control whose click sends the focus elsewhere."""
        x_window, x, y = self.mouse_at(accessible, window, window_name)
        self.xdotool("mousemove", "--window", x_window, str(x), str(y), "click", "1")

    def click(self, accessible, window, window_name):
        x_window, x, y = self.mouse_at(accessible, window, window_name)
        # A window just mapped may miss the first click, as a user sees it
        # do: click again until the control has the focus.
        for _ in range(5):
            self.xdotool("mousemove", "--window", x_window, str(x), str(y), "click", "1")
            try:
                return wait_for(f"{accessible.name} to take the focus",
                                lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED), seconds=2)
            except AssertionError:
                pass
        raise AssertionError(f"{accessible.name} never took the focus at {x},{y} of {corner.x},{corner.y}")

    def fields(self):
        """The form's fields by control name, once each is in the accessibility tree."""
        return {name: wait_for(name, lambda c=caption: find(self.form, "text", c)) for name, caption in
                CAPTIONS.items()}

    def click_form(self, accessible):
        self.click(accessible, self.form, "QLV204")

    def type_into(self, caption, text, enter=True):
        self.click_form(find(self.form, "text", caption))
        self.xdotool("key", "ctrl+a", "BackSpace")
        self.xdotool("type", text)
        if enter:
            self.xdotool("key", "Return")


def scripted(program, lines, language="fr"):
    """What `lampe --script` writes for the lines, in the language."""
    env = dict(os.environ, LANG=LOCALES[language], LANGUAGE=language, LC_ALL=LOCALES[language],
               XDG_CONFIG_HOME=tempfile.mkdtemp())
    out = subprocess.run([program, "--script", "-"], input="\n".join(lines) + "\n", env=env,
                         capture_output=True, text=True, check=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines()]


def expect(condition, what):
    if not condition:
        raise AssertionError(what)
