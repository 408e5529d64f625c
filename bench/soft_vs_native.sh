#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The software Extended against the x87's: lampe_bench of the normal build
# and of the LAMPE_SOFT_EXTENDED build, medians of 5 repetitions each, as
# ratios: the soft conversions against the C library in the same program, the
# soft recalculation against the native one, and on each the recalculation with
# the exact cone against the same with the model.
#   bench/soft_vs_native.sh [BUILD_DIR] [SOFT_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
soft=${2:-build-soft}
cmake -S . -B "$soft" -G Ninja -DLAMPE_SOFT_EXTENDED=ON -DLAMPE_BUILD_BENCH=ON >/dev/null
cmake --build "$soft" --target lampe_bench >/dev/null
cmake --build "$native" --target lampe_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in native soft; do
  dir=$native
  [[ $side == soft ]] && dir=$soft
  "$dir/bench/lampe_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$work/$side.json"
done
python3 - "$work/native.json" "$work/soft.json" <<'PY'
import json, sys
def medians(path):
    return {b["run_name"]: b["real_time"] for b in json.load(open(path))["benchmarks"]
            if b.get("aggregate_name") == "median"}
native, soft = medians(sys.argv[1]), medians(sys.argv[2])
rows = [("BM_FloatToStr (soft)", soft["BM_FloatToStr"], "BM_Snprintf", soft["BM_Snprintf"], 1.0),
        ("BM_StrToFloat (soft)", soft["BM_StrToFloat"], "BM_Strtold", soft["BM_Strtold"], 1.5),
        ("BM_TrackBar1Change (soft)", soft["BM_TrackBar1Change/cone:0"], "BM_TrackBar1Change (native)",
         native["BM_TrackBar1Change/cone:0"], 3.0),
        ("BM_TrackBar1Change, exact cone (native)", native["BM_TrackBar1Change/cone:1"],
         "the model (native)", native["BM_TrackBar1Change/cone:0"], 2.0),
        ("BM_TrackBar1Change, exact cone (soft)", soft["BM_TrackBar1Change/cone:1"],
         "the model (soft)", soft["BM_TrackBar1Change/cone:0"], 2.0),
        ("BM_FloatToStr (native)", native["BM_FloatToStr"], "BM_Snprintf", native["BM_Snprintf"], 1.0),
        ("BM_StrToFloat (native)", native["BM_StrToFloat"], "BM_Strtold", native["BM_Strtold"], 1.5)]
for name, time, base_name, base, limit in rows:
    print(f"{name}: {time:.1f} ns against {base_name} {base:.1f} ns: ratio {time / base:.2f} (at most {limit})")
PY
