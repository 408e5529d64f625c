// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page against a plain page with the same controls and no WebAssembly,
// in one headless Chromium run, both served over HTTP as a host serves them
// (web/tools/serve.js, precompressed copies included): the first paint and
// the first interactive frame on a desktop, on a phone whose processor is
// four times slower, and on a 1.6 Mbit/s link with 150 ms of latency; 1,000
// angle moves through the page (core, fields, canvas); and the site's size.
//   node bench/web/web_bench.js      (after web/build.sh and npm ci in web/)
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require(path.join(__dirname, '..', '..', 'web', 'node_modules', 'playwright-core'));
const { serve, SITE: site } = require(path.join(__dirname, '..', '..', 'web', 'tools', 'serve'));
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_SLOWDOWN = 4;
// A slow mobile link, as DevTools's presets give it: bytes a second, ms.
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const ROUNDS = 9;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The first paint with content and the first interactive frame, in ms from the navigation.
async function load(browser, url, options, throttle) {
  const context = await browser.newContext({ ...options, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (throttle.cpu) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle.cpu });
  if (throttle.link) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', throttle.link);
  }
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  const times = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    ready: window.lampe.readyAt,
  }));
  await context.close();
  return times;
}

async function main() {
  // The baseline sits beside the site's own files, so that it loads the same table and style.
  fs.copyFileSync(path.join(__dirname, 'baseline.html'), path.join(site, 'baseline.html'));
  const server = await serve(0);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'] });
  const pages = { lampe: 'index.html?lang=fr-FR', baseline: 'baseline.html' };
  const settings = {
    desktop: [{ viewport: { width: 900, height: 700 } }, {}],
    'phone, processor 4× slower': [PHONE, { cpu: PHONE_SLOWDOWN }],
    'phone, 1.6 Mbit/s and 150 ms': [PHONE, { link: SLOW_LINK }],
  };
  const figures = {};  // setting -> page -> {paint: [], ready: []}
  const moves = { lampe: [], baseline: [] };
  for (let round = 0; round < ROUNDS; ++round) {
    for (const [name, file] of Object.entries(pages)) {
      for (const [setting, [options, throttle]] of Object.entries(settings)) {
        if (round >= 3 && throttle.link) continue;  // three rounds of the slow link are enough
        const times = await load(browser, server.url + file, options, throttle);
        figures[setting] ??= {};
        figures[setting][name] ??= { paint: [], ready: [] };
        figures[setting][name].paint.push(times.paint);
        figures[setting][name].ready.push(times.ready);
      }
      const page = await browser.newPage();
      await page.goto(server.url + file);
      await page.waitForSelector('body[data-ready="true"]');
      moves[name].push(await page.evaluate(() => {
        const slider = document.getElementById('TrackBar1');
        slider.focus();
        const start = performance.now();
        for (let i = 0; i < 1000; ++i) {
          const key = Math.floor(i / 173) % 2 === 0 ? 'ArrowDown' : 'ArrowUp';
          slider.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        }
        return performance.now() - start;
      }));
      await page.close();
    }
  }
  await browser.close();
  server.close();
  fs.unlinkSync(path.join(site, 'baseline.html'));

  let over = 0;
  const report = (label, lampe, baseline, limit) => {
    const ratio = median(lampe) / median(baseline);
    over += ratio > limit;
    console.log(`${label}: lampe ${median(lampe).toFixed(1)} ms, baseline ${median(baseline).toFixed(1)} ms, ` +
                `ratio ${ratio.toFixed(2)} (at most ${limit}${ratio > limit ? ': above' : ''})`);
  };
  // The first paint needs the HTML alone; the slow link's limit allows for
  // its bytes (the form of every language and arrangement, the style and font).
  for (const [setting, byPage] of Object.entries(figures)) {
    report(`${setting}, first paint`, byPage.lampe.paint, byPage.baseline.paint, setting.includes('Mbit') ? 1.2 : 1.1);
    report(`${setting}, ready`, byPage.lampe.ready, byPage.baseline.ready, 1.5);
  }
  report('1,000 angle moves', moves.lampe, moves.baseline, 1.2);

  let raw = 0, gzipped = 0, brotli = 0;
  for (const file of fs.readdirSync(site)) {
    if (/\.(gz|br)$/.test(file)) continue;
    const bytes = fs.readFileSync(path.join(site, file));
    raw += bytes.length;
    gzipped += fs.existsSync(path.join(site, file + '.gz')) ? fs.statSync(path.join(site, file + '.gz')).size
                                                             : zlib.gzipSync(bytes, { level: 9 }).length;
    brotli += fs.existsSync(path.join(site, file + '.br')) ? fs.statSync(path.join(site, file + '.br')).size
                                                            : bytes.length;
  }
  const size = (file) => fs.statSync(path.join(site, file)).size;
  console.log(`site: ${raw} bytes, ${gzipped} as served with gzip, ${brotli} with brotli; ` +
              `core-bytes.js ${size('core-bytes.js')} (${size('core-bytes.js.br')} with brotli), ` +
              `page.js ${size('page.js')}, font ${size('wine-tahoma.woff2')}, ` +
              `index.html ${size('index.html')} (${size('index.html.br')} with brotli)`);
  if (over > 0) process.exitCode = 1;
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
