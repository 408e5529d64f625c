#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Installs what lampe needs to build and test on Debian, only what is missing.
# Works as root or through sudo; safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config lld
  qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  libpng-dev librsvg2-bin locales fonts-wine
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(desktop-file-utils appstream dpkg-dev file groff-base
             googletest g++-aarch64-linux-gnu qemu-user
             emscripten fonttools python3-brotli brotli chromium
             man-db reuse lintian debhelper
             xvfb openbox xdotool x11-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi
             clang libclang-rt-dev orca speech-dispatcher speech-dispatcher-espeak-ng)
  # The browser tests run on the machine's Node.js and npm, or Debian's.
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
fi
if [[ "${1:-}" == "--web" ]]; then
  # Chromium builds the form into the page's HTML (web/tools/prerender.js).
  packages+=(emscripten fonttools python3-brotli brotli chromium)
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
# The cross builds: arm64 from a Debian root, Windows from Debian's sources.
if [[ "${1:-}" == "--arm64" ]]; then
  packages+=(debootstrap qemu-user g++-aarch64-linux-gnu dpkg-dev lintian)
fi
if [[ "${1:-}" == "--windows" ]]; then
  packages+=(g++-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 dpkg-dev zip unzip
             xvfb xdotool x11-utils imagemagick bsdutils fonts-wine
             icoutils python3-pefile nsis osslsigncode tmux groff)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Just after a desktop boots, its automatic updates often hold the package
# manager's locks: wait for them (up to ten minutes) rather than fail.
lock_wait=600
package_lock_held() {
  as_root python3 - "$@" <<'PY' 2>/dev/null
import fcntl, os, sys
for path in sys.argv[1:]:
    try:
        lock = os.open(path, os.O_RDWR)
    except OSError:
        continue
    try:
        fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        sys.exit(0)
    finally:
        os.close(lock)
sys.exit(1)
PY
}
wait_for_package_locks() {
  local waited=0
  while package_lock_held /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
    if ((waited == 0)); then echo "Another package manager is at work; waiting for it to finish..."; fi
    if ((waited >= lock_wait)); then echo "The package manager is still busy after ${lock_wait} s."; return 1; fi
    sleep 5
    waited=$((waited + 5))
  done
}
apt_get() {
  wait_for_package_locks
  # Should another one start between the wait and the command, apt waits too.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that the C library's locale never leaks into the conversions,
# which needs one comma locale to switch to.
if [[ "${1:-}" == "--test" ]] && ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  as_root localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
# wine makes a Windows user's locale from the C library's: the Windows tests
# play a French, an English and a German user.
if [[ "${1:-}" == "--windows" ]]; then
  for name in fr_FR en_US de_DE; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$" || as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
fi
