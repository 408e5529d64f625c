#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""What Orca itself says of the page in Debian's Chromium, in French and in
English: the results once, whole, after a slider's step, a typed power and
Return, and a backwards answer (the power found first); each field's caption
and whole value on Tab; an unapplied input's out-of-date mark with the field
it contradicts; the lit plane's section by its name; the page's menu, its
entries by name, and the language switch. Driven with xdotool under Xvfb and
openbox, heard from Orca's own log; the site served on 127.0.0.1.

    tests/orca_page_test.py SITE_DIR LAMPE_BINARY
"""
import os
import socket
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from orca_session import Checks, OrcaSession, fields_after, in_private_bus  # noqa: E402

SITE, PROGRAM = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

WORDS = {
    "fr": {"loaded": "Chargement de modéle lampe QLV204 terminé.", "about": "{}\u00a0: {}", "and": " ; ",
           "illuminance": "Eclairement (lux)", "intensity": "Intensité lumineux(cd)", "power": "Puissance(w)",
           "entry": "zone de saisie", "selected": "sélectionné.", "stale": "périmé",
           "plane": "Plan éclairé", "menu": ["Copier les résultats", "Partager le lien", "Exporter (IES)",
                                             "Exporter (EULUMDAT)", "Ouvrir un luminaire…", "Français", "Deutsch",
                                             "English"],
           "other": "en", "other loaded": "Lamp model QLV204", "menu button": "Menu"},
    "en": {"loaded": "Finished loading Lamp model QLV204.", "about": "{}: {}", "and": "; ",
           "illuminance": "Illuminance (lx)", "intensity": "Luminous intensity (cd)", "power": "Power (W)",
           "entry": "entry", "selected": "selected.", "stale": "out of date",
           "plane": "Lit plane", "menu": ["Copy results", "Share the link", "Export (IES)", "Export (EULUMDAT)",
                                          "Open a luminaire…", "Français", "Deutsch", "English"],
           "other": "de", "other loaded": "Lampenmodell QLV204", "menu button": "Menu"},
}

checks = Checks()
expect = checks.expect


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run(language):
    words = WORDS[language]
    about = lambda caption, text: words["about"].format(caption, text)  # noqa: E731
    session = OrcaSession(language)
    try:
        port = free_port()
        session.start([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", SITE])
        session.start(["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                       "--no-default-browser-check", "--disable-gpu", "--disable-features=Translate",
                       "--user-data-dir=" + os.path.join(session.home, "chromium"), "--window-size=1280,800",
                       f"--lang={language}", f"http://127.0.0.1:{port}/index.html?lang={language}"])
        session.wait_for("the page", lambda: words["loaded"] in session.said(), seconds=60)
        # The focus starts on the angle slider: a step, then the results once.
        fields = fields_after(PROGRAM, language, "angle 8\n")
        said = about(words["illuminance"], fields["Edit9"]) + words["and"] + about(words["intensity"], fields["Edit8"])
        heard = session.heard_after(lambda: session.keys("Down"), words["illuminance"])
        expect(heard.count(said) == 1 and sum(fields["Edit9"] in line for line in heard) == 1,
               f"{language}, a step: {heard}")
        # Tab to the power: its caption and whole value.
        heard = session.heard_after(lambda: session.keys(*["Tab"] * 6), words["power"])
        point = "," if language == "fr" else "."
        expect(any(line.startswith(words["power"]) and line.endswith(f"0{point}3 {words['selected']}")
                   for line in heard), f"{language}, the power on Tab: {heard}")
        # A power typed, then Return: the results once.
        fields = fields_after(PROGRAM, language, "angle 8\ntype Edit5 75\nenter Edit5\n")
        said = about(words["illuminance"], fields["Edit9"]) + words["and"] + about(words["intensity"], fields["Edit8"])
        heard = session.heard_after(lambda: (session.type("75"), session.keys("Return")), said)
        expect(heard.count(said) == 1, f"{language}, Return in the power: {heard}")
        # A backwards answer: the power found, then the intensity; the
        # illuminance is the focused field's own new value, read once.
        solved = fields_after(PROGRAM, language, "angle 8\ntype Edit5 75\nenter Edit5\ntype Edit9 500\nenter Edit9\n")
        said = about(words["power"], solved["Edit5"]) + words["and"] + about(words["intensity"], solved["Edit8"])
        heard = session.heard_after(lambda: (session.keys(*["Tab"] * 4), session.type("500"),
                                             session.keys("Return")), said)
        expect(heard.count(said) == 1 and sum(solved["Edit9"] in line for line in heard) == 1,
               f"{language}, a backwards answer: {heard}")
        # The efficacy typed and left: the illuminance is read as out of date.
        heard = session.heard_after(lambda: (session.keys("shift+Tab"), session.type("50"), session.keys("Tab")),
                                    words["stale"])
        expect(any(line.startswith(words["stale"]) for line in heard), f"{language}, out of date: {heard}")
        # Onwards to the lit plane's section: its name as the focus enters it.
        heard = session.heard_after(lambda: session.keys(*["Tab"] * 7), words["plane"])
        expect(any(words["plane"] in line for line in heard), f"{language}, the lit plane: {heard}")
        # Back to the header's menu button, then the menu: every entry by its
        # name, then another language.
        for _ in range(30):
            heard = session.heard_after(lambda: session.keys("shift+Tab"), "")
            if any(line.startswith(words["menu button"]) for line in heard):
                break
        heard = session.heard_after(
            lambda: (session.keys("Return"), session.keys(*["Down"] * (len(words["menu"]) - 1))), words["menu"][-1])
        for entry in words["menu"]:
            expect(any(entry in line for line in heard), f"{language}, the menu's {entry!r}: {heard}")
        heard = session.heard_after(lambda: (session.keys("Home"), session.keys(*["Down"] * (
            words["menu"].index({"en": "English", "de": "Deutsch"}[words["other"]]))), session.keys("Return")),
            words["other loaded"], seconds=60)
        expect(any(words["other loaded"] in line for line in heard), f"{language}, the other language: {heard}")
        print(f"{language}: heard {len(session.said())} utterances; after the switch: {heard[-3:]}")
    finally:
        session.close()


in_private_bus()
for chosen in ("fr", "en"):
    run(chosen)
print("orca page:", "failed" if checks.failures else "every utterance as expected")
sys.exit(1 if checks.failures else 0)
