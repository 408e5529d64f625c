#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""The lit plane's figures of every slider state, worked out apart from the
program: the exact real figure from the calculator's independent model
(photometry_oracle.py) and mpmath (Debian's python3-mpmath) at 60 digits,
checked at 80, then the nearest 80-bit value, then the program's text.

    tests/tools/plane_oracle.py > tests/data/plane_figures.tsv

Each row: scale, model, units, TrackBar1, TrackBar2, the power and efficacy
texts, then the distance, diameter, spot area, centre, edge and mean
illuminance texts, as the view shows them after a move of the distance
slider; and, last, the distance for a wanted illuminance of 500.
"""
import functools
from fractions import Fraction

import mpmath

from photometry_oracle import DEGREE, PI, ext, float_to_str, recalculate, single, str_to_float

FOOT = Fraction(3048, 10000)


@functools.lru_cache(maxsize=None)
def half_angle_values(position, digits):
    theta = single(ext(ext(position * PI) * DEGREE))
    with mpmath.workdps(digits):
        x = mpmath.mpf(theta.numerator) / theta.denominator / 2
        return theta, mpmath.tan(x), mpmath.cos(x), +mpmath.pi


def nearest(value):
    man, exp = value._mpf_[1:3]
    return ext(Fraction(man) * Fraction(2) ** exp)


def mp(fraction):
    return mpmath.mpf(fraction.numerator) / fraction.denominator


def figures(position, distance_sq, centimetres, intensity, imperial, digits):
    theta, tan, cos, pi = half_angle_values(position, digits)
    with mpmath.workdps(digits):
        length = 1 / mp(FOOT) if imperial else mpmath.mpf(1)
        illuminance = mp(FOOT) ** 2 if imperial else mpmath.mpf(1)
        d2 = mp(distance_sq)
        out = [ext(Fraction(centimetres, 100) / (FOOT if imperial else 1))]
        whole_plane = mp(theta) > mpmath.pi
        centre = mp(intensity) / d2 * illuminance
        out.append(None if whole_plane else nearest(2 * mpmath.sqrt(d2) * tan * length))
        area = pi * d2 * tan ** 2
        out.append(None if whole_plane else nearest(area * length ** 2))
        out.append(nearest(centre))
        out.append(Fraction(0) if whole_plane else nearest(centre * cos ** 3))
        # The flux a lamp of uniform intensity I sends into the cone, over the spot.
        cone_flux = mp(intensity) * 2 * pi * (1 - cos)
        out.append(None if whole_plane else nearest(cone_flux / area * illuminance))
        wanted = nearest(mpmath.sqrt(mp(intensity) / 500)) if intensity > 0 else None
        return out, wanted


def texts(values, whole):
    shown = [float_to_str(v) if v is not None else None for v in values]
    if whole:
        shown[1], shown[2], shown[5] = "∞", "∞", "—"
    return shown


def main():
    print("# scale\tmodel\tunits\tTrackBar1\tTrackBar2\tEdit5\tEdit6\tdistance\tdiameter\tarea\tcentre\tedge\tmean"
          "\twanted 500")
    for scale in ("fine", "one-metre"):
        step, offset = (Fraction(1), Fraction(1)) if scale == "one-metre" else (single(Fraction(5, 100)), single(Fraction(1, 10)))
        for model in ("model", "cone"):
            for position in range(7, 181):
                for t2 in range(9):
                    power, efficacy = ("60", "90") if (position + t2) % 3 else ("0,3", "26,666666")
                    fields = recalculate("distance", scale == "one-metre", position, t2, power, efficacy,
                                         model == "cone")
                    intensity = str_to_float(fields["Edit8"])
                    distance = single(ext(ext(t2 * step) + offset))
                    distance_sq = single(ext(distance * distance))
                    centimetres = int(fields["Edit4"])
                    for units in ("metric", "imperial") if position % 2 == 0 or t2 == 4 else ("metric",):
                        imperial = units == "imperial"
                        a, wanted_a = figures(position, distance_sq, centimetres, intensity, imperial, 60)
                        b, wanted_b = figures(position, distance_sq, centimetres, intensity, imperial, 80)
                        assert a == b and wanted_a == wanted_b, (position, t2)
                        shown = texts(a, a[1] is None)
                        print("\t".join([scale, model, units, str(position), str(t2), power, efficacy] + shown +
                                         [float_to_str(wanted_a) if wanted_a is not None else "-"]))


if __name__ == "__main__":
    main()
