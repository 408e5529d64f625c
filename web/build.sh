#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Builds the web page into build-web/site/: the core in WebAssembly (Debian's
# emscripten, on the software Extended), the control table generated from
# ui/Unit1.ui, the translation tables and manifests generated from
# translations/*.ts, and the page's own files.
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
cmake --build "$out/wasm" --target lampe_core lampe_luminaire_core

rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/style.css web/language.js web/arrangement.js web/slider.js web/sketch.js web/layouts.js web/menu.js web/dom.js web/plane.js web/luminaire.js web/share.js \
  web/lampe.js web/sw.js web/manifest.webmanifest "$site/"
cp "$out/wasm/web/core.js" "$site/"
# The core's module as a script that holds it, from file:// as well.
python3 web/tools/core_script.py "$out/wasm/web/core.wasm" >"$site/core-bytes.js"
cp "$out/wasm/web/luminaire-core.js" "$out/wasm/web/luminaire-core.wasm" "$site/"
# The luminaire's module for a page opened from file://, where it cannot be fetched.
{ printf 'window.LAMPE_LUMINAIRE_WASM = "'; base64 -w0 "$site/luminaire-core.wasm"; printf '";\n'; } \
  >"$site/luminaire-file.js"
python3 web/generate_layout.py ui/Unit1.ui >"$site/layout.js"
python3 web/generate_translations.py "$site" translations/lampe_*.ts
cat web/i18n.js >>"$site/translations.js"  # the tables and the code that reads them

# The scripts in the order index.html lists them, as one file: one request
# instead of a dozen on a slow link. The page loads page.js alone (and the
# core's script, which its extra attribute keeps out of this list).
scripts=$(sed -n 's|^<script src="\([^"]*\)" defer></script>$|\1|p' web/index.html)
# layout.js stays beside it for the benchmark's plain page.
(cd "$site" && cat $scripts >page.js && rm $(printf '%s\n' $scripts | grep -vx layout.js))
python3 - "$site/index.html" <<'PY'
import re, sys
path = sys.argv[1]
html = open(path, encoding="utf-8").read()
tags = re.findall(r'<script src="[^"]*" defer></script>\n', html)
html = html.replace(tags[0], '<script src="page.js" defer></script>\n', 1)
for tag in tags[1:]:
    html = html.replace(tag, "", 1)
open(path, "w", encoding="utf-8").write(html)
PY

# The page's font: Wine's Tahoma from Debian's fonts-wine, as WOFF2 with only
# the glyphs of the page's texts in every language (every character of the
# files that hold them, the core's messages included) and printable ASCII for
# what the user types, with its licence beside it.
tahoma=/usr/share/wine/fonts/tahoma.ttf
[[ -f $tahoma ]] && command -v pyftsubset >/dev/null && command -v brotli >/dev/null || scripts/install-deps.sh --web
python3 -c 'import sys; print("".join(open(f, "rb").read().decode("utf-8", "ignore") for f in sys.argv[1:]))' \
  $(ls "$site"/*.js | grep -v '/core-bytes.js$') "$site"/*.html "$out/wasm/web/core.wasm" >"$out/page-texts.txt"
pyftsubset "$tahoma" --text-file="$out/page-texts.txt" --unicodes=U+0020-007E --layout-features='*' \
  --drop-tables+=BDF,FFTM --flavor=woff2 --output-file="$site/wine-tahoma.woff2"
cp web/font-notice.txt "$site/wine-tahoma.notice.txt"
cp LICENSES/LGPL-2.1-or-later.txt "$site/wine-tahoma.licence.txt"

# The form written into index.html as the script builds it, for a first
# paint without script (the page as built without it kept beside the site).
command -v chromium >/dev/null && command -v npm >/dev/null || scripts/install-deps.sh --web
[[ -d web/node_modules/playwright-core ]] ||
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node web/tools/prerender.js "$site" "$out/index.unrendered.html"

# Icons from the SVG: the manifest's sizes, and a maskable one whose artwork
# keeps to the safe zone (the inner 80 %) on the icon's own background.
cp data/net.lampe.Lampe.svg "$site/icon.svg"
for size in 192 512; do
  rsvg-convert --width=$size --height=$size --output="$site/icon-$size.png" data/net.lampe.Lampe.svg
done
python3 web/maskable_icon.py data/net.lampe.Lampe.svg >"$out/icon-maskable.svg"
rsvg-convert --width=512 --height=512 --output="$site/icon-maskable-512.png" "$out/icon-maskable.svg"
# The store's screenshots, narrow and wide.
cp docs/web-phone-light.png docs/web-desktop-light.png "$site/"
for language in en de; do
  cp "docs/web-phone-light.$language.png" "docs/web-desktop-light.$language.png" "$site/"
done

# Precompressed copies beside the files, for a host that serves them.
find "$site" -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.html' -o -name '*.css' -o -name '*.svg' \
  -o -name '*.webmanifest' -o -name '*.txt' \) -print0 | while IFS= read -r -d '' file; do
  gzip -9 -n -k -f "$file"
  brotli -q 11 -k -f "$file"
done
echo "built $site"

if [[ "${1:-}" == "--serve" ]]; then
  port=${PORT:-8765}
  echo "serving http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
