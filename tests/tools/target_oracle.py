#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The answers backwards, worked out in exact rationals on the calculator's
independent model (photometry_oracle.py): the power that brings a result
field nearest a wanted figure, and the slider position whose solid angle or
surface is nearest a typed one. It shares no code with the program.

    tests/tools/target_oracle.py --powers > tests/data/power_targets.tsv
    tests/tools/target_oracle.py --positions > tests/data/position_targets.tsv
    tests/tools/target_oracle.py --plane-powers > tests/data/plane_power_targets.tsv
"""
import math
import struct
import sys
from fractions import Fraction

import mpmath

from photometry_oracle import (CENTI, DEGREE, DIVISOR, PI, cone_solid_angle, double, ext, float_to_str,
                               recalculate, round_binary, single, str_to_float)

FLT_MAX = Fraction(struct.unpack("<f", struct.pack("<I", 0x7F7FFFFF))[0])
OVERFLOW = FLT_MAX + Fraction(2) ** 103  # FLT_MAX plus half its unit
LEAST = Fraction(2) ** -149


def single_steps(x, steps):
    """The single `steps` units from x; past the largest, None (infinity)."""
    bits = struct.unpack("<I", struct.pack("<f", float(x)))[0] + steps
    value = struct.unpack("<f", struct.pack("<I", bits))[0]
    return Fraction(value) if math.isfinite(value) else None


def beam(one_metre, cone, t1, t2):
    """The stored angle, its solid angle and the squared distance, as a move of
    the distance slider stores them."""
    angle = single(ext(ext(t1 * PI) * DEGREE))
    omega = cone_solid_angle(angle) if cone else ext(2 * angle)
    step, offset = (Fraction(1), Fraction(1)) if one_metre else (single(double("0.05")), single(double("0.1")))
    distance = single(ext(ext(t2 * step) + offset))
    return angle, omega, single(ext(distance * distance))


def field_value(figure):
    return str_to_float(float_to_str(figure))


def result_for(power, efficacy, angle, omega, distance_sq, cone, field):
    flux = field_value(ext(power * efficacy))
    if field == "Edit7":
        return flux
    intensity = field_value(ext(flux / omega) if cone else ext(ext(flux * CENTI) / ext(DIVISOR * angle)))
    if field == "Edit8":
        return intensity
    return field_value(ext(intensity / distance_sq))


def decimal_text(digits, exponent):
    """Significant digits (a string) whose first has the decimal exponent given,
    in the program's general format with a comma."""
    digits = digits.rstrip("0") or "0"
    if -5 <= exponent <= 14:
        if exponent < 0:
            return "0," + "0" * (-exponent - 1) + digits
        integer = (digits + "0" * (exponent + 1))[: exponent + 1]
        fraction = digits[exponent + 1:]
        return integer + ("," + fraction if fraction else "")
    return digits[0] + ("," + digits[1:] if len(digits) > 1 else "") + "E" + str(exponent)


def shortest_text(x):
    """The shortest text that reads back, stored as a single, as the single x > 0;
    of two as short, the nearer."""
    k = 0
    while Fraction(10) ** k > x:
        k -= 1
    while Fraction(10) ** (k + 1) <= x:
        k += 1
    for n in range(1, 40):
        unit = Fraction(10) ** (k - n + 1)
        low = x // unit
        found = []
        for q in (low, low + 1):
            digits, exponent = str(q), k
            if len(digits) > n:  # 99...9 + 1
                exponent += 1
            text = decimal_text(digits, exponent)
            if single(str_to_float(text)) == x:
                found.append((abs(q * unit - x), q % 2, text))
        if found:
            return min(found)[2]
    raise AssertionError(x)


