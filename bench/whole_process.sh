#!/usr/bin/env bash
# Whole-process figures of lampe against the plain-Qt baseline window:
# start-up to the first shown frame, peak memory, and a script of 20,000
# angle moves against 20,000 baseline events. Needs hyperfine and GNU time.
#   bench/whole_process.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
lampe=$build/app/lampe
baseline=$build/bench/lampe_baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: >"$work/empty.txt"
for ((i = 0; i < 20000; i++)); do echo "angle $((7 + i % 174))"; done >"$work/moves.txt"

echo "== start-up to the first frame"
hyperfine -N --warmup 3 --runs 30 --export-json "$work/start.json" \
  "$lampe --script $work/empty.txt" "$baseline 0"
echo "== 20,000 angle moves"
hyperfine -N --warmup 1 --runs 5 --export-json "$work/moves.json" \
  "$lampe --script $work/moves.txt" "$baseline 20000"

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
lampe_kb=$(peak "$lampe" --script "$work/empty.txt")
baseline_kb=$(peak "$baseline" 0)
echo "== peak memory: lampe ${lampe_kb} KiB, baseline ${baseline_kb} KiB," \
  "ratio $(awk "BEGIN { printf \"%.2f\", $lampe_kb / $baseline_kb }")"
for f in start moves; do
  python3 - "$work/$f.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
print(f"== {sys.argv[1].split('/')[-1][:-5]}: lampe {r[0]['mean']*1000:.1f} ms, "
      f"baseline {r[1]['mean']*1000:.1f} ms, ratio {r[0]['mean']/r[1]['mean']:.2f}")
PY
done
