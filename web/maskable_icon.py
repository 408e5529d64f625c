#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Writes a maskable version of an SVG icon: the artwork scaled into the safe
zone (the inner 80 %) over a full square of the icon's background colour, so
that any mask a platform applies leaves it whole.

    web/maskable_icon.py data/net.lampe.Lampe.svg > icon-maskable.svg
"""
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
BACKGROUND = "#263445"  # the icon's own rounded square


def main(path):
    ET.register_namespace("", SVG)
    icon = ET.parse(path).getroot()
    size = float(icon.get("viewBox").split()[2])
    scale = 0.8
    offset = size * (1 - scale) / 2
    out = ET.Element(f"{{{SVG}}}svg", {"width": icon.get("width"), "height": icon.get("height"),
                                       "viewBox": icon.get("viewBox")})
    ET.SubElement(out, f"{{{SVG}}}rect", {"width": str(size), "height": str(size), "fill": BACKGROUND})
    group = ET.SubElement(out, f"{{{SVG}}}g", {"transform": f"translate({offset} {offset}) scale({scale})"})
    group.extend(child for child in icon if child.tag != f"{{{SVG}}}title")
    sys.stdout.write(ET.tostring(out, encoding="unicode") + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
