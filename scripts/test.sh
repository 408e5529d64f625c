#!/usr/bin/env bash
# Installs the dependencies, builds everything with warnings as errors and
# runs every test: once in the normal build, once more under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (a build of its own, so the
# normal one stays fast). Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DLAMPE_WERROR=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLAMPE_WERROR=ON \
  -DLAMPE_SANITIZE=ON -DLAMPE_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
