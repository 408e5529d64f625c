# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Sourced by the cross-build scripts: the cache they share, outside the source
# tree, and Debian source packages fetched through an apt state of the cache's
# own, so that the machine's apt configuration stays as it is.

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

cache="${LAMPE_CROSS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lampe-cross}"
mkdir -p "$cache"
debian_mirror="${LAMPE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
debian_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

source_apt() {
  local state="$cache/apt-sources"
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
  printf 'deb-src %s %s main\ndeb-src %s %s-updates main\n' \
    "$debian_mirror" "$debian_suite" "$debian_mirror" "$debian_suite" >"$state/sources.list"
  "$@" -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User=root
}

# fetch_debian_source PACKAGE DIR: downloads the current source of PACKAGE
# into DIR (once per version) and prints the path of its .dsc.
fetch_debian_source() {
  local package=$1 dir=$2 version
  mkdir -p "$dir"
  if [[ -z "${source_lists_updated:-}" ]]; then
    source_apt apt-get update -qq >&2
    source_lists_updated=1
  fi
  version=$(source_apt apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -n 1)
  local dsc="$dir/${package}_${version#*:}.dsc"
  if [[ ! -e "$dsc" ]]; then
    (cd "$dir" && source_apt apt-get source --download-only -qq "$package=$version" >&2)
  fi
  echo "$dsc"
}

dsc_version() {
  sed -n 's/^Version: //p' "$1"
}

# The x86-64 program whose output the others must match byte for byte:
# build/app/lampe, built here when the normal build has not made it yet.
build_x86_64_lampe() {
  [[ -x build/app/lampe ]] || { cmake -S . -B build -G Ninja && cmake --build build --target lampe; }
}
