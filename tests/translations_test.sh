#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The translation files are complete and up to date: lupdate, run over the
# sources as the build's update_translations runs it, finds every text it
# should without an error and changes nothing in them, and none has an
# unfinished, obsolete or vanished entry.
#   translations_test.sh LUPDATE SOURCES_LIST TS_FOLDER [LUPDATE_OPTIONS...]
set -euo pipefail
lupdate=$1 sources=$2 folder=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

shopt -s nullglob
files=("$folder"/lampe_*.ts)
if ((${#files[@]} == 0)); then
  echo "no translation files in $folder"
  exit 1
fi
for ts in "${files[@]}"; do cp "$ts" "$work/"; done
if ! "$lupdate" "@$sources" "$@" -ts "$work"/lampe_*.ts >"$work/lupdate.log" 2>&1 ||
   grep -qi "error" "$work/lupdate.log"; then
  echo "lupdate could not read every source:"
  cat "$work/lupdate.log"
  status=1
fi
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not up to date with the sources (cmake --build build --target update_translations):"
    diff -u "$ts" "$work/$name" | head -40 || true
    status=1
  fi
  if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
    echo "$name has the entries above unfinished or out of use"
    status=1
  fi
done
exit $status
