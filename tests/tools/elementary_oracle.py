#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Products of elementary values of the angles the program stores, rounded
once to the nearest 80-bit value, from mpmath (Debian's python3-mpmath) at
300 digits, checked at 350: the oracle of numeric/elementary_product.h. It
shares no code with the program.

    tests/tools/elementary_oracle.py > tests/data/elementary_products.tsv
    tests/tools/elementary_oracle.py --halfway > tests/data/elementary_halfways.tsv

With --halfway, the rows are products whose factor is chosen to put them
within about 2^-60 of their last place from a halfway point between two
80-bit values: the factor's significand is a denominator of a continued
fraction's approximation of twice the rest of the product, with an odd
numerator, so that no working precision short of some 200 bits decides them.

Each row: the angle, radicand and divisor as single bits, the powers of tan,
cos, 1 + cos, π and the square root, the numerator and denominator, the factor's and
the result's 80-bit encodings, and what the row is.
"""
import struct
import sys
from fractions import Fraction

import mpmath

from photometry_oracle import DEGREE, PI, ext, extended_bits, single, single_bits


def single_of_bits(bits):
    return Fraction(struct.unpack("<f", struct.pack("<I", bits))[0])


def exact_mpf(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor, numerator, denominator,
              factor=Fraction(1)):
    x = mpmath.mpf(angle.numerator) / angle.denominator
    value = mpmath.mpf(factor.numerator) / factor.denominator
    value *= mpmath.mpf(numerator) / denominator
    value /= mpmath.mpf(divisor.numerator) / divisor.denominator
    value *= mpmath.tan(x) ** tan_power * mpmath.cos(x) ** cos_power * mpmath.pi ** pi_power
    value *= (1 + mpmath.cos(x)) ** one_plus_cos_power
    value *= mpmath.sqrt(mpmath.mpf(radicand.numerator) / radicand.denominator) ** root_power
    return value


def exact(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor, numerator, denominator,
          factor, digits):
    with mpmath.workdps(digits):
        value = exact_mpf(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor,
                          numerator, denominator, factor)
        man, exp = value._mpf_[1:3]
        return ext(Fraction(man) * Fraction(2) ** exp)


def core(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor, numerator, denominator):
    """The product without its factor, as an exact fraction good to 600 bits."""
    with mpmath.workdps(300):
        value = exact_mpf(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor,
                          numerator, denominator)
        man, exp = value._mpf_[1:3]
        return Fraction(man) * Fraction(2) ** exp


def halfway_factor(c):
    """F in [2^63, 2^64), F c in one binade, F c nearest a halfway point of
    its binade's 64-bit grid: F the denominator of a convergent or
    semiconvergent p/F of 2m (c = m 2^e, 1 <= m < 2) with p odd."""
    e = 0
    while c / Fraction(2) ** e >= 2:
        e += 1
    while c / Fraction(2) ** e < 1:
        e -= 1
    m = c / Fraction(2) ** e
    beta = 2 * m
    low, high = 2 ** 63, (2 ** 64) / m
    best = None
    # Convergents h/k of beta, and the semiconvergents between them.
    h0, k0, h1, k1 = 1, 0, int(beta), 1
    x = beta - int(beta)
    while k1 < high:
        a = int(1 / x)
        x = 1 / x - a
        for t in sorted(set(range(1, min(a, 4096) + 1)) | {a}):
            h, k = h0 + t * h1, k0 + t * k1
            if low <= k < high and h % 2 == 1:
                gap = abs(k * beta - h)
                if best is None or gap < best[1]:
                    best = (k, gap)
        h0, k0, h1, k1 = h1, k1, h0 + a * h1, k0 + a * k1
    return best


def halfway_rows():
    one = Fraction(1)
    print("# angle\ttan\tcos\t1+cos\tpi\tradicand\troot\tdivisor\tnumerator\tdenominator\tfactor\tresult\twhat")
    d2 = single(single(Fraction(30, 100)) ** 2)
    kinds = [((1, 0, 0, 0, d2, 1, one, 1, 1), "2 d tan"), ((2, 0, 0, 1, one, 0, one, 1, 1), "pi d2 tan2"),
             ((0, 3, 0, 0, one, 0, d2, 1, 1), "I cos3 / d2"),
             ((-2, 0, 0, -1, one, 0, d2, 1, 1), "flux / (pi d2 tan2)"),
             ((0, 2, -1, 0, one, 0, d2, 2, 1), "2 I cos2 / (d2 (1 + cos))"),
             ((1, 0, 0, 0, d2, 1, one, 1250, 381), "2 d tan in feet"),
             ((0, 3, 0, 0, one, 0, d2, 145161, 1562500), "I cos3 / d2 in foot-candles")]
    for position in (7, 31, 50, 90, 123, 179):
        theta = single(ext(ext(position * PI) * DEGREE))
        x = theta / 2
        for powers, name in kinds:
            args = (x, *powers)
            found = halfway_factor(core(*args))
            if found is None:
                continue
            significand, gap = found
            # gap / 2 is the distance to the halfway point in units of the last place
            bits = -mpmath.log(mpmath.mpf(gap.numerator) / gap.denominator / 2, 2)
            row(*args, Fraction(significand, 2 ** 52),
                f"position {position}: {name}, 2^-{int(bits)} of a last place from halfway")


def row(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor, numerator,
        denominator, factor, what):
    results = [exact(angle, tan_power, cos_power, one_plus_cos_power, pi_power, radicand, root_power, divisor,
                     numerator, denominator, factor, digits) for digits in (300, 350)]
    assert results[0] == results[1], what
    print("\t".join([single_bits(angle), str(tan_power), str(cos_power), str(one_plus_cos_power), str(pi_power),
                      single_bits(radicand),
                     str(root_power), single_bits(divisor), str(numerator), str(denominator),
                     extended_bits(factor), extended_bits(results[0]), what]))


def main():
    print("# angle\ttan\tcos\t1+cos\tpi\tradicand\troot\tdivisor\tnumerator\tdenominator\tfactor\tresult\twhat")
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
        row(x, 1, 0, 0, 0, d2, 1, one, 1, 1, Fraction(2), tag + ": 2 d tan")
        row(x, 2, 0, 0, 1, one, 0, one, 1, 1, d2, tag + ": pi d2 tan2")
        row(x, 0, 3, 0, 0, one, 0, d2, 1, 1, intensity, tag + ": I cos3 / d2")
        row(x, -2, 0, 0, -1, one, 0, d2, 1, 1, flux, tag + ": flux / (pi d2 tan2)")
        row(x, 0, 2, -1, 0, one, 0, d2, 2, 1, intensity, tag + ": mean, 2 I cos2 / (d2 (1 + cos))")
        if position % 4 == 0:
            row(x, 1, 0, 0, 0, d2, 1, one, 1250, 381, Fraction(2), tag + ": 2 d tan in feet")
            row(x, 2, 0, 0, 1, one, 0, one, 1562500, 145161, d2, tag + ": pi d2 tan2 in square feet")
            row(x, 0, 3, 0, 0, one, 0, d2, 145161, 1562500, intensity, tag + ": I cos3 / d2 in foot-candles")
            row(x, -2, 0, 0, -1, one, 0, d2, 145161, 1562500, flux, tag + ": flux / (pi d2 tan2) in foot-candles")
            row(x, 0, 2, -1, 0, one, 0, d2, 290322, 1562500, intensity, tag + ": mean in foot-candles")


if __name__ == "__main__":
    halfway_rows() if sys.argv[1:] == ["--halfway"] else main()
