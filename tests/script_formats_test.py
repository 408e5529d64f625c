#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""`print` and `copy` as other programs read them: --format=csv through
Python's csv module, --format=json through its json module, in French,
English and German and under both decimal separators, each against the
default tab-separated output of the same script; the out-of-date column of
`copy`; and the exit status of --strict.

    tests/script_formats_test.py LAMPE_BINARY
"""
import csv
import io
import json
import os
import subprocess
import sys

OUT_OF_DATE = {"fr": "périmé", "en": "out of date", "de": "veraltet"}
# A power that is no number (with a quote and both delimiters in it, for the
# CSV quoting) leaves the flux, the intensity and the illuminance out of date.
SCRIPT = """type Edit5 60
type Edit6 90
enter Edit6
click
angle 50
distance 3
print
print
copy
type Edit5 6"0;,x
enter Edit5
copy
print
"""
STALE = ["Edit7", "Edit8", "Edit9"]


def run(binary, env, *options, script=SCRIPT):
    # Bytes, decoded here: universal newlines would hide the CSV's CR LF.
    result = subprocess.run([binary, *options, "--script", "-"], input=script.encode(), env=env,
                            capture_output=True, check=False)
    result.stdout = result.stdout.decode()
    return result


def environment(language, numeric):
    return dict(os.environ, LANG=language, LC_ALL="", LC_NUMERIC=numeric, LANGUAGE=language[:2],
                QT_QPA_PLATFORM="offscreen")


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def tab_blocks(text):
    """The default output, cut into its commands' blocks: 9 lines a print, 11 a copy."""
    lines = [line.split("\t") for line in text.splitlines()]
    sizes = [9, 9, 11, 11, 9]
    blocks, at = [], 0
    for size in sizes:
        blocks.append(lines[at:at + size])
        at += size
    expect(at == len(lines), f"{len(lines)} lines of default output")
    return blocks


def check_formats(binary, language, numeric):
    env = environment(language, numeric)
    default = run(binary, env)
    expect(default.returncode == 0, f"{language}: exit {default.returncode}")
    blocks = tab_blocks(default.stdout)
    separator = "," if blocks[0][1][1].count(",") == 1 else "."
    delimiter = ";" if separator == "," else ","
    out_of_date = OUT_OF_DATE[language[:2]]
    # copy marks exactly the fields out of date, in a third column.
    expect(all(len(line) == 2 for line in blocks[2]), f"{language}: a mark before the failure")
    expect([line[0] for line in blocks[3] if len(line) == 3] == [line[0] for line in blocks[3][6:9]] and
           all(line[2] == out_of_date for line in blocks[3][6:9]), f"{language}: marks {blocks[3]}")
    expect(all(len(line) == 2 for line in blocks[4]), f"{language}: print is unchanged")

    texts = [[line[1] for line in block[:9]] for block in blocks]
    captions = [line[0] for line in blocks[2][:9]]
    settings = [line[1] for line in blocks[2][9:]]
    setting_captions = [line[0] for line in blocks[2][9:]]
    stale = [[], [], [], STALE, STALE]

    csv_run = run(binary, env, "--format=csv")
    expect(csv_run.returncode == 0, f"{language}: csv exit {csv_run.returncode}")
    expect("\r\n" in csv_run.stdout and "\n" not in csv_run.stdout.replace("\r\n", ""), "CSV lines end in CR LF")
    rows = list(csv.reader(io.StringIO(csv_run.stdout, newline=""), delimiter=delimiter, strict=True))
    print_header = captions + [out_of_date]
    copy_header = captions + setting_captions + [out_of_date]
    expected = [print_header, texts[0] + [""], texts[1] + [""],
                copy_header, texts[2] + settings + [""], texts[3] + settings + [" ".join(STALE)],
                print_header, texts[4] + [" ".join(STALE)]]
    expect(rows == expected, f"{language} {separator}: CSV rows\n{rows}\nexpected\n{expected}")

    json_run = run(binary, env, "--format", "json")
    expect(json_run.returncode == 0, f"{language}: json exit {json_run.returncode}")
    objects = [json.loads(line) for line in json_run.stdout.splitlines()]
    expect(len(objects) == 5, f"{len(objects)} JSON lines")
    for i, record in enumerate(objects):
        expected_record = {f"Edit{n + 1}": texts[i][n] for n in range(9)}
        if i in (2, 3):
            expected_record.update(scale=settings[0], cone=settings[1])
        expected_record["stale"] = stale[i]
        expect(record == expected_record, f"{language}: JSON line {i + 1}: {record}")
    print(f"{language} ({separator}): tsv, csv and json agree; copy marks {out_of_date!r}")


def check_exit_statuses(binary):
    env = environment("en_US.UTF-8", "en_US.UTF-8")
    message = "type Edit5 abc\nenter Edit5\n"
    calm = "angle 40\nprint\n"
    cases = [((), message, 0), (("--strict",), message, 3), (("--strict",), calm, 0),
             (("--strict", "--format=csv"), message + "bogus\n", 2), (("--strict",), "screenshot x.none\n", 1),
             (("--format=xml",), calm, 2), (("--format",), calm, 2)]
    for options, script, status in cases:
        result = run(binary, env, *options, script=script)
        expect(result.returncode == status, f"{options} {script!r}: exit {result.returncode}, not {status}")
    print("--strict: 3 after a message, 0 without; 1 and 2 as documented; a bad --format refused")


def main(binary):
    for language, numeric in (("fr_FR.UTF-8", "fr_FR.UTF-8"), ("en_US.UTF-8", "en_US.UTF-8"),
                              ("de_DE.UTF-8", "de_DE.UTF-8"), ("fr_FR.UTF-8", "en_US.UTF-8"),
                              ("en_US.UTF-8", "de_DE.UTF-8")):
        check_formats(binary, language, numeric)
    check_exit_statuses(binary)


if __name__ == "__main__":
    main(sys.argv[1])
