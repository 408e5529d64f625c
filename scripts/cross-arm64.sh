#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# lampe for arm64, built and tested on this x86-64 Debian machine:
#   1. an arm64 Debian root with Qt, libpng and Google Benchmark, made once with
#      debootstrap and kept in the cache; it serves as the sysroot and as
#      qemu-aarch64's library prefix. No binfmt handler is registered: every
#      arm64 program runs through qemu-aarch64, named explicitly;
#   2. the whole program, benchmark included, in build-arm64, with
#      cmake/aarch64-linux-gnu.cmake, and every test under qemu-aarch64;
#   3. the arm64 Debian package (build-arm64/deb/lampe_*_arm64.deb), built by
#      dpkg-buildpackage -a arm64 in an amd64 build root of its own with arm64
#      multiarch, checked with lintian --pedantic, unpacked and run in the
#      arm64 root.
# The cache is LAMPE_CROSS_CACHE, by default ~/.cache/lampe-cross.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cross-common.sh

scripts/install-deps.sh --arm64
jobs=$(nproc)
arm64_cache="$cache/arm64"
mkdir -p "$arm64_cache"

# debootstrap's first stage only (the second would run arm64 programs): it
# fetches every package and their dependencies; unpacking them all is a sysroot.
root_packages=qt6-base-dev,libpng-dev,libgl-dev,libbenchmark-dev,fonts-wine,qt6-translations-l10n
root="$arm64_cache/root-$debian_suite"
if [[ ! -e "$root/.complete" || $(cat "$root/.complete") != "$root_packages" ]]; then
  echo "Making the arm64 Debian root in $root"
  rm -rf "$root"
  as_root debootstrap --arch=arm64 --foreign --variant=minbase --include="$root_packages" \
    "$debian_suite" "$root" "$debian_mirror" >"$arm64_cache/debootstrap.log"
  for deb in "$root"/var/cache/apt/archives/*.deb; do dpkg-deb -x "$deb" "$root"; done
  rm -f "$root"/var/cache/apt/archives/*.deb
  # What fontconfig-config's maintainer script would set up with Debian's
  # defaults: the hinting and bitmap settings that the captions are measured with.
  for conf in 10-hinting-slight.conf 70-no-bitmaps.conf; do
    ln -sf "/usr/share/fontconfig/conf.avail/$conf" "$root/etc/fonts/conf.d/$conf"
  done
  echo "$root_packages" >"$root/.complete"
fi

export QT_PLUGIN_PATH="$root/usr/lib/aarch64-linux-gnu/qt6/plugins"
cmake -S . -B build-arm64 -G Ninja -DLAMPE_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DLAMPE_ARM64_ROOT="$root" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build build-arm64 --parallel "$jobs"
ctest --test-dir build-arm64 --output-on-failure --parallel "$jobs"
build_x86_64_lampe
tests/same_digits_test.sh build/app/lampe qemu-aarch64 -L "$root" build-arm64/app/lampe

# The package, built as a Debian cross build is: in an amd64 build root of
# its own, with arm64 added as a foreign architecture and the build
# dependencies for arm64 installed there, the machine's own packages untouched.
# The tests have just run under qemu, so the package is built with nocheck.
buildd="$arm64_cache/buildd-$debian_suite"
if [[ ! -e "$buildd/.complete" ]]; then
  echo "Making the amd64 build root in $buildd"
  rm -rf "$buildd"
  as_root debootstrap --variant=buildd --include=crossbuild-essential-arm64 \
    "$debian_suite" "$buildd" "$debian_mirror" >"$arm64_cache/debootstrap-buildd.log"
  as_root chroot "$buildd" dpkg --add-architecture arm64
  touch "$buildd/.complete"
fi
as_root cp /etc/resolv.conf "$buildd/etc/resolv.conf"
in_buildd() { as_root chroot "$buildd" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

# The source folder is named by the one version, CMake's project version.
version=$(sed -n 's/^project(lampe VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -rf "$buildd/build" && mkdir -p "$buildd/build/lampe-$version"
git ls-files -z | xargs -0 cp --parents -t "$buildd/build/lampe-$version"
in_buildd apt-get update -qq
in_buildd env DEBIAN_FRONTEND=noninteractive apt-get build-dep -qq -y -a arm64 -P nocheck,cross \
  "/build/lampe-$version" >"$arm64_cache/build-dep.log"
in_buildd sh -c "cd /build/lampe-$version && DEB_BUILD_OPTIONS=nocheck \
  dpkg-buildpackage -a arm64 --build-profiles=nocheck,cross -us -uc -b" >"$arm64_cache/dpkg-buildpackage.log" 2>&1 ||
  { tail -40 "$arm64_cache/dpkg-buildpackage.log"; echo "dpkg-buildpackage -a arm64 failed"; exit 1; }
mkdir -p build-arm64/deb
rm -f build-arm64/deb/*
cp "$buildd"/build/lampe_*_arm64.deb "$buildd"/build/lampe-dbgsym_*_arm64.deb "$buildd"/build/lampe_*_arm64.changes \
  "$buildd"/build/lampe_*_arm64.buildinfo build-arm64/deb/
deb=$(ls build-arm64/deb/lampe_*_arm64.deb)
# The .changes names only files that are beside it.
changes=$(ls build-arm64/deb/lampe_*_arm64.changes)
for named in $(awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files { print $5 }' "$changes"); do
  [[ -e build-arm64/deb/$named ]] || { echo "$changes names $named, which is not beside it"; exit 1; }
done
# The window needs Qt's platform plug-ins: a dependency, not a recommendation.
dpkg-deb --field "$deb" Depends | grep -q 'qt6-qpa-plugins' || { echo "$deb does not depend on qt6-qpa-plugins"; exit 1; }

report=$(lintian --pedantic --info --tag-display-limit 0 build-arm64/deb/lampe_*_arm64.changes 2>&1 |
  grep -E '^[EWIPX]: ' || true)
[[ -z $report ]] || { echo "lintian --pedantic says:"; echo "$report"; exit 1; }
echo "lintian --pedantic: nothing to report on $(basename "$deb")"
[[ $(dpkg-deb --field "$deb" Architecture) == arm64 ]] || { echo "$deb is not for arm64"; exit 1; }

# The package's program, unpacked and run with the arm64 root's libraries,
# prints the same tour as the program just tested.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
from_package=$(env -u DISPLAY -u LC_ALL LANG=C.UTF-8 LANGUAGE=fr \
  qemu-aarch64 -L "$root" "$unpacked/usr/bin/lampe" --script "$unpacked/usr/share/doc/lampe/examples/tour.txt" 2>/dev/null)
from_build=$(env -u DISPLAY -u LC_ALL LANG=C.UTF-8 LANGUAGE=fr \
  qemu-aarch64 -L "$root" build-arm64/app/lampe --script examples/tour.txt 2>/dev/null)
[[ -n $from_package && $from_package == "$from_build" ]] ||
  { echo "the packaged program's tour differs from the build's"; exit 1; }
echo "the arm64 package's program prints the tour as the tested build does"
