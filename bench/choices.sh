#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# A change of the lit plane's aim or light source with what its view then
# shows, against a move of the distance slider, in the same run (medians of
# 5 repetitions): at most 2 times; it fails above.
#   bench/choices.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/medians.sh
medians "${1:-build}" 'BM_Plane(ChoiceChange|DistanceSweep/view:0)'
python3 - "$medians" "$medians_raw" <<'PY'
import json, sys
m = {name: seconds * 1e9 for name, seconds in json.load(open(sys.argv[1])).items()}  # ns
# The figures the quick first step left to the big integers, per change.
fallbacks = {b["run_name"]: b.get("fallbacks", 0) for b in json.load(open(sys.argv[2]))["benchmarks"]
             if b.get("aggregate_name") == "median"}
move, limit, failed = m["BM_PlaneDistanceSweep/view:0"], 2.0, 0
for name, what in (("BM_PlaneChoiceChange/plants:0", "aim"), ("BM_PlaneChoiceChange/plants:1", "light source")):
    ratio = m[name] / move
    failed += ratio > limit
    print(f"a change of the {what} with the view's figures, columns and picture: {m[name]:.0f} ns against a "
          f"distance move's {move:.0f} ns: ratio {ratio:.1f} (at most {limit}); "
          f"{fallbacks[name]:g} figures a change left to the big integers")
sys.exit(1 if failed else 0)
PY
