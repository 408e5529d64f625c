#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Whole-process figures of lampe against the plain-Qt baseline window:
# start-up to the first frame, peak memory, and a script of 20,000 angle moves
# against 20,000 baseline events. Each timing alternates the two programs over
# several rounds and reports the median of the rounds' ratios, so that a
# machine whose speed drifts still compares like with like. Each ratio is
# printed with its limit (start-up and memory 1.03, the moves 1.0), and the
# script fails when one is above it.
# Needs hyperfine, GNU time and valgrind.
#   bench/whole_process.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
lampe=$build/app/lampe
baseline=$build/bench/lampe_baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: >"$work/empty.txt"
for ((i = 0; i < 20000; i++)); do echo "angle $((7 + i % 174))"; done >"$work/moves.txt"

over=0
within() {  # RATIO LIMIT: "(at most LIMIT)", counting a ratio above it
  if awk "BEGIN { exit !($1 > $2) }"; then
    over=$((over + 1))
    echo "(at most $2: above)"
  else
    echo "(at most $2)"
  fi
}

compare() {  # NAME RUNS_PER_ROUND LIMIT LAMPE_COMMAND BASELINE_COMMAND
  local name=$1 runs=$2 limit=$3 line
  for ((round = 1; round <= 9; round++)); do
    hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/$name-$round.json" "$4" "$5" >/dev/null
  done
  line=$(python3 - "$name" "$work"/"$name"-*.json <<'PY'
import json, statistics, sys
rounds = [json.load(open(f))["results"] for f in sys.argv[2:]]
ratios = sorted(r[0]["median"] / r[1]["median"] for r in rounds)
lampe = statistics.median(r[0]["median"] for r in rounds) * 1000
base = statistics.median(r[1]["median"] for r in rounds) * 1000
print(f"{statistics.median(ratios):.3f} {sys.argv[1]}: lampe {lampe:.1f} ms, baseline {base:.1f} ms, "
      f"ratio {statistics.median(ratios):.2f} (rounds {ratios[0]:.2f} to {ratios[-1]:.2f})")
PY
)
  echo "${line#* } $(within "${line%% *}" "$limit")"
}

compare start-up 20 1.03 "$lampe --script $work/empty.txt" "$baseline 0"
compare "20,000 moves" 2 1.0 "$lampe --script $work/moves.txt" "$baseline 20000"

# Instructions are counted, not timed: the same for the same binaries whatever
# else the machine is doing, so the ratios can be told to 1%. The moves are
# counted over 2,000 of them, start-up included on both sides.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
count() {  # NAME LAMPE_SCRIPT BASELINE_EVENTS LIMIT
  local lampe_ir baseline_ir ratio
  lampe_ir=$(instructions "$lampe" --script "$2")
  baseline_ir=$(instructions "$baseline" "$3")
  ratio=$(awk "BEGIN { printf \"%.3f\", $lampe_ir / $baseline_ir }")
  echo "$1 instructions: lampe ${lampe_ir}, baseline ${baseline_ir}, ratio $ratio $(within "$ratio" "$4")"
}
head -n 2000 "$work/moves.txt" >"$work/moves-2000.txt"
count start-up "$work/empty.txt" 0 1.03
count "2,000 moves" "$work/moves-2000.txt" 2000 1.0

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
# Medians of seven alternating runs each.
median() { sort -n | sed -n 4p; }
for ((run = 0; run < 7; run++)); do
  peak "$lampe" --script "$work/empty.txt" >>"$work/lampe-kb"
  peak "$baseline" 0 >>"$work/baseline-kb"
done
lampe_kb=$(median <"$work/lampe-kb")
baseline_kb=$(median <"$work/baseline-kb")
memory=$(awk "BEGIN { printf \"%.3f\", $lampe_kb / $baseline_kb }")
echo "peak memory: lampe ${lampe_kb} KiB, baseline ${baseline_kb} KiB, ratio $memory $(within "$memory" 1.03)"
exit $((over > 0))
