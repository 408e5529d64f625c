#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The out-of-date rules in the real window (Xvfb and openbox, keys and
clicks from xdotool), read back as a screen reader reads them (AT-SPI): each
input typed over and left by Tab or by a click in another field marks "périmé"
on exactly the results it feeds and applies nothing, until Return applies
it; every field typed over is "saisi, pas encore appliqué" until applied, and
a result typed over marks nothing else and goes at the next recalculation.

    tests/stale_marks_xvfb_test.py BUILD/app/lampe
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import CAPTIONS, Session, expect, find, text_of, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
STALE = "périmé"
TYPED = "saisi, pas encore appliqué — Entrée pour l'appliquer"
# The field typed into, its text, how it is left, and the results it feeds.
CASES = [
    ("Edit1", "90", "Tab", {"Edit2", "Edit3", "Edit8", "Edit9"}),
    ("Edit4", "45", "click", {"Edit3", "Edit9"}),
    ("Edit5", "100", "Tab", {"Edit7", "Edit8", "Edit9"}),
    ("Edit6", "12", "click", {"Edit7", "Edit8", "Edit9"}),
    ("Edit3", "999", "Tab", set()),
    ("Edit7", "7", "click", set()),
    ("Edit9", "500", "Tab", set()),
]


def main():
    session = Session(PROGRAM, 1)
    try:
        for field, text, leave, fed in CASES:
            session.start()
            fields = session.fields()
            session.type_into("Puissance", "60")
            session.type_into("Efficacité", "90")
            wait_for("the flux", lambda: text_of(fields["Edit7"]) == "5400")
            before = {name: text_of(f) for name, f in fields.items()}
            session.type_into(CAPTIONS[field], text, enter=False)
            if leave == "Tab":
                session.xdotool("key", "Tab")
            else:  # a click in a field that is none of these
                session.click_form(fields["Edit2" if field != "Edit2" else "Edit1"])
            typed = True  # a result typed over, or an input not applied yet
            case = f"{field} typed {text!r}, left by {leave}"
            wait_for(f"the marks after {case}", lambda: all(
                (STALE in fields[name].description) == (name in fed) for name in fields))
            for name, f in fields.items():
                expect((TYPED in f.description) == (typed and name == field),
                       f"{case}: {name} described as {f.description!r}")
                expected = text if name == field else before[name]
                expect(text_of(f) == expected, f"{case}: {name} shows {text_of(f)!r}, not {expected!r}")
            # Return applies the typed input; a result typed over goes at the
            # next recalculation, which writes it again. The marks go with it.
            if fed:
                session.click_form(fields[field])
                session.xdotool("key", "Return")
            else:  # a step of the distance slider, which may stand at either end
                slider = find(session.form, "slider", "Distance")
                session.click_form(slider)
                value = slider.queryValue()
                session.xdotool("key", "Left" if value.currentValue > value.minimumValue else "Right")
            wait_for(f"no mark after a recalculation ({case})", lambda: not any(
                STALE in f.description or TYPED in f.description for f in fields.values()))
            print(f"{case}: out of date {sorted(fed) or 'nothing'}{', itself typed' if typed else ''}")
    finally:
        session.close()


main()
