#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The aimed lamp's spot and the grower's figures, worked out apart from the
program, from the geometry itself: a lamp above the foot of the plane, its
beam's axis tilted by α towards +x, d along the axis to the aimed point; a
point of the plane is lit when the angle between the axis and the ray to it
is at most θ/2. The edges are found by bisection along the aim, the width
by the widest cut across it, the area by integrating the cuts, each
illuminance as I·h/r³ (the ray's inverse square and its incidence); mpmath
at 60 and 90 digits, the nearest 80-bit value required to be the same.

    tests/tools/aim_oracle.py > tests/data/aim_figures.tsv

Rows: "aim", θ's and d²'s single bits, I (with a point), the units, α as
typed (with a comma),
then the ten figures; "plants", the same inputs, the factor and the hours,
then the eight figures. Each figure is its text (FloatToStr, comma) and its
exact 80-bit value as M p E (M·2^E), or ∞ / -∞ and "inf" / "-inf", or "—".
"""
import struct
from fractions import Fraction

import mpmath

from photometry_oracle import ext, float_to_str

FOOT = Fraction(3048, 10000)


def single(x):
    bits = struct.unpack("<I", struct.pack("<f", float(x)))[0]
    return Fraction(struct.unpack("<f", struct.pack("<I", bits))[0]), f"{bits:08x}"


def mp(f):
    return mpmath.mpf(f.numerator) / f.denominator


def nearest(x):
    """The 80-bit value nearest an mpf."""
    if x == 0:
        return Fraction(0)
    man, exp = x._mpf_[1:3]
    return ext((-1 if x < 0 else 1) * Fraction(man) * Fraction(2) ** exp)


def bisect(f, inside, outside, steps=400):
    """The boundary between a point where f > 0 and one where f < 0."""
    for _ in range(steps):
        middle = (inside + outside) / 2
        if f(middle) > 0:
            inside = middle
        else:
            outside = middle
    return (inside + outside) / 2


def golden_maximum(f, a, b, steps=300):
    r = (mpmath.sqrt(5) - 1) / 2
    c, d = b - r * (b - a), a + r * (b - a)
    for _ in range(steps):
        if f(c) > f(d):
            b, d = d, c
            c = b - r * (b - a)
        else:
            a, c = c, d
            d = a + r * (b - a)
    return f((a + b) / 2)


def aimed(theta, d2, intensity, alpha, imperial):
    """The ten figures at the working precision, None at the horizon."""
    beta = mp(theta) / 2
    a = mp(alpha) * mpmath.pi / 180
    axis = (mpmath.sin(a), -mpmath.cos(a))  # (x, z) of the beam's axis
    d = mpmath.sqrt(mp(d2))
    h = -d * axis[1]  # the lamp's height: d along the axis reaches z = 0
    aim_x = d * axis[0]
    cb = mpmath.cos(beta)

    def inside(x, y=0):  # > 0 within the cone, < 0 outside
        r = mpmath.sqrt(x * x + y * y + h * h)
        return (x * axis[0] + (-h) * axis[1]) / r - cb

    def edge(direction):
        far = aim_x + direction
        while inside(far) > 0:
            far = aim_x + 2 * (far - aim_x)
            if abs(far) > mpmath.mpf(10) ** 40:
                return None
        return bisect(inside, aim_x, far)

    def lit(x):
        r = mpmath.sqrt(x * x + h * h)
        return mp(intensity) * h / r ** 3

    near, far = edge(-1), edge(1)
    length_unit = 1 / mp(FOOT) if imperial else mpmath.mpf(1)
    lux = mp(FOOT) ** 2 if imperial else mpmath.mpf(1)
    out = [h * length_unit, aim_x * length_unit, lit(aim_x) * lux]
    out += [None, 0] if near is None else [near * length_unit, lit(near) * lux]
    if far is None:
        return out + [None, 0, None, None, None]
    out += [far * length_unit, lit(far) * lux, (far - near) * length_unit]

    def half_width(x):
        if inside(x) <= 0:
            return mpmath.mpf(0)
        outside = mpmath.mpf(1)
        while inside(x, outside) > 0:
            outside *= 2
        return bisect(lambda y: inside(x, y), mpmath.mpf(0), outside, steps=200)

    def cut(x):  # the squared half width from the cone's own equation
        return (x * axis[0] + h * (-axis[1])) ** 2 / cb ** 2 - x * x - h * h

    widest = mpmath.sqrt(golden_maximum(cut, near, far))
    assert abs(widest - half_width((near + far) / 2)) <= widest  # the cut agrees with the angle test
    area = mpmath.quad(lambda x: 2 * mpmath.sqrt(max(cut(x), 0)), [near, far])
    return out + [2 * widest * length_unit, area * length_unit ** 2]


def plants(theta, d2, intensity, alpha, factor, hours):
    """PPFD and DLI at the centre, the edge, the mean and the aimed point."""
    beta = mp(theta) / 2
    e_centre = mp(intensity) / mp(d2)
    whole = beta > mpmath.pi / 2
    e_edge = 0 if whole else e_centre * mpmath.cos(beta) ** 3
    # the flux in the cone over the spot's area
    e_mean = None if whole else mp(intensity) * 2 * mpmath.pi * (1 - mpmath.cos(beta)) / (
        mpmath.pi * mp(d2) * mpmath.tan(beta) ** 2)
    e_aim = None if alpha == 0 else mp(intensity) * mpmath.cos(mp(alpha) * mpmath.pi / 180) / mp(d2)
    ppfd = [None if e is None else e * mp(factor) for e in (e_centre, e_edge, e_mean)]
    dli = [None if p is None else p * mp(hours) * 3600 / 10 ** 6 for p in ppfd]
    p_aim = None if e_aim is None else e_aim * mp(factor)
    return ppfd + dli + [p_aim, None if p_aim is None else p_aim * mp(hours) * 3600 / 10 ** 6]


def settled(compute, *args):
    found = []
    for digits in (60, 90):
        with mpmath.workdps(digits):
            found.append([None if v is None else nearest(mpmath.mpf(v)) for v in compute(*args)])
    assert found[0] == found[1], (args, found)
    return found[0]


def shown(value, infinite="∞"):
    if value is None:
        return f"{infinite}\t{'-inf' if infinite.startswith('-') else 'inf'}"
    exponent = 0
    m = value
    while m.denominator != 1:
        m *= 2
        exponent -= 1
    while m != 0 and m.numerator % 2 == 0:
        m /= 2
        exponent += 1
    return f"{float_to_str(value)}\t{m.numerator}p{exponent}"


AIMS = ["0.5", "10", "35", "45.5", "60", "80", "89"]
STATES = [(7, "2.5", "1234.5678"), (15, "6", "800"), (30, "0.5", "97.5"), (50, "6", "22099.8005035923"),
          (90, "2.5", "312.25"), (120, "1", "10"), (178, "3", "50"), (180, "2", "10")]


def near_horizon(degrees):
    """Aims a millionth of a degree either side of α + θ/2 = 90°."""
    theta, _ = single(mpmath.mpf(degrees) * mpmath.pi / 180)
    with mpmath.workdps(30):
        critical = 90 - mp(theta) * 90 / mpmath.pi
    base = Fraction(int(critical * 10 ** 6), 10 ** 6)
    return [str(float(x)) if x.denominator == 1 else f"{x.numerator / x.denominator:.6f}"
            for x in (base - Fraction(1, 10 ** 6), base + Fraction(2, 10 ** 6)) if 0 < x <= 89]


def comma(typed):
    """A typed number as the French form writes it."""
    return typed.replace(".", ",")


def main():
    print("# aim\tθ\td²\tI\tunits\tα\t(text value) × height, aim offset, aim lux, near offset, near lux, "
          "far offset, far lux, length, width, area")
    for n, (degrees, distance, typed) in enumerate(STATES):
        theta, theta_bits = single(mpmath.mpf(degrees) * mpmath.pi / 180)
        d2, d2_bits = single(Fraction(distance) ** 2)
        intensity = ext(Fraction(typed))
        for k, alpha_text in enumerate(AIMS + near_horizon(degrees)):
            units = "imperial" if (n + k) % 3 == 0 else "metric"
            figures = settled(aimed, theta, d2, intensity, Fraction(alpha_text), units == "imperial")
            texts = [shown(v, "-∞" if i == 3 else "∞") for i, v in enumerate(figures)]
            print("\t".join(["aim", theta_bits, d2_bits, typed, units, comma(alpha_text)] + texts))
    print("# plants\tθ\td²\tI\tα\tfactor\thours\t(text value) × PPFD centre, edge, mean, DLI centre, edge, mean, "
          "PPFD aim, DLI aim")
    sources = ["0.0185", "0.0135", "0.0122", "0.0141", "0.0154", "0.0170", "0.021"]
    hours = ["16", "0.5", "24", "12.25", "18"]
    for n, (degrees, distance, typed) in enumerate(STATES):
        theta, theta_bits = single(mpmath.mpf(degrees) * mpmath.pi / 180)
        d2, d2_bits = single(Fraction(distance) ** 2)
        intensity = ext(Fraction(typed))
        for k, factor in enumerate(sources):
            alpha = "0" if k % 2 == 0 else AIMS[(n + k) % len(AIMS)]
            h = hours[(n + k) % len(hours)]
            figures = settled(plants, theta, d2, intensity, Fraction(alpha), Fraction(factor), Fraction(h))
            texts = []
            for i, v in enumerate(figures):
                if v is None and i >= 6:
                    texts.append("\t")
                elif v is None:
                    texts.append("—\t—")
                else:
                    texts.append(shown(v))
            print("\t".join(["plants", theta_bits, d2_bits, typed, comma(alpha), comma(factor), comma(h)] + texts))


if __name__ == "__main__":
    main()
