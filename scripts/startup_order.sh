#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Writes app/startup_order.txt: the functions of lampe that showing its window
# runs (a script of nothing, offscreen), in the order callgrind first meets
# them. The linker places them side by side at the start of the program's
# code (app/CMakeLists.txt), so that the start reads a few pages of it
# instead of pages all over it. Run again after a change to what the start
# does; a name that no longer exists is skipped by the linker.
# Needs valgrind.
#   scripts/startup_order.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
lampe=${1:-build}/app/lampe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty.txt"
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/start.out" \
  "$lampe" --script "$work/empty.txt" >/dev/null 2>&1
python3 - "$work/start.out" "$(realpath "$lampe")" >app/startup_order.txt <<'PY'
import re, sys
objects, functions, current, order = {}, {}, None, []
# (The file's own licence lines, written so that this script's are its only ones.)
print("# SPDX-" "FileCopyrightText: 2026 the lampe developers")
print("# SPDX-" "License-Identifier: MIT")
print("# Written by scripts/startup_order.sh: the functions lampe's start runs, in order.")
for line in open(sys.argv[1]):
    match = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?", line)
    if not match:
        continue
    kind, number, name = match.groups()
    table = objects if kind.endswith("ob") else functions
    if name:
        table[number] = name
    if kind == "ob":
        current = objects.get(number)
    elif kind == "fn" and current == sys.argv[2]:
        function = functions.get(number, "")
        # Callgrind's names for code without a symbol are left out.
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_.$]*", function) and function not in order:
            order.append(function)
print("\n".join(order))
PY
echo "app/startup_order.txt: $(grep -vc '^#' app/startup_order.txt) functions"