def solve_power(one_metre, cone, t1, t2, efficacy_text, field, wanted_text):
    """The power text, or 'refused' with the reason."""
    wanted = str_to_float(wanted_text)
    efficacy = single(str_to_float(efficacy_text))
    if wanted <= 0:
        return "refused:target"
    if efficacy <= 0:
        return "refused:efficacy"
    angle, omega, distance_sq = beam(one_metre, cone, t1, t2)
    exact = wanted / efficacy
    if field != "Edit7":
        exact *= omega if cone else DIVISOR * angle / CENTI
    if field == "Edit9":
        exact *= distance_sq
    if exact >= OVERFLOW:
        return "refused:power"
    nearest = round_binary(exact, 24, -126)
    if nearest == 0:
        return "refused:power"
    best = None
    for power in (single_steps(nearest, -1), nearest, single_steps(nearest, 1)):
        if power is None or not 0 < power <= FLT_MAX:
            continue
        distance = abs(result_for(power, efficacy, angle, omega, distance_sq, cone, field) - wanted)
        if best is None or distance < best[0]:
            best = (distance, power)
    return shortest_text(best[1])


# Scale, model, TrackBar1, TrackBar2, efficacy, field, wanted figure.
POWER_CASES = [
    ("fine", "model", 50, 4, "90", "Edit9", "500"),
    ("fine", "model", 50, 4, "90", "Edit7", "5400"),
    ("fine", "model", 50, 4, "90", "Edit8", "3093,97207805021"),
    ("fine", "cone", 50, 4, "90", "Edit9", "500"),
    ("one-metre", "model", 90, 2, "90", "Edit9", "500"),
    ("one-metre", "cone", 120, 8, "26,666666", "Edit9", "0,75"),
    ("fine", "model", 7, 0, "683", "Edit9", "1E-30"),
    ("fine", "cone", 7, 0, "683", "Edit9", "1E-30"),
    ("fine", "cone", 7, 8, "12,3456789012345", "Edit8", "2500"),
    ("fine", "cone", 180, 8, "12,3456789012345", "Edit8", "2500"),
    ("one-metre", "cone", 180, 0, "0,000321", "Edit9", "123456789"),
    ("fine", "model", 180, 7, "26,666666", "Edit8", "1,5"),
    ("fine", "model", 33, 5, "93,7777777777", "Edit9", "987654,321"),
    ("one-metre", "model", 151, 6, "3,14159265358979", "Edit7", "0,1"),
    # Tiny and huge: a subnormal power, and the largest powers a single holds.
    ("fine", "model", 60, 3, "683", "Edit7", "1E-42"),
    ("fine", "model", 60, 3, "1", "Edit7", "3,4E38"),
    # The flux of the largest single power as its field shows it: that power
    # itself, above which lies infinity.
    ("fine", "model", 60, 3, "1", "Edit7", "3,40282346638529E38"),
    ("one-metre", "cone", 10, 8, "0,5", "Edit9", "1E36"),
    # An exact tie between the fields of two singles, 2^30 + 128 and 2^30 + 256
    # (the latter the even one), and figures a unit on either side of it.
    ("fine", "model", 50, 4, "1", "Edit7", "1073742016"),
    ("fine", "model", 50, 4, "1", "Edit7", "1073742015"),
    ("fine", "model", 50, 4, "1", "Edit7", "1073742017"),
    # Halfway between two singles' powers, where the fields' roundings decide.
    ("fine", "model", 50, 4, "1", "Edit7", "1,000000059604644775390625"),
    ("fine", "model", 50, 4, "1", "Edit7", "1,00000005960464"),
    # Refused: beyond the single range either way, and bad figures.
    ("fine", "model", 50, 4, "1", "Edit7", "1E39"),
    ("fine", "cone", 7, 0, "0,001", "Edit9", "1E40"),
    ("fine", "model", 50, 4, "683", "Edit9", "1E-60"),
    ("fine", "model", 50, 4, "90", "Edit9", "0"),
    ("fine", "model", 50, 4, "90", "Edit8", "-3"),
    ("fine", "model", 50, 4, "0", "Edit9", "500"),
    ("fine", "model", 50, 4, "-90", "Edit7", "500"),
]


def powers():
    print("scale\tmodel\tTrackBar1\tTrackBar2\tEdit6\tfield\twanted\tEdit5\tEdit7\tEdit8\tEdit9")
    for scale, model, t1, t2, efficacy, field, wanted in POWER_CASES:
        one_metre, cone = scale == "one-metre", model == "cone"
        power = solve_power(one_metre, cone, t1, t2, efficacy, field, wanted)
        if power.startswith("refused"):
            results = ["-", "-", "-"]
        else:
            f = recalculate("distance", one_metre, t1, t2, power, efficacy, cone)
            results = [f["Edit7"], f["Edit8"], f["Edit9"]]
        print("\t".join([scale, model, str(t1), str(t2), efficacy, field, wanted, power] + results))


