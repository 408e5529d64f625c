#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The answers backwards against the recalculation: a whole Return in each
# target field, in both models, against a move of the distance slider in the
# same run (medians of 5 repetitions), as ratios with their limit; it fails
# when one is exceeded. The first solid angle wanted with the exact cone,
# before any angle's has been worked out, is measured too.
#   bench/targets.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/medians.sh
medians "${1:-build}" 'BM_TrackBar2Change|BM_Target|BM_FirstConeSolidAngleTarget'
python3 - "$medians" <<'PY'
import json, sys
m = {name: seconds * 1e9 for name, seconds in json.load(open(sys.argv[1])).items()}  # ns
names = {1: "solid angle", 2: "surface", 6: "flux", 7: "intensity", 8: "illuminance"}
rows = []
for cone in (0, 1):
    base = f"BM_TrackBar2Change/cone:{cone}"
    for field, what in names.items():
        rows.append((f"{what} wanted ({'exact cone' if cone else 'model'})",
                     m[f"BM_Target/field:{field}/cone:{cone}"], base, m[base], 6.0))
rows.append(("the first solid angle wanted, exact cone", m["BM_FirstConeSolidAngleTarget"],
             "BM_TrackBar2Change/cone:1", m["BM_TrackBar2Change/cone:1"], 6.0))
failed = 0
for name, time, base_name, base, limit in rows:
    ratio = time / base
    failed += ratio > limit
    print(f"{name}: {time:.0f} ns against {base_name} {base:.0f} ns: ratio {ratio:.2f} (at most {limit})")
sys.exit(1 if failed else 0)
PY
