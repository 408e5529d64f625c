#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Writes the page's translation tables from the program's Qt Linguist files,
so that the page and the desktop share one set of translations, and the web
manifest in each language beside the French one.

    web/generate_translations.py SITE translations/lampe_*.ts

SITE receives translations.js (window.LAMPE_TRANSLATIONS: for each language
code, "context\\u0004source" -> translation) and manifest.LANG.webmanifest
for each language, made from SITE/manifest.webmanifest with its texts (context
"Manifest") translated, its start address keeping the language and its
screenshots in the language. A message without a finished translation is left out:
the page shows it in French, as the desktop does.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

# Texts of the desktop's command line, which the page never shows.
COMMAND_LINE_ONLY = {"Help"}


def read_translations(path):
    root = ET.parse(path).getroot()
    table = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        if name in COMMAND_LINE_ONLY:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            table[name + "\u0004" + message.findtext("source")] = translation.text or ""
    return table


def translated_manifest(manifest, language, table):
    def tr(text):
        return table.get("Manifest\u0004" + text, text)

    result = dict(manifest, lang=language, name=tr(manifest["name"]), description=tr(manifest["description"]),
                  start_url="./?lang=" + language)
    # Each language shows its own screenshots: web-phone-light.png is the
    # French one, web-phone-light.LANG.png another language's.
    result["screenshots"] = [dict(shot, label=tr(shot["label"]), src=shot["src"].replace(".png", "." + language + ".png"))
                             for shot in manifest.get("screenshots", [])]
    return result


def main(site, ts_files):
    tables = {}
    for path in ts_files:
        match = re.fullmatch(r"lampe_([a-z]{2,3})\.ts", os.path.basename(path))
        if not match:
            sys.exit(path + ": not a lampe_LANG.ts file")
        tables[match.group(1)] = read_translations(path)
    with open(os.path.join(site, "translations.js"), "w", encoding="utf-8") as out:
        out.write("// Generated from translations/*.ts by web/generate_translations.py; do not edit.\n")
        out.write("window.LAMPE_TRANSLATIONS = " + json.dumps(tables, ensure_ascii=False, indent=1, sort_keys=True) + ";\n")
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as source:
        manifest = json.load(source)
    for language, table in tables.items():
        with open(os.path.join(site, "manifest." + language + ".webmanifest"), "w", encoding="utf-8") as out:
            json.dump(translated_manifest(manifest, language, table), out, ensure_ascii=False, indent=2)
            out.write("\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
