#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The lit plane's view after a slider move against that move's
# recalculation, in the same run (medians of 5 repetitions): what the view
# adds to a move of the angle slider (at most 2 times the move) and to one of
# the distance slider (at most 2 times); it fails when one is exceeded.
#   bench/plane.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/medians.sh
medians "${1:-build}" 'BM_Plane'
python3 - "$medians" "$medians_raw" <<'PY'
import json, sys
m = {name: seconds * 1e9 for name, seconds in json.load(open(sys.argv[1])).items()}  # ns
# The figures the quick first step left to the big integers, per move.
fallbacks = {b["run_name"]: b.get("fallbacks", 0) for b in json.load(open(sys.argv[2]))["benchmarks"]
             if b.get("aggregate_name") == "median"}
failed = 0
for slider, limit in (("Angle", 2.0), ("Distance", 2.0)):
    move, both = m[f"BM_Plane{slider}Sweep/view:0"], m[f"BM_Plane{slider}Sweep/view:1"]
    ratio = (both - move) / move
    failed += ratio > limit
    print(f"the view after a move of the {slider.lower()} slider: {both - move:.0f} ns against the move's "
          f"{move:.0f} ns: ratio {ratio:.2f} (at most {limit}); "
          f"{fallbacks[f'BM_Plane{slider}Sweep/view:1']:g} figures a move left to the big integers")
sys.exit(1 if failed else 0)
PY
