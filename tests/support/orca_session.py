# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""A headless screen-reader session: Xvfb and openbox, a private D-Bus
session with the accessibility bus on, speech-dispatcher in single-run mode
with espeak-ng on a null sound device, and Orca writing what it says to its
debug log ("SPEECH OUTPUT: '...'"), which the tests read. Only processes of
its own are started and ended (Orca's --replace ends any other Orca of this
user: in the test command there is none).

The caller runs inside `dbus-run-session`: see `in_private_bus`.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from x_server import start_xvfb, window_manager_running

# Orca's debug log is block-buffered, and its last utterances would reach the
# file only when it exits: opened line-buffered here instead.
ORCA_LINE_BUFFERED = (
    "import builtins, runpy, sys\n"
    "real_open, log = builtins.open, sys.argv[-1]\n"
    "builtins.open = lambda f, m='r', *a, **k: real_open(f, m, 1) if f == log else real_open(f, m, *a, **k)\n"
    "sys.argv = ['/usr/bin/orca'] + sys.argv[1:]\n"
    "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")

LOCALES = {"fr": "fr_FR.UTF-8", "en": "en_US.UTF-8"}
# "SPEECH OUTPUT: 'words' {voice}" or "... 'words'[{voice}]"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")


class Checks:
    """Failures counted, each said as it is found."""

    def __init__(self):
        self.failures = 0

    def expect(self, condition, what):
        if not condition:
            print("FAIL:", what)
            self.failures += 1


def fields_after(program, language, script):
    """The fields as the program gives them after `script`: the figures Orca must say."""
    env = dict(os.environ, LC_ALL=LOCALES[language], LANGUAGE=language, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([program, "--script", "-"], input=script + "print\n", env=env, capture_output=True,
                         text=True, check=True).stdout
    return dict(line.split("\t", 1) for line in out.splitlines())


def in_private_bus():
    """Runs this script again inside a D-Bus session of its own, once."""
    if os.environ.get("LAMPE_PRIVATE_BUS") == "1":
        return
    os.environ["LAMPE_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)


class OrcaSession:
    def __init__(self, language, width=1280, height=800):
        self.language = language
        self.home = tempfile.mkdtemp(prefix="lampe-orca-")
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            # No sound card is needed: with its default audio it stalls after two utterances.
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                       f'DefaultLanguage "{language}"\n')
        xvfb, display = start_xvfb(width, height)
        self.processes = [xvfb]
        locale = LOCALES[language]
        self.env = dict(os.environ, DISPLAY=display, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_RUNTIME_DIR=self.home,
                        LANG=locale, LC_ALL=locale, LANGUAGE=language, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_QPA_PLATFORM="xcb")
        self.start(["openbox"])
        self.wait_for("the window manager", lambda: window_manager_running(self.env))
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + flag,
                            "variant:boolean:true"], env=self.env, capture_output=True, check=True)
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"])
        self.log = os.path.join(self.home, "orca.log")
        self.start(["/usr/bin/python3", "-c", ORCA_LINE_BUFFERED, "--replace", "-u",
                    os.path.join(self.home, "orca-prefs"), "--debug-file", self.log])
        self.wait_for("Orca to speak", lambda: self.said())
        self.seen = len(self.said())

    def start(self, command):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def said(self):
        """Everything Orca has said so far, one utterance a line."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log) if match]

    def wait_for(self, what, found, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = found()
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}; Orca said {self.said()[-12:]}")

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], env=self.env, check=True)

    def heard_after(self, act, until, settle=1.5, seconds=30):
        """What Orca says after `act`, once `until` is among it and Orca has
        been quiet for `settle` seconds."""
        start = len(self.said())
        act()
        lines = self.wait_for(f"Orca to say {until!r}",
                              lambda: (lambda new: new if any(until in line for line in new) else None)(
                                  self.said()[start:]), seconds)
        while True:  # until it has been quiet a while
            time.sleep(settle)
            now = self.said()[start:]
            if len(now) == len(lines):
                return now
            lines = now

    def close(self):
        """Ends the session's processes, having printed all Orca said, for the log."""
        print(f"--- what Orca said, {self.language} ---")
        for line in self.said():
            print("  " + line)
        for process in reversed(self.processes):
            process.kill()
        for process in self.processes:
            process.wait()
