#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The README's pictures of a measured luminaire, from the sources' top folder
# once build/ is built: the "Luminaire" tool window and the form with the
# lamp beside the cone, on a 1366 × 768 screen under Xvfb and openbox, as the
# window's own test drives it (Ctrl+O, the height typed, "Utiliser dans le
# formulaire"); the polar curve and the isolux lines as the program exports
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=tests/data/luminaires/lm63-1995-half.ies
/usr/bin/python3 tests/luminaire_xvfb_test.py build/app/lampe "$file" "$work" >/dev/null 2>&1
cp "$work/luminaire-1366x768-1.png" docs/luminaire-window.png
cp "$work/beside-1366x768-1.png" docs/luminaire-beside-cone.png
printf 'open %s\nluminaire plane 3\nexport polar png docs/luminaire-polar.png\nexport isolux png docs/luminaire-isolux.png\n' \
  "$file" | LANG=fr_FR.UTF-8 LANGUAGE=fr XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=offscreen \
  build/app/lampe --script - >/dev/null
