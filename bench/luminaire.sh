#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Opening a measured luminaire with a full table and working out every
# figure, against reading its numbers with std::from_chars alone, in the same
# run (medians of 5 repetitions): at most 5 times; it fails above.
#   bench/luminaire.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/medians.sh
medians "${1:-build}" 'BM_Luminaire'
python3 - "$medians" <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))  # seconds
read, opened = m["BM_LuminaireNumbersWithFromChars"], m["BM_LuminaireOpenedWithEveryFigure"]
ratio, limit = opened / read, 5.0
print(f"a full table opened with every figure: {opened * 1e3:.2f} ms against {read * 1e3:.3f} ms to read its "
      f"numbers with from_chars: ratio {ratio:.1f} (at most {limit})")
sys.exit(1 if ratio > limit else 0)
PY
