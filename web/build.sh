#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Builds the web page into build-web/site/: the core in WebAssembly (Debian's
# emscripten, on the software Extended), the control table generated from
# ui/Unit1.ui, and the page's own files.
#   web/build.sh            builds
#   web/build.sh --serve    builds, then serves the site on 127.0.0.1 and prints the address
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web
site=$out/site

command -v emcmake >/dev/null || scripts/install-deps.sh --web
# Debian's emcc finds its acorn module only through Debian's node path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAMPE_CORE_ONLY=ON \
  -DLAMPE_SOFT_EXTENDED=ON -DLAMPE_BUILD_TESTS=OFF -DLAMPE_BUILD_BENCH=OFF >/dev/null
cmake --build "$out/wasm" --target lampe_core

rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/style.css web/lampe.js web/sw.js web/manifest.webmanifest "$site/"
cp "$out/wasm/web/core.js" "$site/core.js"
cp data/net.lampe.Lampe.svg "$site/icon.svg"
rsvg-convert --width=256 --height=256 --output="$site/icon.png" data/net.lampe.Lampe.svg
python3 web/generate_layout.py ui/Unit1.ui >"$site/layout.js"
echo "built $site"

if [[ "${1:-}" == "--serve" ]]; then
  port=${PORT:-8765}
  echo "serving http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