def nearest_position(low, high, wanted, figure):
    best = None
    for position in range(low, high + 1):
        distance = abs(field_value(figure(position)) - wanted)
        if best is None or distance < best[0]:
            best = (distance, position)
    return best[1]


# Scale, model, TrackBar1, TrackBar2, field, typed figure.
POSITION_CASES = [
    ("fine", "model", 30, 8, "Edit2", "1"),              # between two positions
    ("fine", "model", 30, 8, "Edit2", "1,74532926082611"),  # exactly on 50°
    ("fine", "model", 30, 8, "Edit2", "0,01"),           # below the first
    ("fine", "model", 30, 8, "Edit2", "100"),            # beyond the last
    ("fine", "cone", 30, 8, "Edit2", "1"),
    ("fine", "cone", 30, 8, "Edit2", "0,0117207590956239"),
    ("one-metre", "cone", 30, 8, "Edit2", "6,2"),
    ("fine", "cone", 30, 8, "Edit2", "12"),
    ("fine", "model", 50, 8, "Edit3", "0,1"),
    ("fine", "model", 50, 8, "Edit3", "0,157079639716134"),
    ("fine", "model", 50, 8, "Edit3", "0,001"),
    ("one-metre", "model", 50, 0, "Edit3", "20"),
    ("one-metre", "model", 50, 0, "Edit3", "1000"),
    ("one-metre", "cone", 120, 3, "Edit3", "33,3"),
    ("fine", "cone", 7, 3, "Edit3", "0,003"),
    ("fine", "model", 30, 8, "Edit2", "-1"),
    ("fine", "cone", 30, 8, "Edit3", "0"),
]


def positions():
    print("scale\tmodel\tTrackBar1\tTrackBar2\tfield\ttyped\tposition\tbeyond")
    for scale, model, t1, t2, field, typed in POSITION_CASES:
        one_metre, cone = scale == "one-metre", model == "cone"
        wanted = str_to_float(typed)
        if wanted <= 0:
            print("\t".join([scale, model, str(t1), str(t2), field, typed, "refused", "-"]))
            continue
        if field == "Edit2":
            low, high = 7, 180
            figure = lambda p: beam(one_metre, cone, p, t2)[1]
        else:
            low, high = 0, 8

            def figure(p):
                angle, omega, distance_sq = beam(one_metre, cone, t1, p)
                return ext(omega * distance_sq) if cone else ext(ext(2 * distance_sq) * angle)
        position = nearest_position(low, high, wanted, figure)
        beyond = wanted < field_value(figure(low)) or wanted > field_value(figure(high))
        print("\t".join([scale, model, str(t1), str(t2), field, typed, str(position),
                         "beyond" if beyond else "within"]))


def nearest_of_real(value):
    """The 80-bit value nearest an mpmath real, settled at 60 and 90 digits."""
    found = []
    for digits in (60, 90):
        with mpmath.workdps(digits):
            man, exp = (+value())._mpf_[1:3]
            found.append(ext(Fraction(man) * Fraction(2) ** exp))
    assert found[0] == found[1]
    return found[0]


