#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Every file a script writes is whole or not written at all: on a full
disk, on a read-only file system, into a folder that refuses it, or over a
folder, each format's old file stays byte for byte as it was, no temporary
file is left beside it, the script ends with 1 and the message says why, in
the user's language.

    tests/whole_files_test.py LAMPE_BINARY

A full disk and a read-only file system are small tmpfs mounts, where this
test may mount them (as root); elsewhere a folder without write permission
stands in, where the permission is enforced (not as root).
"""
import contextlib
import os
import subprocess
import sys
import tempfile

LAMP = "type Edit5 60\ntype Edit6 90\nclick\ndistance 2\nangle 50\n"
FORMATS = ("csv", "svg", "png", "ies", "ldt", "screenshot")
OLD = b"the old file, which must survive\n" * 64
REASONS = {
    "full": {"fr": "le disque est plein", "en": "the disk is full", "de": "der Datenträger ist voll"},
    "read-only": {"fr": "le système de fichiers est en lecture seule", "en": "the file system is read-only",
                  "de": "das Dateisystem ist schreibgeschützt"},
    "denied": {"fr": "permission refusée", "en": "permission denied", "de": "Zugriff verweigert"},
    "folder": {"fr": "c'est un dossier", "en": "it is a folder", "de": "es ist ein Ordner"},
}
CANNOT_WRITE = {"fr": "Impossible d'écrire {} : {}.", "en": "Cannot write {}: {}.",
                "de": "{} kann nicht geschrieben werden: {}."}


def name_of(kind):
    return "shot.png" if kind == "screenshot" else "old." + kind


def contents(folder):
    """Each entry of a folder: a file's bytes, or None for anything else."""
    return {name: open(os.path.join(folder, name), "rb").read() if os.path.isfile(os.path.join(folder, name))
            else None for name in os.listdir(folder)}


def put_old_files(folder):
    """An old file of each format's name, for an export to fail over."""
    for kind in FORMATS:
        with open(os.path.join(folder, name_of(kind)), "wb") as old:
            old.write(OLD)


def line_for(kind, path):
    return f"screenshot {path}\n" if kind == "screenshot" else f"export {kind} {path}\n"


def run(binary, language, script):
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE=language, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([binary, "--script", "-"], input=script.encode(), env=env, capture_output=True,
                          check=False)


@contextlib.contextmanager
def tmpfs(options):
    """A fresh tmpfs, or None where this process may not mount one."""
    folder = tempfile.mkdtemp()
    try:
        if os.geteuid() != 0 or subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder],
                                               capture_output=True, check=False).returncode != 0:
            yield None
            return
        try:
            yield folder
        finally:
            subprocess.run(["umount", "-l", folder], check=False)
    finally:
        os.rmdir(folder)


def fill(folder):
    """Fills a file system to its last byte."""
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as filler:
        with contextlib.suppress(OSError):
            while True:
                filler.write(b"\0" * 4096)
        with contextlib.suppress(OSError):
            while True:
                filler.write(b"\0")


class Checks:
    def __init__(self, binary):
        self.binary, self.failures, self.checked = binary, 0, 0

    def expect(self, condition, what):
        self.checked += 1
        if not condition:
            print("FAIL:", what)
            self.failures += 1

    def refused(self, situation, folder, kind, language="fr", old=True):
        """One export into `folder` that must fail, leaving the folder as it was."""
        target = os.path.join(folder, name_of(kind))
        before = contents(folder)
        result = run(self.binary, language, LAMP + line_for(kind, target) + "print\n")
        what = f"{situation}, {kind}, {language}"
        self.expect(result.returncode == 1, f"{what}: exit {result.returncode}, {result.stderr!r}")
        message = CANNOT_WRITE[language].format(target, REASONS[situation][language])
        self.expect(result.stderr.decode() == f"script:6: {message}\n", f"{what}: said {result.stderr!r}")
        after = contents(folder)
        self.expect(after == before, f"{what}: the folder changed: {sorted(before)} -> {sorted(after)}")
        if old:
            self.expect(after.get(os.path.basename(target)) == OLD, f"{what}: the old file is not whole")


def main(binary):
    checks = Checks(binary)
    situations = []
    with tmpfs("size=256k") as full:
        if full is not None:
            situations.append("full")
            put_old_files(full)
            fill(full)
            for kind in FORMATS:
                checks.refused("full", full, kind)
            for language in ("en", "de"):
                checks.refused("full", full, "png", language)
    with tmpfs("size=256k") as read_only:
        if read_only is not None:
            situations.append("read-only")
            put_old_files(read_only)
            subprocess.run(["mount", "-o", "remount,ro", read_only], check=True)
            for kind in FORMATS:
                checks.refused("read-only", read_only, kind)
    with tempfile.TemporaryDirectory() as folder:
        for kind in FORMATS:
            os.mkdir(os.path.join(folder, name_of(kind)))
        situations.append("folder")
        for kind in FORMATS:
            checks.refused("folder", folder, kind, old=False)
        for language in ("en", "de"):
            checks.refused("folder", folder, "csv", language, old=False)
    with tempfile.TemporaryDirectory() as folder:
        locked = os.path.join(folder, "locked")
        os.mkdir(locked)
        put_old_files(locked)
        os.chmod(locked, 0o555)
        if not os.access(locked, os.W_OK):  # root writes anywhere
            situations.append("denied")
            for kind in FORMATS:
                checks.refused("denied", locked, kind)
        os.chmod(locked, 0o755)
    # And where nothing refuses, the file is replaced whole.
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "old.csv")
        with open(target, "wb") as old:
            old.write(OLD * 10)
        result = run(binary, "fr", LAMP + f"export csv {target}\n")
        checks.expect(result.returncode == 0 and result.stderr == b"", f"a plain export: {result.stderr!r}")
        written = open(target, "rb").read()
        checks.expect(written.startswith(b"\xef\xbb\xbf") or written.startswith(b"Distance"),
                      f"the replaced file: {written[:40]!r}")
        checks.expect(OLD not in written and os.listdir(folder) == ["old.csv"], "the old file's bytes are gone")
    print(f"{checks.checked - checks.failures} passed, {checks.failures} failed: {', '.join(situations)}")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
