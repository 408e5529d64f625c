#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""An independent model of the calculator's digits, in exact rationals.

Every operation is one rounding to the 80-bit format (64-bit significand, to
nearest, ties to even), every store one rounding to single precision, and
every field text the 15-digit general format (18 digits exactly rounded, then
15 kept by the 16th digit alone). The exact cone's solid angle 2π(1 − cos(θ/2))
comes from mpmath (Debian's python3-mpmath) at 300 digits, checked at 350. It
shares no code with the program: the tests use the rows it prints to pin the
order of operations and the cone's digits.

    tests/tools/photometry_oracle.py [--check REFERENCE_TSV]
    tests/tools/photometry_oracle.py --cone-states > tests/data/cone_states.tsv
    tests/tools/photometry_oracle.py --cone-other-inputs > tests/data/cone_other_inputs.tsv
    tests/tools/photometry_oracle.py --cone-angles > tests/data/cone_solid_angles.tsv
"""
import functools
import struct
import sys
from fractions import Fraction

import mpmath


def binary_exponent(x):
    """The e with 2^e <= x < 2^(e+1), for x > 0."""
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def round_binary(x, precision, min_exponent):
    """x rounded to `precision` bits, to nearest, ties to even (no overflow)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = binary_exponent(x)
    unit = Fraction(2) ** (max(e, min_exponent) - (precision - 1))
    q, r = divmod(x, unit)
    if r * 2 > unit or (r * 2 == unit and q % 2 == 1):
        q += 1
    return sign * q * unit


def ext(x):
    return round_binary(x, 64, -16382)


def single(x):
    return round_binary(x, 24, -126)


def double(text):
    return Fraction(float(text))


def float_to_str(x, separator=","):
    if x == 0:
        return "0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    k = 0  # power of ten of the first digit
    while Fraction(10) ** k > x:
        k -= 1
    while Fraction(10) ** (k + 1) <= x:
        k += 1
    scaled = x * Fraction(10) ** (17 - k)
    n, r = divmod(scaled, 1)
    if r * 2 > 1 or (r * 2 == 1 and n % 2 == 1):
        n += 1
    if n == 10 ** 18:
        n, k = 10 ** 17, k + 1
    digits15 = n // 1000
    if (n // 100) % 10 >= 5:
        digits15 += 1
        if digits15 == 10 ** 15:
            digits15, k = 10 ** 14, k + 1
    digits = str(digits15).rstrip("0") or "0"
    if -5 <= k <= 14:
        if k < 0:
            return sign + "0" + separator + "0" * (-k - 1) + digits
        integer = (digits + "0" * (k + 1))[: k + 1]
        fraction = digits[k + 1:]
        return sign + integer + (separator + fraction if fraction else "")
    mantissa = digits[0] + (separator + digits[1:] if len(digits) > 1 else "")
    return sign + mantissa + "E" + str(k)


def str_to_float(text):
    return ext(Fraction(text.replace(",", ".")))


PI = double("3.141592654")
DEGREE = double("0.005555555555555556")
CENTI = double("0.01")
DIVISOR = double("0.020000000000000004")


@functools.lru_cache(maxsize=None)
def cone_solid_angle(theta):
    """2π(1 − cos(θ/2)) for a rational θ, rounded once to the 80-bit format."""
    rounded = []
    for digits in (300, 350):
        with mpmath.workdps(digits):
            x = mpmath.mpf(theta.numerator) / theta.denominator
            man, exp = (2 * mpmath.pi * (1 - mpmath.cos(x / 2)))._mpf_[1:3]
            rounded.append(ext(Fraction(man) * Fraction(2) ** exp))
    assert rounded[0] == rounded[1], theta
    return rounded[0]


def extended_bits(x):
    """An 80-bit value's encoding as 20 hexadecimal digits: sign and exponent, significand."""
    if x == 0:
        return "0" * 20
    sign = 0x8000 if x < 0 else 0
    x = abs(x)
    e = binary_exponent(x)
    significand = x / Fraction(2) ** (e - 63)
    assert significand.denominator == 1
    return f"{sign | (e + 16383):04X}{significand.numerator:016X}"


def single_bits(x):
    return f"{struct.unpack('<I', struct.pack('<f', float(x)))[0]:08X}"


def recalculate(moved, one_metre, angle_position, distance_position, power, efficacy, cone=False):
    """The field texts after one change event, as a dict of Edit1...Edit9."""
    angle = single(ext(ext(angle_position * PI) * DEGREE))
    omega = cone_solid_angle(angle) if cone else ext(2 * angle)
    fields = {"Edit1": float_to_str(Fraction(angle_position)), "Edit2": float_to_str(omega)}
    step, offset = (Fraction(1), Fraction(1)) if one_metre else (double("0.05"), double("0.1"))
    if moved == "angle":  # the double constants of the selected scale
        distance = single(ext(ext(distance_position * step) + offset))
    else:  # the state's singles
        step, offset = single(step), single(offset)
        distance = single(ext(ext(distance_position * step) + offset))
        fields["Edit4"] = str(int(ext(step * 100)) * distance_position + int(ext(offset * 100)))
    distance_sq = single(ext(distance * distance))
    fields["Edit3"] = float_to_str(ext(omega * distance_sq) if cone else ext(ext(2 * distance_sq) * angle))
    p, e = single(str_to_float(power)), single(str_to_float(efficacy))
    fields["Edit7"] = float_to_str(ext(p * e))
    flux = str_to_float(fields["Edit7"])
    fields["Edit8"] = float_to_str(ext(flux / omega) if cone else ext(ext(flux * CENTI) / ext(DIVISOR * angle)))
    intensity = str_to_float(fields["Edit8"])
    fields["Edit9"] = float_to_str(ext(intensity / distance_sq))
    return fields


def check(path):
    """Reproduces every row of an independent reference file."""
    bad = 0
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or line.startswith("scale"):
            continue
        cols = line.rstrip("\n").split("\t")
        scale, moved, t1, t2 = cols[0], cols[1], int(cols[2]), int(cols[3])
        fields = recalculate(moved, scale == "one-metre", t1, t2, "0,3", "26,666666")
        expected = dict(zip(["Edit1", "Edit2", "Edit3", "Edit4", "Edit7", "Edit8", "Edit9"], cols[4:]))
        for name, text in expected.items():
            if text != "-" and fields.get(name) != text:
                print(f"{line.strip()}: {name} {fields.get(name)} != {text}")
                bad += 1
    return bad


INPUTS = [("60", "90"), ("1500", "12,5"), ("0,005", "683"), ("7,5", "0,1"), ("-40", "26,666666"),
          ("123456,789", "0,000321")]
STATES = [("fine", "angle", 7, 8), ("fine", "distance", 45, 4), ("fine", "distance", 100, 7),
          ("fine", "angle", 100, 7), ("one-metre", "distance", 60, 5), ("one-metre", "distance", 173, 3),
          ("one-metre", "distance", 180, 8)]

# Found by a random search of this model: each state gives other digits if
# the program strays from the order of operations in one way.
PINNING = [
    ("59295", "878", "fine", "angle", 126, 7),         # the intensity not read back from its text
    ("66564", "195,67096", "fine", "angle", 128, 2),   # the flux not read back from its text
    ("31649", "965,30828", "fine", "angle", 18, 6),    # flux * 0.01 / 0.02 / angle, one by one
    # Beyond 30°:
    ("79158", "486,82014", "fine", "distance", 91, 8),       # 0.02 * angle stored as a single
    ("17584", "900,47909", "one-metre", "distance", 130, 6),  # flux / (2 * angle) in one step
    ("82988", "969,55996", "fine", "angle", 146, 3),          # flux * (0.01 / 0.02) / angle
]

# The same for the exact cone, at angles beyond 30°.
CONE_PINNING = [
    ("63945", "30,51093", "fine", "angle", 151, 6),         # the flux not read back from its text
    ("97406", "341,94566", "one-metre", "angle", 56, 2),    # the same
    ("95139", "30,69157", "fine", "distance", 33, 6),       # the intensity not read back from its text
    ("54550", "858,72935", "one-metre", "angle", 87, 7),    # the same
]

HEADER = "scale\tmoved\tTrackBar1\tTrackBar2\tEdit5\tEdit6\tEdit1\tEdit2\tEdit3\tEdit4\tEdit7\tEdit8\tEdit9"


def cone_states():
    """Every slider state on both scales after each slider's move, the cone on."""
    print(HEADER)
    for scale in ("fine", "one-metre"):
        for moved in ("angle", "distance"):
            for t1 in range(7, 181):
                for t2 in range(0, 9):
                    f = recalculate(moved, scale == "one-metre", t1, t2, "0,3", "26,666666", cone=True)
                    print("\t".join([scale, moved, str(t1), str(t2), "0,3", "26,666666", f["Edit1"], f["Edit2"],
                                     f["Edit3"], f.get("Edit4", "-"), f["Edit7"], f["Edit8"], f["Edit9"]]))


def print_rows(rows, cone=False):
    print(HEADER)
    for power, efficacy, (scale, moved, t1, t2) in rows:
        f = recalculate(moved, scale == "one-metre", t1, t2, power, efficacy, cone)
        print("\t".join([scale, moved, str(t1), str(t2), power, efficacy, f["Edit1"], f["Edit2"],
                         f["Edit3"], f.get("Edit4", "-"), f["Edit7"], f["Edit8"], f["Edit9"]]))


def single_after(x, steps):
    """The single `steps` representable values above x (below, when negative)."""
    bits = struct.unpack("<I", struct.pack("<f", float(x)))[0] + steps
    return Fraction(struct.unpack("<f", struct.pack("<I", bits))[0])


def cone_angles():
    """The cone's solid angle of each angle position's stored angle, then of
    arguments outside the slider's range: tiny, near π/2, π and 8, and a
    single's steps apart."""
    print("# theta (single bits)\tsolid angle (80-bit sign-exponent and significand)\twhat")
    for position in range(7, 181):
        theta = single(ext(ext(position * PI) * DEGREE))
        print(f"{single_bits(theta)}\t{extended_bits(cone_solid_angle(theta))}\tposition {position}")
    others = [(Fraction(2) ** -149, "the least subnormal"), (Fraction(2) ** -126, "the least normal"),
              (Fraction(3) * Fraction(2) ** -140, "a subnormal"), (Fraction(2) ** -60, "tiny"),
              (single(Fraction(1, 1000)), "0.001"), (Fraction(1), "1")]
    for base, what in [(single(Fraction(float(mpmath.pi / 2))), "π/2"),
                       (single(Fraction(float(mpmath.pi))), "π"),
                       (single(Fraction(float(2 * mpmath.pi))), "2π"), (Fraction(8), "8")]:
        for steps in (-2, -1, 0, 1, 2):
            if base == 8 and steps > 0:
                continue
            others.append((single_after(base, steps), f"{what} {steps:+d} steps"))
    for theta, what in others:
        print(f"{single_bits(theta)}\t{extended_bits(cone_solid_angle(theta))}\t{what}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(1 if check(sys.argv[2]) else 0)
    if sys.argv[1:] == ["--cone-states"]:
        sys.exit(cone_states())
    if sys.argv[1:] == ["--cone-angles"]:
        sys.exit(cone_angles())
    rows = [(p, e, state) for p, e in INPUTS for state in STATES]
    if sys.argv[1:] == ["--cone-other-inputs"]:
        print_rows(rows + [(p, e, (scale, moved, t1, t2)) for p, e, scale, moved, t1, t2 in CONE_PINNING], cone=True)
        sys.exit()
    print_rows(rows + [(p, e, (scale, moved, t1, t2)) for p, e, scale, moved, t1, t2 in PINNING])
