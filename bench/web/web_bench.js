// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page against a plain page with the same controls and no WebAssembly,
// in one headless Chromium run: load to the first interactive frame on a
// desktop and on a phone whose processor is four times slower, 1,000 angle
// moves through the page (core, fields, canvas), and the site's size.
//   node bench/web/web_bench.js      (after web/build.sh and npm ci in web/)
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require(path.join(__dirname, '..', '..', 'web', 'node_modules', 'playwright-core'));
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_SLOWDOWN = 4;

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build-web', 'site');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  // The baseline sits beside the site's own files, so that it loads the same table and style.
  fs.copyFileSync(path.join(__dirname, 'baseline.html'), path.join(site, 'baseline.html'));
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'] });
  const pages = { lampe: 'index.html?lang=fr-FR', baseline: 'baseline.html' };
  const load = { lampe: [], baseline: [] }, moves = { lampe: [], baseline: [] };
  const phoneLoad = { lampe: [], baseline: [] };
  for (let round = 0; round < 9; ++round) {
    for (const [name, file] of Object.entries(pages)) {
      const page = await browser.newPage();
      await page.goto('file://' + path.join(site, file));
      await page.waitForSelector('body[data-ready="true"]');
      load[name].push(await page.evaluate(() => window.lampe.readyAt));
      moves[name].push(await page.evaluate(() => {
        const slider = document.getElementById('TrackBar1');
        const start = performance.now();
        for (let i = 0; i < 1000; ++i) {
          const key = Math.floor(i / 173) % 2 === 0 ? 'ArrowDown' : 'ArrowUp';
          slider.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        }
        return performance.now() - start;
      }));
      await page.close();

      const phone = await browser.newContext(PHONE);
      const phonePage = await phone.newPage();
      const cdp = await phone.newCDPSession(phonePage);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: PHONE_SLOWDOWN });
      await phonePage.goto('file://' + path.join(site, file));
      await phonePage.waitForSelector('body[data-ready="true"]');
      phoneLoad[name].push(await phonePage.evaluate(() => window.lampe.readyAt));
      await phone.close();
    }
  }
  await browser.close();
  fs.unlinkSync(path.join(site, 'baseline.html'));

  const report = (label, figures, limit) => {
    const ratio = median(figures.lampe) / median(figures.baseline);
    console.log(`${label}: lampe ${median(figures.lampe).toFixed(1)} ms, baseline ${median(figures.baseline).toFixed(1)} ms, ` +
                `ratio ${ratio.toFixed(2)} (at most ${limit})`);
  };
  report('load to the first interactive frame', load, 1.5);
  report(`load on a phone, processor ${PHONE_SLOWDOWN}× slower`, phoneLoad, 1.5);
  report('1,000 angle moves', moves, 2);

  let raw = 0, gzipped = 0;
  for (const file of fs.readdirSync(site)) {
    const bytes = fs.readFileSync(path.join(site, file));
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  const core = fs.readFileSync(path.join(site, 'core.js'), 'utf8');
  const wasm = Buffer.from(core.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/)[1], 'base64');
  console.log(`site: ${raw} bytes, ${gzipped} bytes with gzip; the .wasm alone: ${wasm.length} bytes, ` +
              `${zlib.gzipSync(wasm, { level: 9 }).length} with gzip`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
