# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Sourced by the benchmark scripts: `medians BUILD_DIR FILTER` builds the
# benchmarks and runs those FILTER names five times; the file "$medians" then
# holds each one's median real time in seconds, as JSON keyed by run name.
medians() {
  cmake --build "$1" --target lampe_bench >/dev/null
  medians_raw=$(mktemp)
  medians=$(mktemp)
  trap 'rm -f "$medians_raw" "$medians"' EXIT
  "$1/bench/lampe_bench" --benchmark_filter="$2" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$medians_raw"
  python3 - "$medians_raw" >"$medians" <<'PY'
import json, sys
unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
print(json.dumps({b["run_name"]: b["real_time"] * unit[b["time_unit"]]
                  for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}))
PY
}
