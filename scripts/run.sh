#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Installs the dependencies, builds lampe and starts its window. Without a
# display it says so and runs the tour headless instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target lampe

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here: running examples/tour.txt headless (lampe --script examples/tour.txt)."
  exec build/app/lampe --script examples/tour.txt
fi
exec build/app/lampe "$@"
