#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The README's pictures of a measured luminaire, from the sources' top folder
# once build/ and build-web/site are built: the "Luminaire" tool window and
# the form with the lamp beside the cone, on a 1366 × 768 screen under Xvfb
# and openbox, as the window's own test drives it (Ctrl+O, the height typed,
# "Utiliser dans le formulaire"); the polar curve and the isolux lines as the
# program exports them; the page's section in Chromium, on a laptop and on a
# 320-px phone.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=tests/data/luminaires/lm63-1995-half.ies
/usr/bin/python3 tests/luminaire_xvfb_test.py build/app/lampe "$file" "$work" >/dev/null 2>&1
cp "$work/luminaire-1366x768-1.png" docs/luminaire-window.png
cp "$work/beside-1366x768-1.png" docs/luminaire-beside-cone.png
printf 'open %s\nluminaire plane 3\nexport polar png docs/luminaire-polar.png\nexport isolux png docs/luminaire-isolux.png\n' \
  "$file" | LANG=fr_FR.UTF-8 LANGUAGE=fr XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=offscreen \
  build/app/lampe --script - >/dev/null
(cd web && node tools/serve.js 8798 ../build-web/site >/dev/null 2>&1 & echo $! >"$work/server")
trap 'kill "$(cat "$work/server")" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd web && node - "$PWD/../$file" "$PWD/../docs" <<'JS'
const { chromium } = require('@playwright/test');
const [file, docs] = process.argv.slice(2);
(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  for (const [width, height, name, mobile] of [[1280, 800, 'luminaire-page', false], [320, 640, 'luminaire-page-320', true]]) {
    const context = await browser.newContext({ viewport: { width, height }, isMobile: mobile, hasTouch: mobile,
                                               locale: 'fr-FR' });
    const page = await context.newPage();
    await page.goto('http://127.0.0.1:8798/index.html?lang=fr-FR');
    await page.waitForSelector('body[data-ready="true"]');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                         page.evaluate(() => window.lampe.luminaire.choose())]);
    await chooser.setFiles(file);
    await page.waitForSelector('#luminaire-figures dt');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.screenshot({ path: `${docs}/${name}.png` });
    await context.close();
  }
  await browser.close();
})();
JS
)
