#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""A measured luminaire's figures, worked out apart from the program: the
files read by readers of this script's own (from the published layouts), the
distribution completed by its symmetry, each figure's exact real value with
Fractions and mpmath (Debian's python3-mpmath) at 60 digits, checked at 90,
then the nearest 80-bit value, then the program's text.

    tests/tools/luminaire_oracle.py FILE... > tests/data/luminaire_figures.tsv

Each row: the file's name, the figure's key, its text with a comma and with
a point ("—" where it is not defined). Then, for the plane 2,5 below, the
keys plane_below, width_beam_c0, width_beam_c90, width_field_c0,
width_field_c90 and a row "row C γ" for each of the file's γ below 90° in
the planes C0, C90, C180, C270 with the offset and the illuminance. Then,
for a few states of the form's cone (its opening angle θ and squared
distance d² as singles, in hexadecimal bits, its intensity I as typed), the
file beside the cone: keys "beside θ d² I UNITS FIGURE" for the file's
illuminance under it and at the cone's edge (the mean over C of I(C, θ/2)
times cos³(θ/2) / d²), and those two over the cone's own (I and I cos³(θ/2)
/ d²).
"""
import os
import re
import struct
import sys
from fractions import Fraction

import mpmath

sys.path.insert(0, os.path.dirname(__file__))
from photometry_oracle import ext, float_to_str  # noqa: E402

HEIGHT = Fraction(5, 2)


def text_of(raw):
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("latin-1")


def lines_of(raw):
    raw = raw.split(b"\x1a")[0]
    return [line.rstrip(b"\r") for line in raw.split(b"\n")]


class Luminaire:
    """The file's numbers as Fractions: gammas, cs, planes [c][γ] (the
    listed ones), symmetry, factor (cd per value), lamp flux, watts."""


def read_ies(raw):
    lines = lines_of(raw)
    at = next(i for i, line in enumerate(lines) if line.strip().upper().startswith(b"TILT"))
    tilt = lines[at].split(b"=", 1)[1].strip().upper()
    words = [w for line in lines[at + 1:] for w in re.split(rb"[\s,]+", line) if w]
    numbers = iter(words)
    take = lambda: Fraction(next(numbers).decode())  # noqa: E731
    factor = Fraction(1)
    if tilt == b"INCLUDE":
        take()
        n = int(take())
        angles = [take() for _ in range(n)]
        factors = [take() for _ in range(n)]
        if 0 < angles[0] or angles[-1] < 0:
            factor = factors[0] if 0 < angles[0] else factors[-1]
        else:
            for a, b, fa, fb in zip(angles, angles[1:], factors, factors[1:]):
                if a <= 0 <= b:
                    factor = fa + (fb - fa) * (0 - a) / (b - a)
                    break
            else:
                factor = factors[angles.index(0)]
    lamps, lumens, multiplier = take(), take(), take()
    nv, nh = int(take()), int(take())
    take(); take(); take(); take(); take()  # type, units, width, length, height
    ballast = take()
    take()
    watts = take()
    lum = Luminaire()
    lum.gammas = [take() for _ in range(nv)]
    lum.cs = [take() for _ in range(nh)]
    lum.planes = [[max(take(), 0) for _ in range(nv)] for _ in range(nh)]
    first, last = lum.cs[0], lum.cs[-1]
    lum.symmetry = ("rotational" if last == 0 else "quadrant" if last == 90 else "half0" if last == 180 else "none") \
        if first == 0 else "half90"
    lum.factor = multiplier * ballast * factor
    lum.lamp_flux = lamps * lumens if lumens > 0 else None
    lum.watts = watts
    return lum


def read_ldt(raw):
    lines = lines_of(raw)
    item = lambda n: lines[n - 1].decode("latin-1").strip()  # noqa: E731
    number = lambda n: Fraction(item(n))  # noqa: E731
    isym, mc, ng = int(item(3)), int(item(4)), int(item(6))
    sets = int(item(26))
    lamps, flux, watts = int(item(27)), number(29), number(32)
    at = 26 + 6 * sets + 10
    values = [Fraction(line.decode().strip()) for line in lines[at:] if line.strip()]
    cs_all = values[:mc]
    lum = Luminaire()
    lum.gammas = values[mc:mc + ng]
    table = values[mc + ng:]
    first, count = {0: (0, mc), 1: (0, 1), 2: (0, mc // 2 + 1), 3: (3 * mc // 4, mc // 2 + 1), 4: (0, mc // 4 + 1)}[isym]
    lum.cs = [cs_all[(first + i) % mc] + (360 if first + i >= mc else 0) for i in range(count)]
    lum.planes = [[max(v, 0) for v in table[i * ng:(i + 1) * ng]] for i in range(count)]
    lum.symmetry = {0: "none", 1: "rotational", 2: "half0", 3: "half90", 4: "quadrant"}[isym]
    lum.factor = flux / 1000
    lum.lamp_flux = flux if lamps > 0 else None
    lum.watts = watts
    return lum


def circle(lum):
    """[(C, plane)] rising over [0, 360], C in Fractions."""
    if lum.symmetry == "rotational":
        return [(Fraction(0), lum.planes[0]), (Fraction(360), lum.planes[0])]
    images = {}
    for c, plane in zip(lum.cs, lum.planes):
        cands = [c if (lum.symmetry == "none" and c == 360) else c % 360]
        if lum.symmetry == "quadrant":
            cands += [(180 - c) % 360, (180 + c) % 360, (360 - c) % 360]
        elif lum.symmetry == "half0":
            cands += [(360 - c) % 360]
        elif lum.symmetry == "half90":
            cands += [(180 - c) % 360]
        for x in cands:
            images.setdefault(x, plane)
    out = sorted(images.items())
    if out[-1][0] != 360:
        out.append((Fraction(360), out[0][1]))
    if out[0][0] != 0:
        out.insert(0, (Fraction(0), out[-1][1]))
    return out


def profile(lum, c):
    planes = circle(lum)
    for (ca, pa), (cb, pb) in zip(planes, planes[1:]):
        if ca <= c <= cb:
            if c == ca:
                return pa
            if c == cb:
                return pb
            return [(ia * (cb - c) + ib * (c - ca)) / (cb - ca) for ia, ib in zip(pa, pb)]
    raise ValueError(c)


def mp(x):
    return mpmath.mpf(x.numerator) / x.denominator


def rad(x):
    return mp(x) * mpmath.pi / 180


def plane_integral(gammas, values, end):
    """∫ I(γ) sin γ dγ from the first γ up to `end`, by the closed form of each step."""
    total = mpmath.mpf(0)
    for a, b, ia, ib in zip(gammas, gammas[1:], values, values[1:]):
        if a >= end:
            break
        e = min(b, end)
        ie = ia + (ib - ia) * (e - a) / (b - a)
        delta = rad(e) - rad(a)
        # Over [a, e] the intensity runs linearly from ia to ie.
        total += mp(ia) * (mpmath.cos(rad(a)) - mpmath.cos(rad(e))) + \
            mp(ie - ia) * (mpmath.sin(rad(e)) - mpmath.sin(rad(a)) - delta * mpmath.cos(rad(e))) / delta
    return total


def flux(lum, end):
    planes = circle(lum)
    f = [plane_integral(lum.gammas, p, end) for _, p in planes]
    total = mpmath.mpf(0)
    for (ca, _), (cb, _), fa, fb in zip(planes, planes[1:], f, f[1:]):
        total += rad(cb - ca) / 2 * (fa + fb)
    return total * mp(lum.factor)


def falls_to(gammas, x, start, limit):
    for j in range(start, len(x)):
        if x[j] <= limit:
            if j == start:
                return gammas[j]
            return gammas[j - 1] + (gammas[j] - gammas[j - 1]) * (x[j - 1] - limit) / (x[j - 1] - x[j])
    return None


def angles(lum):
    out = {}
    for p, name in ((0, "c0"), (90, "c90")):
        near, far = profile(lum, Fraction(p)), profile(lum, Fraction(p + 180))
        top = max(max(near), max(far))
        for q, kind in ((2, "beam"), (10, "field")):
            limit = top / q
            sides = []
            for x in (near, far):
                j = x.index(max(x))
                sides.append(falls_to(lum.gammas, x, j, limit) if x[j] > limit else None)
            out[f"{kind}_{name}"] = sides if None not in sides else None
            cie = None
            if lum.gammas[0] == 0 and near[0] > 0:
                a, b = falls_to(lum.gammas, near, 0, near[0] / q), falls_to(lum.gammas, far, 0, near[0] / q)
                cie = None if a is None or b is None else a + b
            out[f"{kind}_cie_{name}"] = cie
    return out


def figures(lum):
    """{key: exact real (Fraction, or a function of the working digits)}."""
    out = {}
    zones = {"flux": 180, "flux_down": 90, "flux_0_30": 30, "flux_0_40": 40, "flux_0_60": 60, "flux_0_90": 90}
    for key, end in zones.items():
        out[key] = lambda end=end: flux(lum, end)
    out["flux_up"] = lambda: flux(lum, 180) - flux(lum, 90)
    lamps = lum.lamp_flux
    out["lamp_flux"] = lamps
    for key, zone in (("lor", 180), ("dlor", 90)):
        out[key] = (lambda zone=zone: flux(lum, zone) / mp(lamps)) if lamps else None
    out["ulor"] = (lambda: (flux(lum, 180) - flux(lum, 90)) / mp(lamps)) if lamps else None
    out["efficacy"] = (lambda: flux(lum, 180) / mp(lum.watts)) if lum.watts > 0 else None
    best = None
    for c, plane in circle(lum)[:-1] if lum.symmetry != "none" or circle(lum)[-1][0] != 360 else circle(lum):
        for g, v in zip(lum.gammas, plane):
            if best is None or v > best[0]:
                best = (v, c, g)
    out["i_max"], out["i_max_c"], out["i_max_gamma"] = best[0] * lum.factor, best[1], best[2]
    for key, value in angles(lum).items():
        out[key] = sum(value) if isinstance(value, list) else value
    return out


def plane(lum, h):
    out = {}
    near = profile(lum, Fraction(0))
    out["plane_below"] = near[0] * lum.factor / h ** 2 if lum.gammas[0] == 0 else Fraction(0)
    sides = angles(lum)
    for key in ("beam_c0", "beam_c90", "field_c0", "field_c90"):
        s = sides[key]
        if s is None or s[0] >= 90 or s[1] >= 90:
            out["width_" + key] = None
        else:
            out["width_" + key] = lambda s=s: mp(h) * (mpmath.tan(rad(s[0])) + mpmath.tan(rad(s[1])))
    rows = []
    for c in (0, 90, 180, 270):
        x = profile(lum, Fraction(c))
        for g, v in zip(lum.gammas, x):
            if g < 90:
                rows.append((c, g, lambda g=g: mp(h) * mpmath.tan(rad(g)),
                             lambda g=g, v=v: mp(v * lum.factor) * mpmath.cos(rad(g)) ** 3 / mp(h) ** 2))
    return out, rows


# (θ in degrees, d in metres, I as typed, units) of the form's cone.
BESIDE_STATES = [(7, "2.5", "1234.5678", "lx"), (30, "1", "800", "lx"), (50, "2.5", "312.25", "lx"),
                 (50, "2.5", "312.25", "fc"), (120, "3", "97.5", "lx"), (179, "0.5", "10", "lx"),
                 (180, "2", "10", "lx")]


def single(x):
    """The single nearest a real (through the double nearest it), and its bits."""
    bits = struct.unpack("<I", struct.pack("<f", float(x)))[0]
    return Fraction(struct.unpack("<f", struct.pack("<I", bits))[0]), f"{bits:08x}"


def beside(lum, degrees, distance, typed, units):
    theta, theta_bits = single(mpmath.mpf(degrees) * mpmath.pi / 180)
    d2, d2_bits = single(Fraction(distance) ** 2)
    intensity = ext(Fraction(typed))
    per_lux = Fraction(145161, 1562500) if units == "fc" else Fraction(1)
    key = f"beside {theta_bits} {d2_bits} {typed} {units}"
    near = profile(lum, Fraction(0))
    under = near[0] * lum.factor if lum.gammas[0] == 0 else Fraction(0)
    out = {"centre": under * per_lux / d2, "centre_ratio": under / intensity}

    def edge_intensity():
        """The mean over the circle of I(C, θ/2): each plane at θ/2, then the
        trapezoids between them."""
        g = mp(theta) / 2 * 180 / mpmath.pi
        if g < mp(lum.gammas[0]) or g > mp(lum.gammas[-1]):
            return mpmath.mpf(0)
        j = max(k for k in range(len(lum.gammas)) if mp(lum.gammas[k]) <= g)
        a, b = lum.gammas[j], lum.gammas[j + 1]
        at = [mp(p[j]) + (mp(p[j + 1]) - mp(p[j])) * (g - mp(a)) / mp(b - a) for _, p in circle(lum)]
        cs = [c for c, _ in circle(lum)]
        if len(cs) == 2 and lum.symmetry == "rotational":
            return at[0] * mp(lum.factor)
        total = sum(mp(cb - ca) * (ia + ib) / 2 for ca, cb, ia, ib in zip(cs, cs[1:], at, at[1:]))
        return total / 360 * mp(lum.factor)

    if mp(theta) > mpmath.pi:  # the whole plane: no edge
        out["edge"] = out["edge_ratio"] = None
    else:
        out["edge"] = lambda: edge_intensity() * mpmath.cos(mp(theta) / 2) ** 3 * mp(per_lux) / mp(d2)
        out["edge_ratio"] = lambda: edge_intensity() / mp(intensity)
    return {f"{key} {figure}": value for figure, value in out.items()}


def nearest(value):
    """The 80-bit value nearest a Fraction, or an mpmath function, checked at
    two working precisions."""
    if value is None:
        return None
    if isinstance(value, Fraction):
        return ext(value)
    found = []
    for digits in (60, 90):
        with mpmath.workdps(digits):
            man, exp = (+value())._mpf_[1:3]
            sign = -1 if (+value()) < 0 else 1
            found.append(ext(sign * Fraction(man) * Fraction(2) ** exp))
    assert found[0] == found[1], "60 digits do not settle the rounding"
    return found[0]


def texts(value):
    x = nearest(value)
    return ("—", "—") if x is None else (float_to_str(x, ","), float_to_str(x, "."))


def main():
    for path in sys.argv[1:]:
        raw = open(path, "rb").read()
        lum = read_ldt(raw) if path.lower().endswith(".ldt") else read_ies(raw)
        name = os.path.basename(path)
        for key, value in figures(lum).items():
            print(name, key, *texts(value), sep="\t")
        out, rows = plane(lum, HEIGHT)
        for key, value in out.items():
            print(name, key, *texts(value), sep="\t")
        for c, g, offset, illuminance in rows:
            print(name, f"row {c} {float_to_str(ext(g), '.')}", *texts(offset), *texts(illuminance), sep="\t")
        for state in BESIDE_STATES:
            for key, value in beside(lum, *state).items():
                print(name, key, *texts(value), sep="\t")


if __name__ == "__main__":
    main()
