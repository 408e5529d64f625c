#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The lit plane's files as other programs read them: the CSV through
Python's csv module under both separators, the SVG parsed as XML with its
labels' numbers those of the table, and the PNG decoded chunk by chunk.

    tests/plane_export_test.py LAMPE_BINARY
"""
import csv
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

SVG = "{http://www.w3.org/2000/svg}"


def run(binary, locale, script):
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE=locale.split("_")[0], QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([binary, "--script", "-"], input=script, env=env, capture_output=True, text=True,
                            check=False)
    assert result.returncode == 0 and result.stderr == "", (locale, result.returncode, result.stderr)
    return result.stdout


def decode_png(path):
    """Width, height and the decompressed scanlines' length of a PNG, every chunk's CRC checked."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert zlib.crc32(kind + body) == crc, kind
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    return width, height, len(zlib.decompress(idat))


def main(binary):
    failures = 0
    for locale, units, delimiter in (("fr_FR.UTF-8", "metric", ";"), ("en_US.UTF-8", "imperial", ","),
                                     ("de_DE.UTF-8", "imperial", ";")):
        with tempfile.TemporaryDirectory() as folder:
            files = {kind: os.path.join(folder, "cone." + kind) for kind in ("csv", "svg", "png")}
            decimal = "," if delimiter == ";" else "."
            table = run(binary, locale,
                        f"type Edit5 60\ntype Edit6 90\nclick\ndistance 2\nangle 50\nunits {units}\nplane table\n" +
                        "".join(f"export {kind} {path}\n" for kind, path in files.items()))
            expected = [line.split("\t") for line in table.splitlines()]
            # As a spreadsheet reads it: the UTF-8 mark first, then the rows.
            with open(files["csv"], "rb") as handle:
                if not handle.read(3) == b"\xef\xbb\xbf":
                    print(f"{locale}: the CSV does not begin with the UTF-8 mark")
                    failures += 1
            with open(files["csv"], newline="", encoding="utf-8-sig") as handle:
                rows = list(csv.reader(handle, delimiter=delimiter, strict=True))
            if (rows != expected or len(rows) != 10 or any(len(row) != 7 for row in rows)
                    or any(row[6] != "" for row in rows[1:])):
                print(f"{locale}: the CSV read back is not the table: {rows[:2]} against {expected[:2]}")
                failures += 1
            if not any(decimal in cell for row in rows[1:] for cell in row):
                print(f"{locale}: no decimal {decimal!r} in the CSV")
                failures += 1
            root = ElementTree.parse(files["svg"]).getroot()
            if root.tag != SVG + "svg" or root.get("version") != "1.1":
                print(f"{locale}: not an SVG 1.1 document: {root.tag} {root.get('version')}")
                failures += 1
            labels = [text.text for text in root.iter(SVG + "text")]
            for row in expected[1:]:
                label = " · ".join([row[0], row[1], row[3], row[4]])
                if label not in labels:
                    print(f"{locale}: no label {label!r} in the SVG")
                    failures += 1
            width, height, scanlines = decode_png(files["png"])
            if (width, height) != (1040, 460) or scanlines < height:
                print(f"{locale}: the PNG is {width} x {height}, {scanlines} bytes of scanlines")
                failures += 1
    failures += out_of_date(binary)
    print("plane export:", "failed" if failures else "the CSV, SVG and PNG read back")
    return 1 if failures else 0


def out_of_date(binary):
    """A power typed and not applied: the tables say "périmé" where they must,
    and no picture is made of figures out of date, nor before there are any."""
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        files = {kind: os.path.join(folder, "cone." + kind) for kind in ("csv", "svg", "png")}
        env = dict(os.environ, LC_ALL="fr_FR.UTF-8", LANGUAGE="fr", QT_QPA_PLATFORM="offscreen")
        lamp = "type Edit5 60\ntype Edit6 90\nclick\nangle 50\ntype Edit5 75\n"
        result = subprocess.run([binary, "--script", "-"], env=env, capture_output=True, text=True, check=False,
                                input=lamp + f"plane\nplane table\nexport csv {files['csv']}\n")
        lines = result.stdout.splitlines()
        marked = [line.endswith("\tpérimé") for line in lines[:6]]
        if result.returncode != 0 or marked != [False, False, False, True, True, True]:
            print("out of date: `plane` marks", marked, result.stderr)
            failures += 1
        table = [line.split("\t") for line in lines[6:]]
        with open(files["csv"], newline="", encoding="utf-8-sig") as handle:
            rows = list(csv.reader(handle, delimiter=";", strict=True))
        if rows != table or len(rows) != 10 or any(row[6] != "périmé" for row in rows):
            print("out of date: the table's last column", [row[6:] for row in rows], table[:1])
            failures += 1
        # Figures out of date, or none yet (before any move): no picture.
        for before, line in ((lamp, 6), ("", 1)):
            for kind in ("svg", "png"):
                refused = subprocess.run([binary, "--script", "-"], env=env, capture_output=True, text=True,
                                         check=False, input=before + f"export {kind} {files[kind]}\n")
                said = f"script:{line}: Rien à exporter\u00a0: les résultats sont périmés ou vides.\n"
                if refused.returncode != 1 or refused.stderr != said or os.path.exists(files[kind]):
                    print(f"line {line}: export {kind} gave {refused.returncode}, {refused.stderr!r}")
                    failures += 1
    return failures


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
