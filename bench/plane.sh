#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The lit plane's view after a slider move against that move's
# recalculation, in the same run (medians of 5 repetitions): what the view
# adds to a move of the angle slider (at most 4 times the move) and to one of
# the distance slider (at most 2 times); it fails when one is exceeded.
#   bench/plane.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target lampe_bench >/dev/null
result=$(mktemp)
trap 'rm -f "$result"' EXIT
"$build/bench/lampe_bench" --benchmark_filter='BM_Plane' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$result"
python3 - "$result" <<'PY'
import json, sys
m = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
     if b.get("aggregate_name") == "median"}
failed = 0
for slider, limit in (("Angle", 4.0), ("Distance", 2.0)):
    move, both = m[f"BM_Plane{slider}Sweep/view:0"], m[f"BM_Plane{slider}Sweep/view:1"]
    ratio = (both - move) / move
    failed += ratio > limit
    print(f"the view after a move of the {slider.lower()} slider: {both - move:.0f} ns against the move's "
          f"{move:.0f} ns: ratio {ratio:.2f} (at most {limit})")
sys.exit(1 if failed else 0)
PY
