#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Writes the page's control table from the window's Designer layout, so that
the page and the desktop share one layout file.

    web/generate_layout.py ui/Unit1.ui > build-web/site/layout.js
"""
import json
import sys
import xml.etree.ElementTree as ET


def value_of(prop):
    child = prop[0]
    if child.tag == "rect":
        return {k: int(child.find(k).text) for k in ("x", "y", "width", "height")}
    if child.tag in ("number",):
        return int(child.text)
    if child.tag == "bool":
        return child.text == "true"
    return child.text or ""


def main(path):
    root = ET.parse(path).getroot()
    form = root.find("widget")
    props = {p.get("name"): value_of(p) for p in form.findall("property")}
    controls = []
    for widget in form.findall("widget"):
        control = {"name": widget.get("name"), "kind": widget.get("class")}
        for prop in widget.findall("property"):
            control[prop.get("name")] = value_of(prop)
        controls.append(control)
    layout = {
        "caption": props["windowTitle"],
        "client": {"width": props["geometry"]["width"], "height": props["geometry"]["height"]},
        "font": {"family": props["FontName"], "pixels": props["FontHeight"]},
        "tabOrder": [t.text for t in root.find("tabstops")],
        "controls": controls,
    }
    sys.stdout.write("// Generated from " + path + " by web/generate_layout.py; do not edit.\n")
    sys.stdout.write("window.LAMPE_LAYOUT = " + json.dumps(layout, ensure_ascii=False, indent=1) + ";\n")


if __name__ == "__main__":
    main(sys.argv[1])
