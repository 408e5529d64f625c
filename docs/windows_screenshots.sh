#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The README's pictures of the Windows edition, under wine on Xvfb with a
# window manager, in a fresh wine prefix with Tahoma in C:\windows\Fonts:
# Explorer showing the unpacked folder with lampe's icon, the installer's
# first page in French, the uninstaller in French after a French install
# (on an English system), a script's screenshot taken from a C: folder, and
# the Windows manual in French as a browser shows it.
#   docs/windows_screenshots.sh      (after scripts/cross-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(lampe VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=lampe-$version-windows-x64
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export DISPLAY=:57 LANG=fr_FR.UTF-8
Xvfb "$DISPLAY" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver --kill 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
openbox >/dev/null 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; do sleep 0.2; done
wineboot --init </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
cp -r "build-windows/package/$name" "$WINEPREFIX/drive_c/$name"

shoot() { sleep "$1"; import -window root "$2"; echo "$2"; }

wine explorer "C:\\$name" >/dev/null 2>&1 &
sleep 6
# lampe.exe's properties, from its context menu.
xdotool mousemove 199 245 click 3
sleep 1
xdotool mousemove 243 403 click 1
shoot 3 docs/windows-explorer.png
wineserver --kill; sleep 1

wine "build-windows/$name-setup.exe" >/dev/null 2>&1 &
sleep 4
xdotool key Return  # the language box, French chosen after LANG
shoot 3 docs/windows-installer-fr.png
wineserver --kill; sleep 1

wine "build-windows/$name-setup.exe" /S >/dev/null 2>&1
LANG=en_US.UTF-8 wine "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/lampe/uninstall.exe" >/dev/null 2>&1 &
shoot 5 docs/windows-uninstaller-fr.png
wineserver --kill; sleep 1

printf 'type Edit5 60\ntype Edit6 90\nenter Edit5\nangle 50\ndistance 4\nscreenshot shot.png\n' \
  >"$WINEPREFIX/drive_c/$name/shot.txt"
(cd "$WINEPREFIX/drive_c/$name" && env -u DISPLAY wine lampe.com --script shot.txt >/dev/null 2>&1)
cp "$WINEPREFIX/drive_c/$name/shot.png" docs/windows-script-screenshot.png
echo docs/windows-script-screenshot.png

# The manual's examples, files and see-also, as a browser shows them.
(cd web && node - "$PWD/../build-windows/package/$name/manual/lampe.fr.html" "$PWD/../docs/windows-manual-fr.png" <<'JS'
const { chromium } = require('@playwright/test');
(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  const page = await browser.newPage({ viewport: { width: 900, height: 1000 } });
  await page.goto('file://' + process.argv[2]);
  await page.evaluate(() => document.querySelector('a[name="EXEMPLES"]').scrollIntoView());
  await page.screenshot({ path: process.argv[3] });
  await browser.close();
})();
JS
)
echo docs/windows-manual-fr.png
