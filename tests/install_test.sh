#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Installs into a temporary DESTDIR and checks the tree a desktop expects:
# the Linux one, or for a Windows build the folder of the Windows zip. A
# cross-built program runs through its emulator.
#   tests/install_test.sh BUILD_DIR linux|windows [EMULATOR...]
set -euo pipefail
build=$1
system=$2
shift 2
emulator=("$@")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

if [[ $system == windows ]]; then
  DESTDIR="$stage" cmake --install "$build" --prefix / >/dev/null
  expected=(
    lampe.exe lampe.com README.txt README.fr.txt examples/tour.txt
    manual/lampe.html manual/lampe.fr.html manual/lampe.de.html
    platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libpng16.dll zlib1.dll
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
    translations/qtbase_fr.qm translations/qtbase_de.qm
    licences/lampe.LICENSE.txt licences/qt6-base.copyright.txt licences/libpng.LICENSE.txt
    licences/qt6-translations-l10n.copyright.txt
  )
  for file in "${expected[@]}"; do
    [[ -f $stage/$file ]] || { echo "missing: $file"; ls -R "$stage"; exit 1; }
  done
  # What only the tests use stays out.
  for file in Qt6Test.dll platforms/qminimal.dll; do
    [[ ! -e $stage/$file ]] || { echo "shipped although only the tests use it: $file"; exit 1; }
  done
  # Every shipped DLL's licence: Debian's copyright file of the package it comes from.
  for package in libz-mingw-w64 mingw-w64-x86-64-dev; do
    [[ -f $stage/licences/$package.copyright.txt ]] || { echo "no licence of $package"; ls "$stage/licences"; exit 1; }
  done
  # The folder runs as unpacked: no DLL from the build's folders.
  version=$(env -u WINEPATH "${emulator[@]}" "$stage/lampe.exe" --version)
  [[ $version == "lampe "* ]] || { echo "--version said: $version"; exit 1; }
  output=$(env -u WINEPATH "${emulator[@]}" "$stage/lampe.exe" --script "$stage/examples/tour.txt")
  grep -q $'^Edit7\t8[,.]00000012715657$' <<<"$output" || { echo "the unpacked tour gave: $output"; exit 1; }
  # The console's twin gives the same; the manual holds every option.
  [[ $(env -u WINEPATH "${emulator[@]}" "$stage/lampe.com" --script "$stage/examples/tour.txt") == "$output" ]] ||
    { echo "lampe.com's tour differs from lampe.exe's"; exit 1; }
  for page in lampe lampe.fr lampe.de; do
    for word in --script --format --strict --help --version; do
      grep -q -- "$word" "$stage/manual/$page.html" || { echo "manual/$page.html lacks $word"; exit 1; }
    done
    grep -q '<img' "$stage/manual/$page.html" && { echo "manual/$page.html draws something as an image"; exit 1; }
  done
  echo "1 passed, 0 failed"
  exit 0
fi

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
expected=(
  bin/lampe
  share/applications/net.lampe.Lampe.desktop
  share/metainfo/net.lampe.Lampe.metainfo.xml
  share/icons/hicolor/scalable/apps/net.lampe.Lampe.svg
  share/icons/hicolor/16x16/apps/net.lampe.Lampe.png
  share/icons/hicolor/32x32/apps/net.lampe.Lampe.png
  share/icons/hicolor/48x48/apps/net.lampe.Lampe.png
  share/icons/hicolor/64x64/apps/net.lampe.Lampe.png
  share/icons/hicolor/128x128/apps/net.lampe.Lampe.png
  share/icons/hicolor/256x256/apps/net.lampe.Lampe.png
  share/man/man1/lampe.1
  share/man/fr/man1/lampe.1
  share/man/de/man1/lampe.1
  share/doc/lampe/examples/tour.txt
)
for file in "${expected[@]}"; do
  [[ -f $root/$file ]] || { echo "missing: /usr/$file"; exit 1; }
done
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[[ -z $extra ]] || { echo "unexpected files installed:"; echo "$extra"; exit 1; }

[[ -x $root/bin/lampe ]] || { echo "/usr/bin/lampe is not executable"; exit 1; }
file "$root/share/icons/hicolor/256x256/apps/net.lampe.Lampe.png" | grep -q '256 x 256' ||
  { echo "the PNG icon is not 256x256"; exit 1; }
grep -q '^Exec=lampe$' "$root/share/applications/net.lampe.Lampe.desktop"

desktop-file-validate "$root/share/applications/net.lampe.Lampe.desktop"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/net.lampe.Lampe.metainfo.xml"
version=$(env -u DISPLAY "${emulator[@]}" "$root/bin/lampe" --version)
[[ $version == "lampe "* ]] || { echo "--version said: $version"; exit 1; }

# The three manual pages read without a warning at 80 columns, have the same
# sections, and name the same options and script commands as --help in each
# language, which is in that language.
# The help is read once: a grep -q that stops at the first match would leave
# the program writing into a closed pipe.
words=(--script --format --strict --help --version angle distance click cone type enter key resize
       screenshot print copy plane table units target export ies ldt LC_NUMERIC "error:" "script:"
       -platform -style -reverse open luminaire)
declare -A first_words=([fr_FR]="Usage : lampe" [en_US]="Usage: lampe" [de_DE]="Aufruf: lampe")
for locale in "${!first_words[@]}"; do
  help=$(env -u LANGUAGE LC_ALL=$locale.UTF-8 "${emulator[@]}" "$root/bin/lampe" --help)
  [[ $help == "${first_words[$locale]}"* ]] || { echo "--help under $locale: ${help%%$'\n'*}"; exit 1; }
  for word in "${words[@]}"; do
    grep -q -- "$word" <<<"$help" || { echo "--help under $locale lacks $word"; exit 1; }
  done
done
sections=$(grep -c '^\.SH' "$root/share/man/man1/lampe.1")
for page in man/man1/lampe.1 man/fr/man1/lampe.1 man/de/man1/lampe.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$root/share/$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || { echo "$page: $warnings"; exit 1; }
  manual=$(MANWIDTH=80 man -l "$root/share/$page" 2>/dev/null)
  for word in "${words[@]}"; do
    grep -q -- "$word" <<<"$manual" || { echo "$page lacks $word"; exit 1; }
  done
  # The Windows text stays out of the Linux page.
  ! grep -q 'ERRORLEVEL\|HKEY_CURRENT_USER\|uninstall.exe' <<<"$manual" || { echo "$page speaks of Windows"; exit 1; }
  [[ $(grep -c '^\.SH' "$root/share/$page") == "$sections" ]] ||
    { echo "$page has other sections than the English one"; exit 1; }
done

# The installed example runs.
output=$(env -u DISPLAY -u LC_ALL -u LC_NUMERIC LANG=fr_FR.UTF-8 "${emulator[@]}" "$root/bin/lampe" --script \
  "$root/share/doc/lampe/examples/tour.txt" 2>/dev/null)
grep -q $'^Edit7\t8,00000012715657$' <<<"$output" || { echo "the installed tour gave: $output"; exit 1; }
"${emulator[@]}" "$root/bin/lampe" --version | grep -q '^License MIT' || { echo "--version names no licence"; exit 1; }
echo "1 passed, 0 failed"
