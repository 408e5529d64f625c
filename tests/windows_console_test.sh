#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# lampe typed in a real console: wine's cmd in a tmux pane, read back with
# capture-pane. "lampe" runs lampe.com, which the prompt waits for: its
# output comes before the next prompt, %ERRORLEVEL% is its exit status (0,
# 1, 2, 3 with --strict), its accents arrive whole in French, English and
# German, and a script named outside the ANSI code page (θ-essai.txt) runs.
# Scripts saved the Windows ways (UTF-8 with or without its mark, UTF-16 LE
# and BE as PowerShell and Notepad write them, cp1252) print the same fields
# and name their files right; one that says it is UTF-8 and is not stops at
# its bad line with 2.
# The folder is copied to C:, as a user unpacks it.
#   tests/windows_console_test.sh FOLDER      (WINEPREFIX set, a server running)
set -euo pipefail
folder=$1
target="$WINEPREFIX/drive_c/lampe-console"
rm -rf "$target" && cp -r "$folder" "$target"
printf 'angle 50\nunits imperial\nplane\n' >"$target/θ-essai.txt"
printf 'type Edit5 abc\nenter Edit5\n' >"$target/message.txt"
# "@" stands for ô, written in each encoding.
encoded() { printf 'angle 50\r\nexport csv c@ne-%s.csv\r\nprint\r\n' "$1"; }
encoded utf8 | sed 's/@/ô/' >"$target/utf8.txt"
{ printf '\xef\xbb\xbf'; encoded bom | sed 's/@/ô/'; } >"$target/bom.txt"
{ printf '\xff\xfe'; encoded utf16le | sed 's/@/ô/' | iconv -f UTF-8 -t UTF-16LE; } >"$target/utf16le.txt"
{ printf '\xfe\xff'; encoded utf16be | sed 's/@/ô/' | iconv -f UTF-8 -t UTF-16BE; } >"$target/utf16be.txt"
encoded ansi | sed 's/@/ô/' | iconv -f UTF-8 -t CP1252 >"$target/ansi.txt"
{ printf '\xef\xbb\xbfprint\n'; encoded bad | sed 's/@/\xf4/'; } >"$target/invalid.txt"
session=lampe-console-$$
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$target"' EXIT

# Runs each command line in a new console of that language, then reads the pane.
in_console() {
  local lang=$1
  shift
  tmux kill-session -t "$session" 2>/dev/null || true
  tmux new-session -d -s "$session" -x 200 -y 300 "env LANG=$lang wine cmd"
  sleep 2
  tmux send-keys -t "$session" 'C:' Enter 'cd \lampe-console' Enter
  for line in "$@"; do
    tmux send-keys -t "$session" "$line" Enter
  done
  tmux send-keys -t "$session" 'echo all-done' Enter
  for _ in $(seq 120); do
    tmux capture-pane -t "$session" -p -S -300 | grep -q '^all-done' && break
    sleep 0.5
  done
  tmux capture-pane -t "$session" -p -S -300
}

fail() { echo "$1"; echo "--- the console:"; echo "$2"; exit 1; }

pane=$(in_console en_US.UTF-8 'lampe --version' 'echo status=%ERRORLEVEL%' 'lampe --colour' 'echo status=%ERRORLEVEL%' \
  'lampe --script missing.txt' 'echo status=%ERRORLEVEL%' 'lampe --strict --script message.txt' 'echo status=%ERRORLEVEL%' \
  'lampe --script θ-essai.txt' 'echo status=%ERRORLEVEL%')
# The program's lines sit between its command and the next prompt.
order=$(awk '/lampe --version$/ { seen = 1; next } seen && /^lampe [0-9]/ { print "version"; next }
             seen && />echo status=/ { print "prompt"; exit }' <<<"$pane")
[[ $order == version ]] || [[ $order == $'version\nprompt' ]] || fail "--version did not print before the next prompt" "$pane"
statuses=$(grep '^status=' <<<"$pane" | tr '\n' ' ')
[[ $statuses == "status=0 status=2 status=1 status=3 status=0 " ]] || fail "exit statuses: $statuses" "$pane"
grep -q "unknown option '--colour'" <<<"$pane" || fail "no message for --colour" "$pane"
grep -q 'Spot area (ft²)' <<<"$pane" || fail "θ-essai.txt did not run, or ft² came out wrong" "$pane"
echo "a console waits for lampe, prints in order; statuses 0 2 1 3 0; θ-essai.txt runs"

for case in 'fr_FR.UTF-8|« cône exact » cochée, celui du cône exact, 2π(1 − cos(θ/2))' \
            'en_US.UTF-8|"Exact cone" checked the exact cone' \
            'de_DE.UTF-8|Beleuchtungsstärke ablesen'; do
  lang=${case%%|*} words=${case#*|}
  pane=$(in_console "$lang" 'lampe --help')
  grep -qF "$words" <<<"$pane" || fail "lampe --help under $lang lacks: $words" "$pane"
  grep -q 'qt6options\|LC_ALL' <<<"$pane" && fail "lampe --help under $lang speaks of Linux" "$pane"
done
echo "lampe --help in a console: accents whole in French, English and German, in Windows words"

scripts=(utf8 bom utf16le utf16be ansi invalid)
commands=()
for script in "${scripts[@]}"; do
  commands+=("lampe --script $script.txt > $script.out" 'echo status=%ERRORLEVEL%')
done
pane=$(in_console fr_FR.UTF-8 "${commands[@]}")
statuses=$(grep '^status=' <<<"$pane" | tr '\n' ' ')
[[ $statuses == "status=0 status=0 status=0 status=0 status=0 status=2 " ]] || fail "the encodings' statuses: $statuses" "$pane"
for script in bom utf16le utf16be ansi; do
  cmp -s "$target/utf8.out" "$target/$script.out" || fail "$script.txt printed other fields than utf8.txt" "$(cat "$target/$script.out")"
done
grep -q $'^Edit1\t50$' "$target/utf8.out" || fail "utf8.txt printed no fields" "$(cat "$target/utf8.out")"
names=$(cd "$target" && ls c*ne-*.csv | tr '\n' ' ')
[[ $names == "cône-ansi.csv cône-bom.csv cône-utf16be.csv cône-utf16le.csv cône-utf8.csv " ]] ||
  fail "the files the scripts wrote: $names" "$pane"
grep -q 'script:3: not valid UTF-8 (byte 0xF4 at column 13), although the script begins with the UTF-8 mark' <<<"$pane" ||
  fail "no message naming invalid.txt's bad line" "$pane"
echo "scripts in UTF-8, UTF-8 with its mark, UTF-16 LE and BE and cp1252 run alike from cmd; a false mark stops at its line"
