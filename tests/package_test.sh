#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from a copy of the committed sources, as
# dpkg-buildpackage does for a distribution (its own build, CTest offscreen),
# then checks the package's files, fields and computed dependencies, and that
# lintian --pedantic has nothing to say.
#   tests/package_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^project(lampe VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir "$work/lampe-$version"
git ls-files -z | xargs -0 cp --parents -t "$work/lampe-$version"
(cd "$work/lampe-$version" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
  { tail -40 "$work/build.log"; echo "dpkg-buildpackage failed"; exit 1; }

deb=$work/lampe_$version-1_amd64.deb
[[ -f $deb ]] || { ls "$work"; echo "no lampe_$version-1_amd64.deb"; exit 1; }
info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == lampe && $(field Section) == science && $(field Version) == "$version-1" ]] ||
  { echo "$info"; exit 1; }
[[ $(field Maintainer) == "lampe developers <developers@lampe.net>" ]] || { echo "$info"; exit 1; }
[[ $(field Recommends) == "fonts-wine, qt6-translations-l10n" ]] || { echo "Recommends: $(field Recommends)"; exit 1; }
grep -Eq 'libqt6widgets6.*libstdc\+\+6|libstdc\+\+6.*libqt6widgets6' <<<"$(field Depends)" ||
  { echo "Depends not computed: $(field Depends)"; exit 1; }
# The window needs Qt's platform plug-ins, which libqt6gui6 only recommends.
grep -q 'qt6-qpa-plugins' <<<"$(field Depends)" || { echo "Depends lacks qt6-qpa-plugins: $(field Depends)"; exit 1; }

expected=(
  ./usr/bin/lampe
  ./usr/share/applications/net.lampe.Lampe.desktop
  ./usr/share/metainfo/net.lampe.Lampe.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/net.lampe.Lampe.svg
  ./usr/share/man/man1/lampe.1.gz
  ./usr/share/man/fr/man1/lampe.1.gz
  ./usr/share/man/de/man1/lampe.1.gz
  ./usr/share/doc/lampe/copyright
  ./usr/share/doc/lampe/changelog.gz
  ./usr/share/doc/lampe/changelog.Debian.gz
  ./usr/share/doc/lampe/examples/tour.txt
  ./usr/share/lintian/overrides/lampe
)
for size in 16 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/net.lampe.Lampe.png"); done
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) <(printf '%s\n' "$files") ||
  { echo "the package's files differ from the expected list (< expected, > packaged)"; exit 1; }

# Tags only (E:, W:, I:, P:, X:); lintian's notes to root and its explanations are not findings.
report=$(lintian --pedantic --info --tag-display-limit 0 "$work/lampe_$version-1_amd64.changes" 2>&1 |
  grep -E '^[EWIPX]: ' || true)
if [[ -n $report ]]; then
  echo "lintian --pedantic says:"
  echo "$report"
  exit 1
fi
echo "lintian --pedantic: nothing to report"
echo "1 passed, 0 failed"
