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
  share/icons/hicolor/256x256/apps/net.lampe.Lampe.png
  share/man/man1/lampe.1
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

# The manual page and --help name the same options and script commands.
manual=$(groff -t -man -Tascii -P-cbou "$root/share/man/man1/lampe.1" 2>/dev/null)
for word in --script --help --version angle distance click type enter key resize screenshot print \
            LC_NUMERIC "error:" "script:"; do
  grep -q -- "$word" <<<"$manual" || { echo "the manual page lacks $word"; exit 1; }
  "$root/bin/lampe" --help | grep -q -- "$word" || { echo "--help lacks $word"; exit 1; }
done
echo "1 passed, 0 failed"
