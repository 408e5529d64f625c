#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Opening a measured luminaire with a full table and working out every
# figure, against reading its numbers with std::from_chars alone, in the same
# run (medians of 5 repetitions): at most 5 times; it fails above.
#   bench/luminaire.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target lampe_bench >/dev/null
result=$(mktemp)
trap 'rm -f "$result"' EXIT
"$build/bench/lampe_bench" --benchmark_filter='BM_Luminaire' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$result"
python3 - "$result" <<'PY'
import json, sys
m = {b["run_name"]: b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]]
     for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
read, opened = m["BM_LuminaireNumbersWithFromChars"], m["BM_LuminaireOpenedWithEveryFigure"]
ratio, limit = opened / read, 5.0
print(f"a full table opened with every figure: {opened * 1e3:.2f} ms against {read * 1e3:.3f} ms to read its "
      f"numbers with from_chars: ratio {ratio:.1f} (at most {limit})")
sys.exit(1 if ratio > limit else 0)
PY
