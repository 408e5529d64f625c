#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# A script's screenshot on Windows draws its captions: the unpacked folder on
# C: of a fresh wine prefix (never Z:, where a Linux path would resolve), the
# Tahoma face in C:\windows\Fonts standing in for Windows' own. The captions'
# row must match the Linux program's pixel for pixel (within 20 % of colour);
# the same with the font folder pointed at an empty one must not, which shows
# that the check sees missing glyphs. A Tahoma installed for the user alone
# (in %LOCALAPPDATA%\Microsoft\Windows\Fonts) draws them as well; with no
# Tahoma at all, a sans-serif face of the system's draws letters, never
# boxes. And no font path of another system is built into the program.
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
# Tahoma installed for the user alone.
user_fonts=$(find "$WINEPREFIX/drive_c/users" -maxdepth 1 -mindepth 1 -type d ! -name Public | head -n 1)/AppData/Local/Microsoft/Windows/Fonts
mkdir -p "$user_fonts"
mv "$WINEPREFIX/drive_c/windows/Fonts/tahoma.ttf" "$user_fonts/"
windows_captions user
user=$(differing "$work/user-captions.png" "$work/linux-captions.png")
rm "$user_fonts/tahoma.ttf"
# No font at all: boxes, which the check must see.
windows_captions fontless 'WINEQT_QPA_FONTDIR=C:\lampe-fonts\empty'
fontless=$(differing "$work/fontless-captions.png" "$work/linux-captions.png")
# No Tahoma, but a symbol face first, as a folder's order might give it, then a Latin one.
cp /usr/share/wine/fonts/marlett.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
windows_captions stand-in
stand_in=$(differing "$work/stand-in-captions.png" "$work/fontless-captions.png")
echo "captions' pixels unlike the Linux program's: $drawn from C:, $user with the user's own Tahoma," \
  "$fontless without fonts; a stand-in face's unlike boxes: $stand_in"
((drawn <= 20)) || { echo "the screenshot's captions are not drawn as on Linux"; exit 1; }
((user <= 20)) || { echo "a Tahoma installed for the user alone is not used"; exit 1; }
((fontless > 500)) || { echo "without fonts the captions still match: the check cannot see them"; exit 1; }
((stand_in > 500)) || { echo "without Tahoma the captions are boxes"; exit 1; }
for program in lampe.exe lampe.com; do
  ! grep -aq '/usr/share/wine\|/usr/share/fonts' "$folder/$program" || { echo "$program holds a Linux font path"; exit 1; }
done
