#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The README's pictures of the lit plane, from the sources' top folder once
# build/ and build-web/site are built: the window with "Plan éclairé"
# docked beside the form under Xvfb and openbox, and below it on the
# laptops' screens, driven by xdotool as a user would (in
# French, metric; in American English, imperial by default), and the page in
# Chromium in both units.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# SCREEN LOCALE PICTURE WHAT: the window (beside, on a wide screen) or the
# whole screen (the panel below the form, on a laptop's).
scene() {
  local display=:$((90 + RANDOM % 9)) locale=$2.UTF-8 picture=docs/$3.png
  Xvfb "$display" -screen 0 "$1x24" >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  sleep 1
  mkdir -p "$work/config/lampe"
  printf '[plane]\nopen=true\n' >"$work/config/lampe/lampe.conf"
  DISPLAY=$display XDG_CONFIG_HOME=$work/config LANG=$locale LANGUAGE=${locale%%_*} \
    build/app/lampe >/dev/null 2>&1 &
  local program=$!
  sleep 2
  local form
  form=$(DISPLAY=$display xdotool search --name 'QLV204' | head -1)
  type_into() {  # client x, y, text
    DISPLAY=$display xdotool mousemove --window "$form" "$1" "$2" click --repeat 3 1 type "$3"
  }
  type_into 200 41 60
  type_into 340 41 90
  DISPLAY=$display xdotool key Return
  type_into 60 143 50  # the angle field: Return sends its slider there
  DISPLAY=$display xdotool key Return
  type_into 340 143 30  # and the distance field
  DISPLAY=$display xdotool key Return
  sleep 1
  if [[ $4 == window ]]; then
    DISPLAY=$display import -window "$form" "$picture"
  else
    DISPLAY=$display import -window root "$picture"
  fi
  kill $program $xvfb
  wait $program $xvfb 2>/dev/null || true
  echo "$picture"
}
scene 1600x1100 fr_FR plane-desktop window
scene 1600x1100 en_US plane-desktop-imperial window
scene 1280x800 fr_FR plane-desktop-1280x800 screen
scene 1366x768 de_DE plane-desktop-1366x768 screen
NODE_PATH=web/node_modules node - <<'JS'
const { chromium } = require('playwright');
(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  for (const [lang, picture] of [['fr-FR', 'docs/plane-page.png'], ['en-US', 'docs/plane-page-imperial.png']]) {
    const page = await browser.newPage({ viewport: { width: 1500, height: 860 }, locale: lang });
    await page.goto('file://' + process.cwd() + '/build-web/site/index.html?lang=' + lang);
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => window.lampe.run('type Edit5 60\ntype Edit6 90\ndistance 4\nangle 50\ntarget 500\n'));
    await page.screenshot({ path: picture });
    console.log(picture);
  }
  // The laptops' screens and a 320 px phone, scrolled to the lit plane.
  for (const [viewport, mobile, picture] of [[{ width: 1280, height: 800 }, false, 'docs/plane-page-1280x800.png'],
    [{ width: 1366, height: 768 }, false, 'docs/plane-page-1366x768.png'],
    [{ width: 320, height: 568 }, true, 'docs/plane-page-320.png']]) {
    const page = await browser.newPage({ viewport, isMobile: mobile, hasTouch: mobile, locale: 'fr-FR' });
    await page.goto('file://' + process.cwd() + '/build-web/site/index.html?lang=fr-FR');
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => window.lampe.run('type Edit5 60\ntype Edit6 90\ndistance 4\nangle 50\n'));
    await page.evaluate(() => document.getElementById('plane-title').scrollIntoView());
    await page.screenshot({ path: picture });
    console.log(picture);
  }
  await browser.close();
})();
JS
