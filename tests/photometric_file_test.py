#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The lamp's photometric files read back by readers written here from the
formats' published layouts (IES LM-63-2019 and EULUMDAT), not by lampe's
writer: for states on both scales and in both models, the candela inside the
cone is Edit8 to its printed digits, the last lit angle and the first dark
one lie around the half angle, and the candelas integrated over the sphere
as a reader interpolates them give the lumens field to the printed
precision. Two files are kept whole as fixtures
(tests/data/lamp_*.ies, .ldt), and every state with nothing sound to export
is refused without a file.

    tests/photometric_file_test.py LAMPE_BINARY
"""
import math
import os
import re
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
# The day the fixtures were made on, 2025-12-25.
FIXED_DAY = "1766620800"
# 15 significant digits, each figure rounded once: two of them a half unit apart at most.
PRINTED = 1.1e-14


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def run(binary, script, locale="fr_FR.UTF-8"):
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE=locale[:2], QT_QPA_PLATFORM="offscreen",
               SOURCE_DATE_EPOCH=FIXED_DAY)
    return subprocess.run([binary, "--script", "-"], input=script, env=env, capture_output=True, text=True,
                          check=False)


def ascii_lines(data, longest):
    expect(all(byte < 128 for byte in data), "the file is ASCII")
    expect(data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""), "every line ends in CR LF")
    lines = data.decode("ascii").split("\r\n")[:-1]
    expect(all(len(line) <= longest for line in lines), f"a line longer than {longest}")
    return lines


def read_ies(data):
    """LM-63-2019: the header line, keyword lines up to TILT=, then numbers
    separated by blanks or commas: lamps, lumens a lamp, candela multiplier,
    vertical and horizontal angle counts, photometric type, units, width,
    length, height; ballast factor, file generation type, input watts; the
    vertical angles, the horizontal angles, then the candelas plane by plane."""
    lines = ascii_lines(data, 256)
    expect(lines[0] == "IES:LM-63-2019", f"header {lines[0]!r}")
    keywords, at = {}, 1
    while not lines[at].startswith("TILT="):
        match = re.fullmatch(r"\[([A-Z0-9_]+)\] (.+)", lines[at])
        expect(match is not None, f"keyword line {lines[at]!r}")
        keywords[match.group(1)] = match.group(2)
        at += 1
    for required in ("TEST", "TESTLAB", "ISSUEDATE", "MANUFAC"):
        expect(required in keywords, f"[{required}] missing")
    expect(lines[at] == "TILT=NONE", lines[at])
    numbers = re.split(r"[\s,]+", " ".join(lines[at + 1:]).strip())
    head = [float(n) for n in numbers[:13]]
    lamps, lumens, multiplier, n_vertical, n_horizontal, kind, units = head[:7]
    expect((lamps, multiplier, kind, units) == (1, 1, 1, 2), f"lamps, multiplier, type C, metres: {head[:7]}")
    expect(head[7:10] == [0, 0, 0], "a point source")
    expect(head[11] in (1.00001, 1.00010, 1.0, 1.1), f"file generation type {numbers[11]}")
    n_vertical, n_horizontal = int(n_vertical), int(n_horizontal)
    rest = numbers[13:]
    expect(len(rest) == n_vertical + n_horizontal + n_vertical * n_horizontal, "the count of numbers")
    vertical = [float(v) for v in rest[:n_vertical]]
    horizontal = [float(h) for h in rest[n_vertical:n_vertical + n_horizontal]]
    expect(vertical[0] == 0 and vertical[-1] in (90, 180) and vertical == sorted(set(vertical)), "vertical angles")
    expect(horizontal == [0], "one horizontal angle: symmetric about the axis")
    candelas = rest[n_vertical + n_horizontal:]
    return {"keywords": keywords, "lumens": numbers[1], "watts": numbers[12], "angles": vertical,
            "candelas": candelas, "per_kilolumen": False}


def read_eulumdat(data):
    """EULUMDAT, a value a line: identification; type; symmetry; C-plane count
    and step; intensities a plane and their step; report number; luminaire
    name and number; file name; date; nine sizes in mm; downward flux
    fraction; light output ratio; conversion factor; tilt; the number of lamp
    sets and, for each, lamps, type, lumens, colour, rendering and watts; ten
    direct ratios; the C angles; the G angles; then the intensities in
    cd/klm of the planes the symmetry keeps (one, for symmetry 1)."""
    lines = ascii_lines(data, 78)
    number = lambda i: float(lines[i])  # noqa: E731
    expect(lines[1] == "1" and lines[2] == "1", "a point source, symmetric about the vertical axis")
    c_planes, c_step, g_count = int(lines[3]), number(4), int(lines[5])
    expect(c_planes * c_step == 360, "the C-planes go round")
    sets = int(lines[25])
    expect(sets == 1, "one set of lamps")
    lamp = lines[26:32]
    at = 32 + 10
    c_angles = [float(v) for v in lines[at:at + c_planes]]
    g_angles = [float(v) for v in lines[at + c_planes:at + c_planes + g_count]]
    intensities = lines[at + c_planes + g_count:]
    expect(c_angles == [i * c_step for i in range(c_planes)], "C angles")
    expect(lines[6] == "0", "G angles listed, not equidistant")
    expect(g_angles == sorted(set(g_angles)) and g_angles[0] == 0 and g_angles[-1] == 180, "G angles")
    expect(g_count <= 361, f"{g_count} G angles, where the format holds 361 at most")
    expect(len(intensities) == g_count, f"{len(intensities)} intensities for symmetry 1")
    expect(number(23) == 1, "conversion factor")
    return {"name": lines[8], "lumens": lamp[2], "watts": lamp[5], "angles": g_angles,
            "candelas": intensities, "per_kilolumen": True}


def flux_of(angles, candelas):
    """2π ∫ I(γ) sin γ dγ, the intensity linear between the file's angles, as
    readers interpolate it: over a step from a to b, Ia(cos a − cos b) +
    (Ib − Ia)(sin b − sin a − Δ cos b)/Δ."""
    total = 0.0
    for a, b, ia, ib in zip(angles, angles[1:], candelas, candelas[1:]):
        ra, rb = math.radians(a), math.radians(b)
        delta = rb - ra
        if delta < 1e-6:  # the edge's step: the closed form would cancel in doubles
            total += delta * (ia + ib) / 2 * math.sin((ra + rb) / 2)
            continue
        total += ia * (math.cos(ra) - math.cos(rb)) + (ib - ia) * (math.sin(rb) - math.sin(ra) - delta * math.cos(rb)) / delta
    return 2 * math.pi * total


def check_file(reading, fields, half_angle, exact_cone):
    lumens = float(reading["lumens"])
    intensity_text = fields["Edit8"].replace(",", ".")
    scale = lumens / 1000 if reading["per_kilolumen"] else 1
    angles = reading["angles"]
    lit = [i for i, c in enumerate(reading["candelas"]) if c != "0"]
    expect(lit == list(range(len(lit))), "lit from the axis on, then dark")
    edge, beyond = angles[lit[-1]], angles[lit[-1] + 1]
    expect(abs(edge - half_angle) < 1e-5, f"the edge {edge}° is the half angle {half_angle}°")
    expect(edge < beyond < edge + 1e-12, f"{beyond}° is just after the edge {edge}°")
    lit_steps = zip(angles[:lit[-1] + 2], angles[1:lit[-1] + 2])
    expect(all(b - a <= 0.5 for a, b in lit_steps), "every half degree or finer up to the edge")
    dark_steps = [b - a for a, b in zip(angles[lit[-1] + 1:], angles[lit[-1] + 2:])]
    expect(max(dark_steps) <= 1.5 and sum(step > 0.5 for step in dark_steps) <= 1,
           "in the dark, half degrees but for one wider step where EULUMDAT needs the room")
    inside = [reading["candelas"][i] for i in lit]
    expect(len(set(inside)) == 1, "uniform inside the half angle")
    if reading["per_kilolumen"]:
        expect(abs(float(inside[0]) * scale / float(intensity_text) - 1) < PRINTED, "cd/klm × klm is Edit8")
    else:
        expect(inside[0] == intensity_text, f"candela {inside[0]} is Edit8's {intensity_text}")
    integrated = flux_of(reading["angles"], [float(c) * scale for c in reading["candelas"]])
    # The double-precision integral over 360 steps is good to a few ulps.
    expect(abs(integrated / lumens - 1) < PRINTED + 1e-13, f"integrated {integrated!r}, lumens {lumens!r}")
    if exact_cone:
        expect(abs(lumens / float(fields["Edit7"].replace(",", ".")) - 1) < PRINTED, "the exact cone's flux")
    expect(reading["watts"] == fields["Edit5"].replace(",", "."), "the input watts are the power")


STATES = [  # script lines, half angle in degrees, exact cone
    (["type Edit5 60", "type Edit6 90", "cone on", "angle 50", "distance 3", "enter Edit5"], 25, True),
    (["type Edit5 60", "type Edit6 90", "angle 50", "enter Edit5"], 25, False),
    (["type Edit5 0,3", "type Edit6 12,5", "click", "cone on", "angle 7", "distance 8", "enter Edit5"], 3.5, True),
    (["type Edit5 1500", "type Edit6 110", "click", "angle 180", "enter Edit5"], 90, False),
    (["type Edit5 40", "type Edit6 15", "cone on", "angle 133", "enter Edit5"], 66.5, True),
]
FIXTURES = [(0, "ies", "lamp_50deg_exact_cone.ies"), (3, "ldt", "lamp_180deg_model.ldt")]


def fields_of(printed):
    return dict(line.split("\t") for line in printed.splitlines()[:9])


def main(binary):
    with tempfile.TemporaryDirectory() as folder:
        for number, (lines, half_angle, exact_cone) in enumerate(STATES):
            files = {kind: os.path.join(folder, f"{number}.{kind}") for kind in ("ies", "ldt")}
            result = run(binary, "\n".join(lines + ["print"] + [f"export {k} {f}" for k, f in files.items()]) + "\n")
            expect(result.returncode == 0 and result.stderr == "", f"state {number}: {result.stderr}")
            fields = fields_of(result.stdout)
            for kind, reader in (("ies", read_ies), ("ldt", read_eulumdat)):
                data = open(files[kind], "rb").read()
                try:
                    check_file(reader(data), fields, half_angle, exact_cone)
                except AssertionError as error:
                    raise AssertionError(f"state {number}, {kind}: {error}") from None
            model = read_ies(open(files["ies"], "rb").read())["keywords"]["_SOLIDANGLEMODEL"]
            expect(("exact cone" in model) == exact_cone, f"the model named: {model}")
            expect(("exact cone" in read_eulumdat(open(files["ldt"], "rb").read())["name"]) == exact_cone,
                   "the model named in the luminaire's name")
        print(f"{len(STATES)} states: both files read back, Edit8 inside, lumens integrated to the printed digits")

        for state, kind, fixture in FIXTURES:
            path = os.path.join(folder, fixture)  # a EULUMDAT file names itself
            run(binary, "\n".join(STATES[state][0] + [f"export {kind} {path}"]) + "\n")
            same_version = lambda data: re.sub(rb"lampe \d+\.\d+\.\d+", b"lampe VERSION", data)  # noqa: E731
            kept = open(os.path.join(DATA, fixture), "rb").read()
            expect(same_version(open(path, "rb").read()) == same_version(kept), f"{fixture} differs")
        print("the kept files are made again byte for byte")

        refused = {"a power that is no number": ["type Edit5 abc", "enter Edit5"],
                   "no power": ["type Edit5 0", "enter Edit5"],
                   "a negative power": ["type Edit5 -60", "enter Edit5"],
                   "no efficacy": ["type Edit6 0", "enter Edit6"],
                   "an efficacy that is no number": ["type Edit6 x", "enter Edit6"]}
        for what, lines in refused.items():
            for kind in ("ies", "ldt"):
                path = os.path.join(folder, "refused." + kind)
                result = run(binary, "\n".join(lines + [f"export {kind} {path}"]) + "\n", locale="en_US.UTF-8")
                expect(result.returncode == 1 and "Nothing to export" in result.stderr and not os.path.exists(path),
                       f"{what}, {kind}: exit {result.returncode}, {result.stderr!r}")
        print(f"{len(refused)} states with nothing sound to export refused, in both formats, without a file")


if __name__ == "__main__":
    main(sys.argv[1])
