// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The README's screenshots of the page: the desktop, a tablet and a phone, in
// the light and the dark theme, after the same moves.
//   node web/tools/screenshots.js [FOLDER]     (after web/build.sh; default docs/)
const path = require('path');
const { chromium, devices } = require(path.join(__dirname, '..', 'node_modules', 'playwright-core'));

const root = path.resolve(__dirname, '..', '..');
const folder = path.resolve(process.argv[2] || path.join(root, 'docs'));
const page = 'file://' + path.join(root, 'build-web', 'site', 'index.html') + '?lang=fr-FR';
const LAYOUTS = {
  desktop: { viewport: { width: 900, height: 600 } },
  tablet: { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true },
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
};
const SCRIPT = 'type Edit5 60\ntype Edit6 90\nangle 50\ndistance 4\n';

async function main() {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'] });
  for (const [name, options] of Object.entries(LAYOUTS)) {
    for (const colorScheme of ['light', 'dark']) {
      const context = await browser.newContext({ ...options, colorScheme, deviceScaleFactor: 1 });
      const tab = await context.newPage();
      await tab.goto(page);
      await tab.waitForSelector('body[data-ready="true"]');
      await tab.evaluate((text) => window.lampe.run(text), SCRIPT);
      await tab.evaluate(() => document.activeElement.blur());
      const file = path.join(folder, `web-${name}-${colorScheme}.png`);
      await tab.screenshot({ path: file });
      console.log(file);
      await context.close();
    }
  }
  await browser.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
