#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The release is one: NEWS.md, debian/changelog, the metainfo, the manual
# pages and the build give the same version, and all but the build the same
# date. The program's --version and About take the build's.
#   tests/release_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
news=$(sed -n 's/^## lampe \([0-9.]*\) (\([0-9-]*\))$/\1 \2/p' NEWS.md | head -n 1)
debian_version=$(sed -n '1s/^lampe (\([0-9.]*\)-[0-9]*).*/\1/p' debian/changelog)
debian_date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' debian/changelog | head -n 1)" +%F)
metainfo=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' data/net.lampe.Lampe.metainfo.xml |
  head -n 1)
project=$(sed -n 's/^project(lampe VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
echo "NEWS.md: $news; debian/changelog: $debian_version $debian_date; metainfo: $metainfo; CMake: $project"
[[ -n $news && $news == "$debian_version $debian_date" && $news == "$metainfo" && ${news%% *} == "$project" ]]
# The manual pages carry the release's version and date too.
for page in data/lampe*.1; do
  header=$(sed -n 's/^\.TH LAMPE 1 "\([0-9-]*\)" "lampe \([0-9.]*\)".*/\2 \1/p' "$page")
  echo "$page: $header"
  [[ $header == "$news" ]]
done
echo "1 passed, 0 failed"
