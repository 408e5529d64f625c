#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The same digits on every processor and system: the tour and the sweep of
# every slider state (every angle at every distance, on both scales, in both
# models) give byte for byte the output of the x86-64 program. Standard
# output goes to a file, where lampe's lines end in "\n" on Windows too: no
# line ending is changed before comparing.
#   tests/same_digits_test.sh REFERENCE_LAMPE COMMAND...
# COMMAND runs the other program, through its emulator if it needs one.
set -euo pipefail
cd "$(dirname "$0")/.."
reference=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  for cone in off on; do
    echo "cone $cone"
    for scale in fine metre; do
      [[ $scale == metre ]] && echo click
      for distance in $(seq 0 8); do
        echo "distance $distance"
        for angle in $(seq 7 180); do printf 'angle %d\nprint\n' "$angle"; done
      done
      [[ $scale == metre ]] && echo click
    done
  done
} >"$work/sweep.txt"

run() {  # run OUTPUT PROGRAM...
  local output=$1
  shift
  env -u DISPLAY -u LC_ALL -u LC_NUMERIC LANG=C.UTF-8 LANGUAGE=fr "$@" --script examples/tour.txt \
    >"$output.tour" 2>/dev/null
  env -u DISPLAY -u LC_ALL -u LC_NUMERIC LANG=C.UTF-8 LANGUAGE=fr "$@" --script "$work/sweep.txt" \
    >"$output.sweep" 2>/dev/null
}
run "$work/reference" "$reference"
run "$work/other" "$@"

states=$(grep -c '^Edit1' "$work/reference.sweep")
[[ $states == $((2 * 2 * 9 * 174)) ]] || { echo "the sweep printed $states states"; exit 1; }
for part in tour sweep; do
  if ! cmp -s "$work/reference.$part" "$work/other.$part"; then
    echo "the $part differs from the x86-64 program's (< x86-64, > $*):"
    diff "$work/reference.$part" "$work/other.$part" | head -20
    exit 1
  fi
done
echo "the tour and $states slider states: byte for byte the x86-64 program's"
