#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The software Extended against the x87's: lampe_bench of the normal build
# and of the LAMPE_SOFT_EXTENDED build, run in turn three times each (so that
# a busy moment of the machine falls on both), medians of 5 repetitions, as
# ratios with their limits: the four operations against the x87 on the same
# operands, in the same program; the soft recalculation against the native
# one; on each type the conversions against the C library, on the values the
# window shows and over the whole range and 1E-19 to 1E19; and the exact cone
# against the model.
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
for round in 1 2 3; do
  for side in native soft; do
    dir=$native
    [[ $side == soft ]] && dir=$soft
    "$dir/bench/lampe_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_format=json >"$work/$side.$round.json"
  done
done
python3 - "$work" <<'PY'
import json, statistics, sys
def medians(side):
    runs = [{b["run_name"]: b["real_time"] for b in json.load(open(f"{sys.argv[1]}/{side}.{r}.json"))["benchmarks"]
             if b.get("aggregate_name") == "median"} for r in (1, 2, 3)]
    return {name: statistics.median(run[name] for run in runs) for name in runs[0]}
native, soft = medians("native"), medians("soft")
rows = []
for op, limit in (("Add", 3.5), ("Subtract", 3.5), ("Multiply", 2.5), ("Divide", 4.5)):
    rows.append((f"BM_Soft{op}", native[f"BM_Soft{op}"], f"BM_Native{op}", native[f"BM_Native{op}"], limit))
rows.append(("BM_TrackBar1Change (soft)", soft["BM_TrackBar1Change/cone:0"], "BM_TrackBar1Change (native)",
             native["BM_TrackBar1Change/cone:0"], 1.2))
for side, m in (("native", native), ("soft", soft)):
    rows.append((f"BM_FloatToStr ({side})", m["BM_FloatToStr"], "BM_Snprintf", m["BM_Snprintf"], 1.0))
    rows.append((f"BM_StrToFloat ({side})", m["BM_StrToFloat"], "BM_Strtold", m["BM_Strtold"], 1.5))
    for arg, what in (("0", "the whole range"), ("1", "1E-19 to 1E19")):
        rows.append((f"BM_FloatToStrOver, {what} ({side})", m[f"BM_FloatToStrOver/near_one:{arg}"],
                     "snprintf %.17Lg", m[f"BM_SnprintfOver/near_one:{arg}"], 0.5))
        rows.append((f"BM_StrToFloatOver, {what} ({side})", m[f"BM_StrToFloatOver/near_one:{arg}"],
                     "strtold", m[f"BM_StrtoldOver/near_one:{arg}"], 1.0))
    rows.append((f"BM_TrackBar1Change, exact cone ({side})", m["BM_TrackBar1Change/cone:1"],
                 f"the model ({side})", m["BM_TrackBar1Change/cone:0"], 2.0))
failed = 0
for name, time, base_name, base, limit in rows:
    ratio = time / base
    failed += ratio > limit
    print(f"{name}: {time:.1f} ns against {base_name} {base:.1f} ns: ratio {ratio:.2f} (at most {limit})")
sys.exit(1 if failed else 0)
PY
