#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The installer's languages, on screen under wine (Xvfb, a window manager, a
# fresh prefix): its language box is titled in the system's language (French,
# German, English); installed in French, the uninstaller speaks French on an
# English system, and removes lampe when its buttons are pressed. Screenshots
# of the box and of the uninstaller are kept in OUT.
#   tests/windows_installer_languages_test.sh SETUP.EXE OUT
set -euo pipefail
setup=$(realpath "$1") out=$2
mkdir -p "$out"
work=$(mktemp -d)
display=61  # the first free display from :61 on
while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
unset WINEPATH
Xvfb "$DISPLAY" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver --kill 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wineboot --init </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
as_user() { local lang=$1; shift; env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang.UTF-8" "$@"; }
# The first window named NAME within half a minute, or a failure.
window() { timeout 30 xdotool search --sync --name "^$1" 2>/dev/null | head -n 1; }

for case in "fr_FR|Langue de l'installation" "de_DE|Sprache der Installation" "en_US|Installer language"; do
  lang=${case%%|*} title=${case#*|}
  as_user "$lang" wine "$setup" >/dev/null 2>&1 &
  [[ -n $(window "$title") ]] || { import -window root "$out/language-box-$lang.png"; echo "$lang: no box titled $title"; exit 1; }
  sleep 1
  import -window root "$out/language-box-$lang.png"
  wineserver --kill
  sleep 1
done
echo "the language box is titled in French, German and English after the system"

as_user fr_FR wine "$setup" /S </dev/null >/dev/null 2>&1
uninstaller=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/lampe/uninstall.exe' | head -n 1)
[[ -n $uninstaller ]] || { echo "no uninstaller after a French install"; exit 1; }
installed=$(dirname "$uninstaller")
as_user en_US wine "$installed/uninstall.exe" >/dev/null 2>&1 &
[[ -n $(window "Désinstallation de lampe") ]] ||
  { import -window root "$out/uninstaller-fr.png"; echo "the uninstaller does not speak French"; exit 1; }
sleep 1
import -window root "$out/uninstaller-fr.png"
xdotool key Return  # Désinstaller
for _ in $(seq 40); do [[ ! -e $installed/lampe.exe ]] && break; sleep 0.5; done
sleep 1
import -window root "$out/uninstaller-fr-done.png"
xdotool key Return  # Fermer
[[ ! -e $installed/lampe.exe ]] || { echo "the uninstaller left lampe.exe"; exit 1; }
echo "installed in French, the uninstaller speaks French on an English system and removes lampe"
