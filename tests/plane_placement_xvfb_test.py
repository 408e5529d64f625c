#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Where the lit plane goes on the screens people have, under openbox on
Xvfb with the frame the window manager draws: F3 docks it in the window,
beside the form where the screen is wide enough and below it where not.
On each screen, in French and German:
  - the window's frame, title bar included, lies on the screen;
  - the form's fields and the lit plane's six figures are in view together
    (on 1280 x 800 at scale 2, where the form alone does not fit, F3 brings
    the figures into view);
  - the cone table's six columns are whole where the screen is 1280 px wide
    or more;
  - every control of the panel, the export buttons and the close button
    last, is in view once the keyboard reaches it;
  - the diagram's labels, measured in the screenshot, are no smaller than
    the form's own text.
A screenshot of each screen is left in SCREENSHOTS.

    tests/plane_placement_xvfb_test.py BUILD/app/lampe SCREENSHOTS

Runs itself under dbus-run-session; needs Xvfb, openbox, xdotool, x11-utils,
imagemagick and python3-pyatspi (Debian's python3, for the bindings).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import CAPTIONS, Session, children, descendants, expect, find, named, wait_for  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
SHOTS = os.path.abspath(sys.argv[2])
# (screen in its pixels, scale, whether the form and the figures fit together)
SCREENS = [((1280, 800), 1, True), ((1366, 768), 1, True), ((2560, 1600), 2, True), ((1280, 800), 2, False),
           ((1920, 1080), 1, True)]
TITLES = {"fr": "Plan éclairé", "de": "Beleuchtete Ebene"}
DIAGRAMS = {"fr": "Tableau du cône", "de": "Kegeltabelle"}
FIGURE_NAMES = {"fr": ["Distance (m)", "Diamètre de la tache", "Surface de la tache", "Éclairement au centre",
                       "Éclairement au bord", "Éclairement moyen"],
                "de": ["Abstand (m)", "Lichtfleckdurchmesser", "Lichtfleckfläche", "Beleuchtungsstärke in der Mitte",
                       "Beleuchtungsstärke am Rand", "Mittlere Beleuchtungsstärke"]}
FORM_CAPTIONS = {"fr": CAPTIONS,
                 "de": {"Edit1": "Öffnungswinkel", "Edit2": "Raumwinkel", "Edit3": "Fläche", "Edit4": "Abstand",
                        "Edit5": "Leistung", "Edit6": "Lichtausbeute", "Edit7": "Lichtstrom",
                        "Edit8": "Lichtstärke", "Edit9": "Beleuchtungsstärke"}}


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def contains(self, other):
        return (self.x <= other.x and self.y <= other.y and other.x + other.width <= self.x + self.width
                and other.y + other.height <= self.y + self.height)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def output(session, *command):
    return subprocess.run(command, env=session.env, check=True, capture_output=True, text=True).stdout


def frame_of(session):
    """The form's window with the frame openbox drew, in the screen's pixels."""
    window = output(session, "xdotool", "search", "--name", "QLV204").split()[0]
    info = output(session, "xwininfo", "-id", window)
    value = {line.split(":")[0].strip(): int(line.split(":")[1]) for line in info.splitlines()
             if line.strip().startswith(("Absolute upper-left", "Width", "Height"))}
    extents = output(session, "xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[1]
    left, right, top, bottom = (int(v) for v in extents.split(","))
    expect(top > 0, "openbox drew no title bar")
    return Rect(value["Absolute upper-left X"] - left, value["Absolute upper-left Y"] - top,
                value["Width"] + left + right, value["Height"] + top + bottom)


def extents(session, accessible):
    """An accessible's box in the screen's pixels (Qt gives its own, scale times smaller)."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s = session.scale
    return Rect(box.x * s, box.y * s, box.width * s, box.height * s)


def text_lines(shot, box):
    """The heights of the runs of rows with dark pixels in a part of a screenshot: its lines of text."""
    raw = subprocess.run(["convert", shot, "-crop", f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage",
                          "-colorspace", "gray", "-depth", "8", "gray:-"], check=True, capture_output=True).stdout
    runs, run = [], 0
    for y in range(box.height):
        row = raw[y * box.width:(y + 1) * box.width]
        if min(row, default=255) < 100:
            run += 1
        elif run:
            runs.append(run)
            run = 0
    return runs + ([run] if run else [])


def check(screen, scale, together, language):
    what = f"{screen[0]}x{screen[1]} at scale {scale}, {language}"
    session = Session(PROGRAM, scale, language, screen=screen)
    try:
        screen_rect = Rect(0, 0, *screen)
        fields = {name: wait_for(name, lambda c=caption: find(session.form, "text", c))
                  for name, caption in FORM_CAPTIONS[language].items()}
        # The angle slider has the focus at start: one step gives figures.
        session.xdotool("key", "Down")
        wait_for("the first figures", lambda: fields["Edit9"].queryText().characterCount > 0)
        session.xdotool("key", "F3")
        panel = wait_for("F3 to dock the lit plane", lambda: named(session.form, "panel", TITLES[language]))
        figures = [wait_for(name, lambda n=name: named(panel, "text", n)) for name in FIGURE_NAMES[language]]
        wait_for("the figures", lambda: all(f.queryText().characterCount > 0 for f in figures))
        frame = frame_of(session)
        expect(screen_rect.contains(frame), f"{what}: the window's frame {frame} is not on the screen")
        client = extents(session, session.form)
        seen_panel = extents(session, panel)
        for name, figure in zip(FIGURE_NAMES[language], figures):
            box = extents(session, figure)
            expect(screen_rect.contains(box) and client.contains(box) and seen_panel.contains(box),
                   f"{what}: the figure {name} at {box} is not in view (window {client}, panel {seen_panel})")
        if together:
            for name, field in fields.items():
                box = extents(session, field)
                expect(screen_rect.contains(box) and client.contains(box) and not seen_panel.contains(box),
                       f"{what}: the form's {name} at {box} is not in view beside the lit plane")
            table = wait_for("the cone table", lambda: named(panel, "table", ""))
            columns = table.queryTable()
            expect(columns.nColumns == 6, f"{what}: {columns.nColumns} columns")
            for column in range(6):
                box = extents(session, columns.getColumnHeader(column))
                expect(box.x >= seen_panel.x and box.x + box.width <= seen_panel.x + seen_panel.width
                       and box.x + box.width <= screen[0],
                       f"{what}: column {column + 1} at {box} is not whole in the panel {seen_panel}")
        shot = os.path.join(SHOTS, f"plane-{screen[0]}x{screen[1]}-scale{scale}-{language}.png")
        subprocess.run(["import", "-window", "root", shot], env=session.env, check=True)
        edit9_lines = text_lines(shot, extents(session, fields["Edit9"]))
        # The keyboard reaches every control of the panel, and each comes into view.
        buttons = [b for b in descendants(panel) if b.getRoleName() == "push button"]
        expect(len(buttons) == 4, f"{what}: {len(buttons)} buttons in the panel")
        reached = set()
        measured = ""
        for _ in range(40):
            session.xdotool("key", "Tab")
            focused = next((b for b in buttons if b.getState().contains(pyatspi.STATE_FOCUSED)), None)
            if focused is None:
                continue
            wait_for("the focused button in view", lambda f=focused: screen_rect.contains(extents(session, f))
                     and extents(session, panel).contains(extents(session, f)), seconds=5)
            reached.add(focused.name)
            if len(reached) == 1:
                # The first export button: the diagram is just above it.
                diagram = named(panel, "filler", DIAGRAMS[language])
                expect(diagram is not None, f"{what}: no diagram")
                shot = os.path.join(SHOTS, f"plane-{screen[0]}x{screen[1]}-scale{scale}-{language}-diagram.png")
                subprocess.run(["import", "-window", "root", shot], env=session.env, check=True)
                seen = extents(session, panel)
                box = extents(session, diagram)
                header = extents(session, next(children(panel)))  # the title and the units
                # The labels' column, right of the cone, which takes at most 40 % of the
                # width, where it is in view: below the header, above the button, short
                # of the scroll bars at the right.
                left = max(box.x + box.width * 45 // 100, seen.x, 0)
                right = min(box.x + box.width, seen.x + seen.width, screen[0]) - 24 * scale
                top = max(box.y, header.y + header.height, 0)
                bottom = min(box.y + box.height, extents(session, focused).y, screen[1])
                labels = text_lines(shot, Rect(left, top, right - left, bottom - top))
                expect(len(labels) >= 2 and edit9_lines,
                       f"{what}: no labels seen ({labels}) or no figure in the form ({edit9_lines})")
                label_height = sorted(labels)[len(labels) // 2]
                measured = f"labels' lines {label_height} px, the form's text {max(edit9_lines)} px"
                expect(label_height >= max(edit9_lines),
                       f"{what}: the labels' lines are {label_height} px tall, the form's text {max(edit9_lines)}")
            if len(reached) == len(buttons):
                break
        expect(len(reached) == len(buttons), f"{what}: Tab reached only {sorted(reached)}")
        print(f"ok: {what}: frame {frame}, panel {seen_panel}, {measured}")
    finally:
        session.close()


def main():
    os.makedirs(SHOTS, exist_ok=True)
    for screen, scale, together in SCREENS:
        for language in ("fr", "de"):
            check(screen, scale, together, language)


main()
