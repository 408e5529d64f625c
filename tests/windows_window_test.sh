#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The Windows program's real window, as a user meets it: unpacked from its
# zip, started under wine on an X server (Xvfb) without any option; a key
# press on the angle slider, which has the focus, changes the fields; a
# screenshot of the window is kept to look at, and every caption in it is
# whole (its text ends inside its box: the column right of the box is empty).
#   tests/windows_window_test.sh FOLDER SCREENSHOT.png
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
screenshot=$2
display=57  # the first free display from :57 on
while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
display=:$display
work=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# A wine session started without a display shows its windows nowhere: this
# one starts afresh on the X server, and ends with the test.
wineserver --kill 2>/dev/null || true
trap 'wineserver --kill 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# As a new user starts it: nothing remembered from an earlier start.
wine reg delete 'HKCU\Software\lampe' /f >/dev/null 2>&1 || true
env -u WINEPATH -u LC_ALL LANG=fr_FR.UTF-8 wine "$folder/lampe.exe" >"$work/lampe.log" 2>&1 &
window=$(timeout 60 xdotool search --sync --name "modéle lampe QLV204" | head -n 1) ||
  { echo "no lampe window within a minute"; cat "$work/lampe.log"; exit 1; }
sleep 2  # the first paint
import -window "$window" "$work/before.png"
# Real input, as a mouse and a keyboard give it (wine ignores events sent to
# a window): a click on the slider's thumb, at the top of its groove for 7°,
# which moves nothing, then Down, one degree more.
xdotool mousemove --window "$window" 56 166 click 1
sleep 0.5
import -window "$window" "$work/clicked.png"
xdotool key Down
sleep 1
import -window "$window" "$work/after.png"
cp "$work/after.png" "$screenshot"

# region NAME X Y W H: the pixels of that part of a shot, as text.
region() { convert "$1" -crop "$4x$5+$2+$3" +repage txt:- | tail -n +2 | awk '{print $3}'; }
[[ $(region "$work/clicked.png" 8 133 121 21) != $(region "$work/after.png" 8 133 121 21) ]] ||
  { echo "the angle field did not change after Down on the slider"; exit 1; }
[[ $(region "$work/clicked.png" 8 81 121 21) != $(region "$work/after.png" 8 81 121 21) ]] ||
  { echo "the solid angle did not change after Down on the slider"; exit 1; }

# Each caption's box (from the layout) and the pixel column just inside its
# right edge: a clipped caption has ink there.
background=$(region "$work/after.png" 1 1 1 1)
captions=(StaticText1:40:8:62 StaticText2:24:58:78 StaticText3:24:110:103 StaticText4:168:8:67
          StaticText5:279:8:130 StaticText6:431:8:87 StaticText7:562:8:111 StaticText8:312:110:69
          StaticText9:312:449:84)
for caption in "${captions[@]}"; do
  IFS=: read -r name x y width <<<"$caption"
  edge=$(region "$work/after.png" $((x + width - 1)) "$y" 1 17 | sort -u)
  [[ $edge == "$background" ]] || { echo "$name is cut at its right edge"; exit 1; }
  ink=$(region "$work/after.png" "$x" "$y" "$width" 17 | sort -u | wc -l)
  ((ink > 1)) || { echo "$name shows nothing"; exit 1; }
done
echo "the window under wine: started without options, Down on the slider changed the fields, every caption whole"