def plane_power(one_metre, cone, t1, t2, efficacy_text, kind, factor_text, hours_text, aim_text, imperial,
                wanted_text):
    """The power for a wanted PPFD or DLI at the centre, or illuminance at
    the aimed point, of the lit plane (the intensity read back from its
    field, the stored squared distance), or 'refused'."""
    wanted = str_to_float(wanted_text)
    efficacy = single(str_to_float(efficacy_text))
    if wanted <= 0 or efficacy <= 0:
        return "refused"
    angle, omega, distance_sq = beam(one_metre, cone, t1, t2)
    k = Fraction(factor_text.replace(",", "."))
    hours = Fraction(hours_text.replace(",", "."))
    aim = Fraction(aim_text.replace(",", "."))
    per_lux = Fraction(145161, 1562500) if imperial else Fraction(1)
    per_watt = (omega if cone else DIVISOR * angle / CENTI) / efficacy  # W per cd

    def cos_aim():
        return mpmath.cos(mpmath.mpf(aim.numerator) / aim.denominator * mpmath.pi / 180)

    if kind == "aim":
        def exact():
            return mpmath.mpf(wanted.numerator) / wanted.denominator * mp_of(distance_sq / per_lux * per_watt) / cos_aim()
        nearest = round_binary(nearest_of_real(exact), 24, -126)

        def figure(intensity):
            return nearest_of_real(lambda: mp_of(intensity * per_lux / distance_sq) * cos_aim())
    else:
        per_cd = k / distance_sq * (hours * 3600 / 10 ** 6 if kind == "dli" else 1)
        nearest = round_binary(wanted / per_cd * per_watt, 24, -126)

        def figure(intensity):
            return ext(intensity * per_cd)
    if nearest == 0 or nearest > FLT_MAX:
        return "refused"
    best = None
    for power in (single_steps(nearest, -1), nearest, single_steps(nearest, 1)):
        if power is None or not 0 < power <= FLT_MAX:
            continue
        intensity = result_for(power, efficacy, angle, omega, distance_sq, cone, "Edit8")
        distance = abs(field_value(figure(intensity)) - wanted)
        if best is None or distance < best[0]:
            best = (distance, power)
    return shortest_text(best[1])


def mp_of(fraction):
    return mpmath.mpf(fraction.numerator) / fraction.denominator


# Scale, model, TrackBar1, TrackBar2, efficacy, target, factor, hours, aim, units, wanted.
PLANE_POWER_CASES = [
    ("fine", "model", 50, 8, "90", "ppfd", "0,0185", "16", "0", "metric", "400"),
    ("fine", "cone", 50, 8, "90", "ppfd", "0,0122", "16", "0", "metric", "400"),
    ("one-metre", "cone", 30, 0, "26,666666", "ppfd", "0,021", "18", "0", "metric", "650,5"),
    ("fine", "cone", 120, 4, "120", "dli", "0,0141", "16", "0", "metric", "17"),
    ("one-metre", "model", 90, 2, "150", "dli", "0,017", "12,5", "0", "metric", "30"),
    ("fine", "cone", 7, 0, "683", "ppfd", "0,0154", "16", "0", "metric", "1E-30"),
    ("one-metre", "cone", 35, 5, "90", "aim", "0,0185", "16", "35", "metric", "200"),
    ("one-metre", "model", 35, 5, "90", "aim", "0,0185", "16", "35", "imperial", "20"),
    ("fine", "cone", 60, 8, "60", "aim", "0,0185", "16", "89", "metric", "3"),
    ("fine", "cone", 180, 8, "60", "aim", "0,0185", "16", "12,5", "metric", "1000"),
    ("fine", "cone", 50, 8, "90", "ppfd", "0,0185", "16", "0", "metric", "1E40"),
    ("fine", "cone", 50, 8, "90", "ppfd", "0,0185", "16", "0", "metric", "0"),
    ("fine", "cone", 50, 8, "0", "aim", "0,0185", "16", "35", "metric", "5"),
]


def plane_powers():
    print("scale\tmodel\tTrackBar1\tTrackBar2\tEdit6\ttarget\tfactor\thours\taim\tunits\twanted\tEdit5")
    for case in PLANE_POWER_CASES:
        scale, model, t1, t2, efficacy, kind, factor, hours, aim, units, wanted = case
        power = plane_power(scale == "one-metre", model == "cone", t1, t2, efficacy, kind, factor, hours, aim,
                            units == "imperial", wanted)
        print("\t".join([scale, model, str(t1), str(t2), efficacy, kind, factor, hours, aim, units, wanted, power]))


if __name__ == "__main__":
    if sys.argv[1:] == ["--plane-powers"]:
        sys.exit(plane_powers())
    if sys.argv[1:] == ["--powers"]:
        sys.exit(powers())
    if sys.argv[1:] == ["--positions"]:
        sys.exit(positions())
    sys.exit(__doc__)
