#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""What a screen reader is told of the real window (AT-SPI, under Xvfb and
openbox): a move of the distance slider by the arrow key sends text events
for the fields whose text changed, the distance, the surface and the
illuminance, and none for the others, which a recalculation writes again
with the same text. And the illuminance is announced, once, with its
caption, by a notification's new name: after a run of arrow keys, a Return in
the power and a click on the check box, and again when a Return gives the
same figure. A switch of the scale under a slider
at its first position, which changes no position, still changes the
slider's value, and the slider says so.

    tests/screen_reader_xvfb_test.py BUILD/app/lampe
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import Session, expect, find, pump, pyatspi, text_of, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


def pump_for(seconds):
    """Lets the accessibility bus deliver what it has for a while."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
        time.sleep(0.02)


def main():
    session = Session(PROGRAM, 1)
    try:
        fields = session.fields()
        session.type_into("Puissance", "60")
        session.type_into("Efficacité", "90")
        wait_for("the flux", lambda: text_of(fields["Edit7"]) == "5400")
        slider = find(session.form, "slider", "Distance")
        session.click_form(slider)  # a click on the groove may take it to an end
        pump_for(1)
        before = {name: text_of(field) for name, field in fields.items()}
        changed_sources = []
        listener = lambda event: changed_sources.append(event.source.name)  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:text-changed")
        value = slider.queryValue()
        session.xdotool("key", "Right" if value.currentValue < value.maximumValue else "Left")
        wait_for("the distance to change", lambda: text_of(fields["Edit4"]) != before["Edit4"])
        pump_for(2)
        pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
        after = {name: text_of(field) for name, field in fields.items()}
        changed = {name for name in fields if after[name] != before[name]}
        expect(changed == {"Edit3", "Edit4", "Edit9"}, f"changed: {sorted(changed)}")
        heard = {name for name, field in fields.items() if field.name in changed_sources}
        expect(heard == changed, f"text events from {sorted(heard)}, changed {sorted(changed)}")
        print(f"one step of the distance: text events from {sorted(heard)} only")

        said = []
        listener = lambda event: said.append((event.source.getRoleName(), event.source.name))  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        for gesture, act in (("three arrow keys", lambda: session.xdotool("key", "Left", "Left", "Left")),
                             ("a Return in the power", lambda: session.type_into("Puissance", "75")),
                             ("a click on the check box",
                              lambda: session.click_form(find(session.form, "check box", "cône")))):
            del said[:]
            before = text_of(fields["Edit9"])
            act()
            wait_for(f"the illuminance after {gesture}", lambda: text_of(fields["Edit9"]) != before)
            pump_for(1.5)
            expected = [("notification", f"Eclairement (lux)\u00a0: {text_of(fields['Edit9'])}")]
            expect(said == expected, f"after {gesture}: heard {said}, expected {expected}")
            print(f"after {gesture}: {said[0][1]!r}, once")
        # The same figure again, a Return in the power with the text it has:
        # heard again, once, for it is the answer to this action too.
        del said[:]
        session.type_into("Puissance", "75")
        pump_for(1.5)
        expected = [("notification", f"Eclairement (lux)\u00a0: {text_of(fields['Edit9'])}")]
        expect(said == expected, f"after the same Return again: heard {said}, expected {expected}")
        print(f"after the same Return again: {said[0][1]!r}, once more")
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")

        # The scale switched under a distance slider already at its first
        # position: the position stays, the distance it stands for changes,
        # and the slider says so.
        slider = find(session.form, "slider", "Distance")
        session.click_form(slider)
        session.xdotool("key", "Home")
        wait_for("the slider at its first position", lambda: slider.queryValue().currentValue == 10)
        pump_for(0.5)
        values = []
        listener = lambda event: values.append(event.source.name)  # noqa: E731
        for kind in ("object:property-change:accessible-value", "object:value-changed"):
            pyatspi.Registry.registerEventListener(listener, kind)
        session.click_form(find(session.form, "push button", "change"))
        wait_for("the metre scale", lambda: slider.queryValue().currentValue == 100)
        pump_for(1)
        expect(slider.name in values, f"after the scale's switch, value events from {values}")
        print(f"the scale switched at the first position: the slider says {slider.queryValue().currentValue} cm")
    finally:
        session.close()


main()
