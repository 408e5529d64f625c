#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Products of two normal singles that lie just below a power of ten.

A flux is the exact product of the power and the efficacy, two singles: a
48-bit integer N = A * B (A and B 24-bit significands) times a power of two.
Below 10^k the nearest such integer is the floor of 10^k / 2^s; it is a
product only if it has a divisor between 2^23 and 2^24 whose cofactor is in
that range too. Those within 6e-16 (relative) of 10^k, where the 15-digit
text may carry into the next decade, are printed with their factors, for
the test of the flux field at a decade's edge.

    tests/tools/decade_products.py
"""
import math
import random
from fractions import Fraction


def is_prime(n):
    if n < 2:
        return False
    small = [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37]
    for p in small:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in small:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def factors(n, found=None):
    """n's prime factors with their powers, by Pollard's rho."""
    found = {} if found is None else found
    if n == 1:
        return found
    if is_prime(n):
        found[n] = found.get(n, 0) + 1
        return found
    d = n
    while d == n:
        if n % 2 == 0:
            d = 2
            break
        c, x = random.randrange(1, n), random.randrange(2, n)
        y, d = x, 1
        while d == 1:
            x = (x * x + c) % n
            y = (y * y + c) % n
            y = (y * y + c) % n
            d = math.gcd(abs(x - y), n)
    factors(d, found)
    factors(n // d, found)
    return found


def significand_pairs(n):
    divisors = [1]
    for p, e in factors(n).items():
        divisors = [d * p ** i for d in divisors for i in range(e + 1)]
    return sorted((d, n // d) for d in divisors if 2 ** 23 <= d < 2 ** 24 and 2 ** 23 <= n // d < 2 ** 24)


def main():
    # 10^k from the smallest to the largest product of two normal singles.
    for k in range(-75, 77):
        power = Fraction(10) ** k
        for bits in (46, 47):  # N in [2^46, 2^47) or [2^47, 2^48)
            shift = math.floor(math.log2(power)) - bits
            scaled = power / Fraction(2) ** shift
            if not 2 ** bits <= scaled < 2 ** (bits + 1):
                continue
            n = math.ceil(scaled) - 1
            gap = (scaled - n) / scaled
            if gap < Fraction(6, 10 ** 16):
                for a, b in significand_pairs(n):
                    print(f"1E{k}: {a} * {b} * 2^{shift}, {float(gap):.3g} below")
                    break


main()
