// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The README's and the manifests' screenshots of the page: the desktop, a
// tablet and a phone, in the light and the dark theme, after the same moves;
// the manifests' narrow and wide ones in English and German too; and the
// 320 px phone mid-drag, with the on-screen keyboard up, and in the dark.
//   node web/tools/screenshots.js [FOLDER]     (after web/build.sh; default docs/)
const path = require('path');
const { chromium } = require(path.join(__dirname, '..', 'node_modules', 'playwright-core'));
const { serve } = require('./serve');

const root = path.resolve(__dirname, '..', '..');
const folder = path.resolve(process.argv[2] || path.join(root, 'docs'));
const LAYOUTS = {
  desktop: { viewport: { width: 900, height: 600 } },
  tablet: { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true },
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
};
const SMALL_PHONE = { viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true };
// The height a phone's keyboard leaves of a 568 px screen.
const KEYBOARD_LEAVES = 300;
const SCRIPT = 'type Edit5 60\ntype Edit6 90\nangle 50\ndistance 4\n';

async function main() {
  const server = await serve(0);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'] });
  const open = async (options, language, colorScheme = 'light') => {
    const context = await browser.newContext({ ...options, colorScheme, deviceScaleFactor: 1, serviceWorkers: 'block' });
    const tab = await context.newPage();
    await tab.goto(server.url + 'index.html?lang=' + language);
    await tab.waitForSelector('body[data-ready="true"]');
    await tab.evaluate((text) => window.lampe.run(text), SCRIPT);
    await tab.evaluate(() => document.activeElement.blur());
    return { context, tab };
  };
  const shoot = async (tab, name) => {
    const file = path.join(folder, name);
    await tab.screenshot({ path: file });
    console.log(file);
  };

  for (const [name, options] of Object.entries(LAYOUTS)) {
    for (const colorScheme of ['light', 'dark']) {
      const { context, tab } = await open(options, 'fr-FR', colorScheme);
      await shoot(tab, `web-${name}-${colorScheme}.png`);
      await context.close();
    }
  }
  for (const language of ['en-GB', 'de-DE']) {
    for (const name of ['phone', 'desktop']) {
      const { context, tab } = await open(LAYOUTS[name], language);
      await shoot(tab, `web-${name}-light.${language.slice(0, 2)}.png`);
      await context.close();
    }
  }

  // The 320 px phone: a finger halfway along the angle slider, scrolled to
  // it; typing the power with the keyboard up; the dark theme.
  for (const colorScheme of ['light', 'dark']) {
    const { context, tab } = await open(SMALL_PHONE, 'fr-FR', colorScheme);
    const slider = tab.locator('#TrackBar1');
    await slider.scrollIntoViewIfNeeded();
    const box = await slider.boundingBox();
    const cdp = await context.newCDPSession(tab);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const y = box.y + box.height / 2;
    const thumb = await tab.locator('#TrackBar1 .thumb').boundingBox();
    await touch('touchStart', [{ x: thumb.x + thumb.width / 2, y }]);
    for (let i = 1; i <= 6; ++i) await touch('touchMove', [{ x: thumb.x + thumb.width / 2 + i * 12, y }]);
    await shoot(tab, `web-phone-320-drag-${colorScheme}.png`);
    await touch('touchEnd', []);
    await context.close();
  }
  {
    const { context, tab } = await open(SMALL_PHONE, 'fr-FR');
    await tab.locator('#Edit5').tap();
    await tab.setViewportSize({ width: SMALL_PHONE.viewport.width, height: KEYBOARD_LEAVES });
    await tab.locator('#Edit5').scrollIntoViewIfNeeded();
    await tab.keyboard.type('5');
    await shoot(tab, 'web-phone-320-keyboard.png');
    await context.close();
  }
  await browser.close();
  server.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
