#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# A script's screenshot on Windows draws its captions: the unpacked folder on
# C: of a fresh wine prefix (never Z:, where a Linux path would resolve), the
# Tahoma face in C:\windows\Fonts standing in for Windows' own. The captions'
# row must match the Linux program's pixel for pixel (within 20 % of colour);
# the same with the font folder pointed at an empty one must not, which shows
# that the check sees missing glyphs.
#   tests/windows_fonts_test.sh FOLDER LINUX_LAMPE
set -euo pipefail
folder=$1 linux=$(realpath "$2")
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot --init </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
mkdir -p "$WINEPREFIX/drive_c/lampe-fonts/empty"
cp -r "$folder/." "$WINEPREFIX/drive_c/lampe-fonts/"
printf 'angle 50\nscreenshot shot.png\n' >"$WINEPREFIX/drive_c/lampe-fonts/shot.txt"

# The row of captions above the first fields, and how many of its pixels
# differ from the Linux program's.
captions() { convert "$1" -crop 680x20+0+6 +repage "$2"; }
differing() { compare -metric AE -fuzz 20% "$1" "$2" null: 2>&1 || true; }
(cd "$work" && printf 'angle 50\nscreenshot linux.png\n' | env -u LANGUAGE LC_ALL=fr_FR.UTF-8 "$linux" --script -)
captions "$work/linux.png" "$work/linux-captions.png"
# The Windows program's screenshot from C:, with the variables given, as
# captions in $work/NAME-captions.png.
windows_captions() {
  local name=$1
  shift
  (cd "$WINEPREFIX/drive_c/lampe-fonts" && rm -f shot.png &&
    env -u LC_ALL -u LANGUAGE -u WINEQT_QPA_FONTDIR LANG=fr_FR.UTF-8 "$@" wine lampe.com --script shot.txt \
      </dev/null >/dev/null 2>&1)
  captions "$WINEPREFIX/drive_c/lampe-fonts/shot.png" "$work/$name-captions.png"
}
windows_captions windows
drawn=$(differing "$work/windows-captions.png" "$work/linux-captions.png")
windows_captions fontless 'WINEQT_QPA_FONTDIR=C:\lampe-fonts\empty'
fontless=$(differing "$work/fontless-captions.png" "$work/linux-captions.png")
echo "captions' pixels unlike the Linux program's: $drawn from C:, $fontless without fonts"
((drawn <= 20)) || { echo "the screenshot's captions are not drawn as on Linux"; exit 1; }
((fontless > 500)) || { echo "without fonts the captions still match: the check cannot see them"; exit 1; }
