#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Installs into a temporary DESTDIR and checks the tree a desktop expects.
#   tests/install_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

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
version=$(env -u DISPLAY "$root/bin/lampe" --version)
[[ $version == "lampe "* ]] || { echo "--version said: $version"; exit 1; }

# Both manual pages read without a warning at 80 columns, have the same
# sections, and name the same options and script commands as --help.
for page in man/man1/lampe.1 man/fr/man1/lampe.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$root/share/$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || { echo "$page: $warnings"; exit 1; }
  manual=$(groff -t -man -Tutf8 -P-cbou "$root/share/$page" 2>/dev/null)
  for word in --script --help --version angle distance click type enter key resize screenshot print \
              LC_NUMERIC "error:" "script:" -platform -style -reverse; do
    grep -q -- "$word" <<<"$manual" || { echo "$page lacks $word"; exit 1; }
    "$root/bin/lampe" --help | grep -q -- "$word" || { echo "--help lacks $word"; exit 1; }
  done
done
[[ $(grep -c '^\.SH' "$root/share/man/man1/lampe.1") == $(grep -c '^\.SH' "$root/share/man/fr/man1/lampe.1") ]] ||
  { echo "the French manual page has other sections than the English one"; exit 1; }

# The installed example runs.
output=$(env -u DISPLAY -u LC_ALL -u LC_NUMERIC LANG=fr_FR.UTF-8 "$root/bin/lampe" --script \
  "$root/share/doc/lampe/examples/tour.txt" 2>/dev/null)
grep -q $'^Edit7\t8,00000012715657$' <<<"$output" || { echo "the installed tour gave: $output"; exit 1; }
"$root/bin/lampe" --version | grep -q '^License MIT' || { echo "--version names no licence"; exit 1; }
echo "1 passed, 0 failed"
