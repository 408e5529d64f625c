#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (ASan, UBSan) and runs each for a bounded
# time, or a fixed number of inputs, from its seed corpus; prints the
# executions each ran. The test command runs each for a few seconds' worth of
# inputs, so that a target that stops building or whose oracle fails stops it.
#   fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
#   fuzz/run.sh --runs N               (N inputs each, after the seeds)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="$2")
  said="$2 inputs"
else
  limit=(-max_total_time="${1:-60}")
  said="${1:-60} s"
fi
build=build-fuzz

command -v clang++ >/dev/null || scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAMPE_FUZZ=ON -DLAMPE_SANITIZE=ON -DLAMPE_BUILD_TESTS=OFF -DLAMPE_BUILD_BENCH=OFF >/dev/null
targets=(str_to_float_fuzz float_to_str_fuzz script_line_fuzz extended_arithmetic_fuzz typed_target_fuzz wanted_illuminance_fuzz
         plane_lines_fuzz ies_reader_fuzz eulumdat_reader_fuzz quick_step_fuzz)
cmake --build "$build" --parallel --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  seeds=fuzz/corpus/${target%_fuzz}
  [[ $target == *_reader_fuzz ]] && seeds=tests/data/luminaires  # the tests' own files, of both formats
  corpus=$build/corpus/${target%_fuzz}
  mkdir -p "$corpus" "$build/findings"
  log=$build/$target.log
  if "$build/fuzz/$target" "$corpus" "$seeds" "${limit[@]}" -max_len=4096 \
       -print_final_stats=1 -artifact_prefix="$build/findings/$target-" >"$log" 2>&1; then
    result=clean
  else
    result="FOUND A FAULT (see $log and $build/findings/)"
    status=1
  fi
  runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "$target: ${runs:-?} executions ($said), $result"
done
exit $status
