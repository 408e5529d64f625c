#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""What Orca itself says of the real window, in French and in English: each
field's caption and whole value on Tab and each slider's; the results once,
whole, after a slider's step, a typed power and Return, and a backwards
answer (the power found first); a typed, unapplied input's out-of-date marks
with the field; and the lit plane's panel by its name, its figures on Tab.
Driven with xdotool under Xvfb and openbox, heard from Orca's own log.

    tests/orca_window_test.py BUILD/app/lampe
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from orca_session import Checks, OrcaSession, fields_after, in_private_bus  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

WORDS = {
    "fr": {"frame": "modéle lampe QLV204 cadre.", "slider": "Angle d'ouverture(°) glissière",
           "power": "Puissance(w) texte.", "efficacy": "Efficacité lumineuse(lm/W) texte.",
           "illuminance": "Eclairement (lux)", "selected": "sélectionné.", "stale": "périmé",
           "plane": "Plan éclairé tableau de bord.", "distance": "Distance (m) lecture seule texte.",
           "caption power": "Puissance(w)", "caption illuminance": "Eclairement (lux)", "about": "{}\u00a0: {}",
           "text role": "texte.", "slider role": "glissière",
           "captions": {"Edit1": "Angle d'ouverture(°)", "Edit2": "Angle solide(sr)", "Edit3": "Surface(m²)",
                        "TrackBar2": "Distance (cm)", "Edit4": "Distance (cm)", "Edit5": "Puissance(w)",
                        "Edit7": "Flux lumineux(lm)", "Edit8": "Intensité lumineux(cd)",
                        "Edit6": "Efficacité lumineuse(lm/W)", "Edit9": "Eclairement (lux)"}},
    "en": {"frame": "Lamp model QLV204 frame.", "slider": "Opening angle (°) slider",
           "power": "Power (W) text.", "efficacy": "Luminous efficacy (lm/W) text.",
           "illuminance": "Illuminance (lx)", "selected": "selected.", "stale": "out of date",
           "plane": "Lit plane panel.", "distance": "Distance (ft) read only text.",  # feet in the US
           "caption power": "Power (W)", "caption illuminance": "Illuminance (lx)", "about": "{}: {}",
           "text role": "text.", "slider role": "slider",
           "captions": {"Edit1": "Opening angle (°)", "Edit2": "Solid angle (sr)", "Edit3": "Area (m²)",
                        "TrackBar2": "Distance (cm)", "Edit4": "Distance (cm)", "Edit5": "Power (W)",
                        "Edit7": "Luminous flux (lm)", "Edit8": "Luminous intensity (cd)",
                        "Edit6": "Luminous efficacy (lm/W)", "Edit9": "Illuminance (lx)"}},
}

checks = Checks()
expect = checks.expect


def notifications(lines):
    return [line for line in lines if line.startswith(("notification ", "Notification "))]


def run(language):
    words = WORDS[language]
    notified = lambda caption, text: f"notification {words['about'].format(caption, text)}."  # noqa: E731
    session = OrcaSession(language)
    try:
        session.start([PROGRAM])
        session.wait_for("the window's name", lambda: words["frame"] in session.said())
        session.wait_for("the angle slider, its caption and value",
                         lambda: f"{words['slider']} 7." in session.said())
        # A step of the angle slider: its value, then the illuminance, once, whole.
        fields = fields_after(PROGRAM, language, "angle 8\n")
        heard = session.heard_after(lambda: session.keys("Down"), words["illuminance"])
        said = notified(words["caption illuminance"], fields["Edit9"])
        expect(notifications(heard) == [said], f"{language}, a step: {heard}")
        expect(sum(fields["Edit9"] in line for line in heard) == 1, f"{language}, said twice: {heard}")
        # Tab, one field at a time, to the power: each field's caption, then its
        # whole value (the distance field is empty after a move of the angle).
        fields["Edit5"] = "0,3" if language == "fr" else "0.3"
        for name, role in (("Edit1", "text"), ("Edit2", "text"), ("Edit3", "text"), ("TrackBar2", "slider"),
                           ("Edit4", "text"), ("Edit5", "text")):
            caption = words["captions"][name]
            heard = session.heard_after(lambda: session.keys("Tab"), f"{caption} {words[role + ' role']}")
            if role == "text" and fields.get(name):
                expect(f"{fields[name]} {words['selected']}" in heard, f"{language}, {name} on Tab: {heard}")
        # A power typed, then Return: the results once.
        fields = fields_after(PROGRAM, language, "angle 8\ntype Edit5 75\nenter Edit5\n")
        heard = session.heard_after(lambda: (session.type("75"), session.keys("Return")), words["illuminance"])
        expect(notifications(heard) == [notified(words["caption illuminance"], fields["Edit9"])],
               f"{language}, Return in the power: {heard}")
        # A backwards answer from the illuminance field: the power found; the
        # field's own new figure is read as the field's.
        solved = fields_after(PROGRAM, language, "angle 8\ntype Edit5 75\nenter Edit5\ntype Edit9 500\nenter Edit9\n")
        for name in ("Edit7", "Edit8", "Edit6", "Edit9"):  # one field at a time, as a user listens
            session.heard_after(lambda: session.keys("Tab"), f"{words['captions'][name]} {words['text role']}")
        heard = session.heard_after(lambda: (session.type("500"), session.keys("Return")), "notification")
        expect(notifications(heard) == [notified(words["caption power"], solved["Edit5"])],
               f"{language}, a backwards answer: {heard}")
        expect(sum(solved["Edit9"] in line for line in heard) == 1, f"{language}, the answer twice: {heard}")
        # The efficacy typed and left: the results it feeds are read as out of date.
        heard = session.heard_after(lambda: (session.keys("shift+Tab"), session.type("50"),
                                             session.keys("Tab")), words["stale"])
        expect(any(words["stale"] in line for line in heard), f"{language}, out of date: {heard}")
        # The lit plane: its panel's name, then its figures on Tab.
        heard = session.heard_after(lambda: session.keys("F3"), words["plane"])
        heard = session.heard_after(lambda: session.keys("Tab"), words["distance"])
        expect(any(line.endswith(words["selected"]) for line in heard), f"{language}, a figure: {heard}")
        print(f"{language}: heard {len(session.said())} utterances, the last: {session.said()[-4:]}")
    finally:
        session.close()


in_private_bus()
for chosen in ("fr", "en"):
    run(chosen)
print("orca window:", "failed" if checks.failures else "every utterance as expected")
sys.exit(1 if checks.failures else 0)
