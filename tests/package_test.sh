#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks its contents and computed dependencies.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/lampe_*.deb)
info=$(dpkg-deb --info "$deb")
grep -q '^ Package: lampe$' <<<"$info"
grep -q '^ Section: science$' <<<"$info"
grep -Eq '^ Depends: .*libqt6widgets6' <<<"$info" || { echo "$info"; echo "Depends not computed"; exit 1; }
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/lampe ./usr/share/applications/net.lampe.Lampe.desktop \
            ./usr/share/man/man1/lampe.1; do
  grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
echo "1 passed, 0 failed"
