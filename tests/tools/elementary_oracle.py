#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Products of elementary values of the angles the program stores, rounded
once to the nearest 80-bit value, from mpmath (Debian's python3-mpmath) at
300 digits, checked at 350: the oracle of numeric/elementary_product.h. It
shares no code with the program.

    tests/tools/elementary_oracle.py > tests/data/elementary_products.tsv

Each row: the angle, radicand and divisor as single bits, the powers of tan,
cos, π and the square root, the numerator and denominator, the factor's and
the result's 80-bit encodings, and what the row is.
"""
import struct
from fractions import Fraction

import mpmath

from photometry_oracle import DEGREE, PI, ext, extended_bits, single, single_bits


def single_of_bits(bits):
    return Fraction(struct.unpack("<f", struct.pack("<I", bits))[0])


def exact(angle, tan_power, cos_power, pi_power, radicand, root_power, divisor, numerator, denominator,
          factor, digits):
    with mpmath.workdps(digits):
        x = mpmath.mpf(angle.numerator) / angle.denominator
        value = mpmath.mpf(factor.numerator) / factor.denominator
        value *= mpmath.mpf(numerator) / denominator
        value /= mpmath.mpf(divisor.numerator) / divisor.denominator
        value *= mpmath.tan(x) ** tan_power * mpmath.cos(x) ** cos_power * mpmath.pi ** pi_power
        value *= mpmath.sqrt(mpmath.mpf(radicand.numerator) / radicand.denominator) ** root_power
        man, exp = value._mpf_[1:3]
        return ext(Fraction(man) * Fraction(2) ** exp)


def row(angle, tan_power, cos_power, pi_power, radicand, root_power, divisor, numerator, denominator, factor,
        what):
    results = [exact(angle, tan_power, cos_power, pi_power, radicand, root_power, divisor, numerator,
                     denominator, factor, digits) for digits in (300, 350)]
    assert results[0] == results[1], what
    print("\t".join([single_bits(angle), str(tan_power), str(cos_power), str(pi_power), single_bits(radicand),
                     str(root_power), single_bits(divisor), str(numerator), str(denominator),
                     extended_bits(factor), extended_bits(results[0]), what]))


def main():
    print("# angle\ttan\tcos\tpi\tradicand\troot\tdivisor\tnumerator\tdenominator\tfactor\tresult\twhat")
    one = Fraction(1)
    distances_sq = [single(single(Fraction(p * 5 + 10, 100)) ** 2) for p in (0, 4, 7, 8)] + \
        [single(Fraction(p * p)) for p in (1, 5, 9)]
    intensity = ext(Fraction("3093.97207805021"))
    flux = Fraction(5400)
    for position in range(7, 180):
        theta = single(ext(ext(position * PI) * DEGREE))
        x = theta / 2  # exact: halving a single
        d2 = distances_sq[position % len(distances_sq)]
        tag = f"position {position}"
        row(x, 1, 0, 0, d2, 1, one, 1, 1, Fraction(2), tag + ": 2 d tan")
        row(x, 2, 0, 1, one, 0, one, 1, 1, d2, tag + ": pi d2 tan2")
        row(x, 0, 3, 0, one, 0, d2, 1, 1, intensity, tag + ": I cos3 / d2")
        row(x, -2, 0, -1, one, 0, d2, 1, 1, flux, tag + ": flux / (pi d2 tan2)")
        if position % 4 == 0:
            row(x, 1, 0, 0, d2, 1, one, 1250, 381, Fraction(2), tag + ": 2 d tan in feet")
            row(x, 2, 0, 1, one, 0, one, 1562500, 145161, d2, tag + ": pi d2 tan2 in square feet")
            row(x, 0, 3, 0, one, 0, d2, 145161, 1562500, intensity, tag + ": I cos3 / d2 in foot-candles")
            row(x, -2, 0, -1, one, 0, d2, 145161, 1562500, flux, tag + ": mean in foot-candles")


if __name__ == "__main__":
    main()
