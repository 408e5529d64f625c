#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Installs the dependencies, builds everything with warnings as errors and
# runs every test in three builds:
#   build        the normal one;
#   build-soft   on lampe's software Extended instead of the x87's long double;
#   build-asan   under AddressSanitizer, UndefinedBehaviorSanitizer and
#                LeakSanitizer (any report fails the run);
# then runs each fuzz target briefly (build-fuzz, clang); builds the web page
# (build-web/site) and runs its tests in headless
# Chromium, against the normal build's desktop program, and what Orca says of
# it in Chromium under Xvfb (tests/orca_page_test.py); builds the Debian
# package from a copy of the sources and runs lintian on it; checks the
# licensing of every file with reuse; and makes and tests the other desktops:
#   build-arm64    the whole program for arm64, every test under qemu-aarch64,
#                  and the arm64 Debian package (scripts/cross-arm64.sh);
#   build-windows  the whole program for Windows, every test under wine, and
#                  the Windows zip (scripts/cross-windows.sh).
# The cross builds keep what they make once (an arm64 Debian root, Qt for
# Windows) in ~/.cache/lampe-cross, and make it again when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
jobs=$(nproc)

# Qt for Windows is what takes longest on a fresh machine: it is built from
# the start, at low priority, in the time the other steps leave free.
windows_prepare_log=$(mktemp)
nice -n 15 scripts/cross-windows.sh --prepare >"$windows_prepare_log" 2>&1 &
windows_prepare=$!

reuse lint

cmake -S . -B build -G Ninja -DLAMPE_WERROR=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

cmake -S . -B build-soft -G Ninja -DLAMPE_WERROR=ON -DLAMPE_SOFT_EXTENDED=ON -DLAMPE_BUILD_BENCH=OFF
cmake --build build-soft --parallel "$jobs"
ctest --test-dir build-soft --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLAMPE_WERROR=ON \
  -DLAMPE_SANITIZE=ON -DLAMPE_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

# Each fuzz target, on a few seconds' worth of inputs from its corpus.
fuzz/run.sh --runs 10000

web/build.sh
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error &&
  npx playwright test)
# What Orca itself says of the page in Chromium (the window's is a CTest test).
timeout 600 python3 tests/orca_page_test.py build-web/site build/app/lampe

tests/package_test.sh

scripts/cross-arm64.sh
wait "$windows_prepare" || { cat "$windows_prepare_log"; echo "preparing the Windows build failed"; exit 1; }
rm -f "$windows_prepare_log"
scripts/cross-windows.sh
