// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// How the page arrives: the form drawn and taking input before the core is
// there, the core's module a script of its own, the files precompressed, the
// font cut to the page's own glyphs, and a browser without WebAssembly told
// so in its language.
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { test, expect, site, pageUrl, runDesktop } = require('./support');
const { holdCore } = require('../tools/core_held');

test('the form is drawn, and takes input, before the core is ready; what was done meanwhile then counts', async ({ page }) => {
  const release = await holdCore(page);
  await page.goto(pageUrl('fr-FR'));
  await expect(page.locator('#Edit5')).toHaveValue('0,3');
  await expect(page.getByRole('button', { name: "change l'echelle" })).toBeVisible();
  expect(await page.evaluate(() => document.body.dataset.ready)).toBeUndefined();
  // Painted: the first contentful paint is behind us while the core is held.
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length === 1);
  for (const name of ['Edit7', 'Edit8', 'Edit9']) await expect(page.locator('#' + name)).toHaveValue('');
  // The user types a power and moves the angle while the core streams in.
  await page.locator('#Edit5').fill('60');
  await page.locator('#TrackBar1').focus();
  await page.keyboard.press('PageDown');
  await page.keyboard.press('PageDown');
  release();
  await page.waitForSelector('body[data-ready="true"]');
  // Typed, then moved, as on the desktop: the copies agree, marks included.
  const desktop = runDesktop('type Edit5 60\nangle 9\nangle 11\ncopy\n', 'fr_FR.UTF-8').stdout;
  expect(await page.evaluate(() => window.lampe.run('copy\n').stdout)).toBe(desktop);
});

test('the core is a script of its own, fetched once before the page\'s runs, the module\'s own bytes', async ({ page }) => {
  const fetched = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  await page.goto(pageUrl('fr-FR'));
  await page.waitForSelector('body[data-ready="true"]');
  expect(fetched.filter((file) => /core/.test(file))).toEqual(['/core-bytes.js']);
  expect(await page.evaluate(() => window.LAMPE_CORE_BYTES)).toBeUndefined();  // not kept once compiled
  // A character a byte: the module as it was built, every byte value among them.
  const module = fs.readFileSync(path.join(site, '..', 'wasm', 'web', 'core.wasm'));
  const script = fs.readFileSync(path.join(site, 'core-bytes.js'), 'utf8');
  const text = JSON.parse(script.slice(script.indexOf('"'), script.lastIndexOf('"') + 1));
  expect(Buffer.from(Array.from(text, (c) => c.charCodeAt(0) & 0xff)).equals(module)).toBe(true);
  expect(new Set(module).size).toBe(256);
  expect(fs.readFileSync(path.join(site, 'page.js'), 'utf8')).not.toMatch(/[A-Za-z0-9+/]{1000}/);  // no inlined module
});

test('the service worker answers the luminaire\'s module as application/wasm, whatever the host said', async ({ browser }) => {
  const { serve } = require('../tools/serve');
  const server = await serve(0);
  const context = await browser.newContext({ serviceWorkers: 'allow' });
  try {
    const page = await context.newPage();
    await page.goto(server.url + 'index.html?lang=fr-FR');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // now under the worker
    await page.waitForSelector('body[data-ready="true"]');
    expect(await page.evaluate(() => Boolean(navigator.serviceWorker.controller))).toBe(true);
    // A cached answer whose type a host got wrong, answered again by the worker.
    const type = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      const url = new URL('luminaire-core.wasm', location.href).href;
      const right = await cache.match(url);
      await cache.put(url, new Response(await right.arrayBuffer(), { headers: { 'Content-Type': 'application/octet-stream' } }));
      return (await fetch('luminaire-core.wasm')).headers.get('Content-Type');
    });
    expect(type).toBe('application/wasm');
  } finally {
    await context.close();
    server.close();
  }
});

test('every text file has its gzip and brotli copies, the same bytes once decompressed, and the host serves them', async ({ page }) => {
  const files = fs.readdirSync(site).filter((file) => /\.(js|wasm|html|css|svg|webmanifest)$/.test(file));
  expect(files).toContain('core-bytes.js');
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file));
    expect(zlib.gunzipSync(fs.readFileSync(path.join(site, file + '.gz'))).equals(bytes), file).toBe(true);
    expect(zlib.brotliDecompressSync(fs.readFileSync(path.join(site, file + '.br'))).equals(bytes), file).toBe(true);
  }
  const encodings = {};
  page.on('response', (response) => {
    encodings[new URL(response.url()).pathname] = response.headers()['content-encoding'];
  });
  await page.goto(pageUrl('fr-FR'));
  await page.waitForSelector('body[data-ready="true"]');
  expect(encodings['/core-bytes.js']).toBe('br');
  expect(encodings['/page.js']).toBe('br');
});

test('the font holds the glyphs of every text the page shows, in every language, and not the whole face', async ({ browser }) => {
  // Every character the page shows: its texts after a tour of every section
  // and message, in each language.
  const shown = new Set();
  for (const lang of ['fr-FR', 'en-GB', 'de-DE']) {
    const page = await browser.newPage();
    await page.goto(pageUrl(lang));
    await page.waitForSelector('body[data-ready="true"]');
    const texts = await page.evaluate(() => {
      const seen = [document.body.innerText];
      seen.push(window.lampe.run('type Edit5 abc\nenter Edit5\ncone on\nangle 180\ntype Edit9 -1\nenter Edit9\n' +
                                 'type Edit1 999\nenter Edit1\ncopy\nplane\nplane table\nunits imperial\nplane\n').stderr);
      seen.push(window.lampe.run('copy\n').stdout);
      for (const element of document.querySelectorAll('[title], [aria-label], [aria-valuetext]')) {
        seen.push(element.title, element.getAttribute('aria-label') || '', element.getAttribute('aria-valuetext') || '');
      }
      for (const element of document.querySelectorAll('.visually-hidden, [role="menuitem"], [role="menuitemradio"]')) {
        seen.push(element.textContent);
      }
      return seen.join('');
    });
    for (const character of texts) shown.add(character.codePointAt(0));
    await page.close();
  }
  // The code points a font maps, read with fonttools.
  const { execFileSync } = require('child_process');
  const codePoints = (font) => new Set(JSON.parse(execFileSync('/usr/bin/python3', ['-c',
    'import json, sys\nfrom fontTools.ttLib import TTFont\n' +
    'print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))', font], { encoding: 'utf8' })));
  const mapped = codePoints(path.join(site, 'wine-tahoma.woff2'));
  const whole = codePoints('/usr/share/wine/fonts/tahoma.ttf');
  // What the face has and the page shows is in the subset; it is far smaller than the face.
  const missing = [...shown].filter((code) => whole.has(code) && !mapped.has(code) && code > 0x20)
    .map((code) => String.fromCodePoint(code));
  expect(missing).toEqual([]);
  expect(mapped.size).toBeLessThan(whole.size / 4);
});

for (const [lang, said] of [['fr-FR', "Ce navigateur n'exécute pas WebAssembly"],
  ['en-GB', 'This browser does not run WebAssembly'], ['de-DE', 'Dieser Browser führt kein WebAssembly aus']]) {
  test(`without WebAssembly the page says so in its language (${lang})`, async ({ page }) => {
    await page.addInitScript(() => { delete window.WebAssembly; });
    await page.goto(pageUrl(lang));
    await page.waitForSelector('body[data-ready="no-core"]');
    await expect(page.getByRole('alert')).toContainText(said);
    await expect(page.locator('#Edit5')).toBeVisible();  // the form stays, drawn
  });
}

test('without JavaScript the page says what it needs in all three languages', async ({ browser }) => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(pageUrl('fr-FR'));
  const text = await page.locator('body').innerText();
  expect(text).toContain('lampe a besoin de JavaScript pour calculer.');
  expect(text).toContain('lampe needs JavaScript to compute.');
  expect(text).toContain('lampe braucht JavaScript zum Rechnen.');
  expect(await page.locator('noscript p[lang="de"]').count()).toBe(1);
  await context.close();
});

test('opened from the disk (file://), where nothing can be fetched, the page computes all the same', async ({ page }) => {
  await page.goto('file://' + path.join(site, 'index.html') + '?lang=fr-FR');
  await page.waitForSelector('body[data-ready="true"]');
  const script = 'type Edit5 60\ntype Edit6 90\nenter Edit5\nangle 50\nprint\n';
  expect(await page.evaluate((text) => window.lampe.run(text).stdout, script))
    .toBe(runDesktop(script, 'fr_FR.UTF-8').stdout);
});

// Every kind of action a user can take before the core is there, as a user
// takes it.
const ACTIONS = {
  power: async (page) => { await page.locator('#Edit5').fill('60'); await page.locator('#Edit5').press('Enter'); },
  angle: async (page) => { await page.locator('#Edit1').fill('50'); await page.locator('#Edit1').press('Enter'); },
  wanted: async (page) => { await page.locator('#Edit9').fill('500'); await page.locator('#Edit9').press('Enter'); },
  typed: async (page) => { await page.locator('#Edit6').fill('90'); },
  groove: async (page) => {
    const box = await page.locator('#TrackBar2').boundingBox();
    await page.mouse.click(box.x + box.width * 0.9, box.y + box.height / 2);
  },
  key: async (page) => { await page.locator('#TrackBar1').focus(); await page.keyboard.press('PageDown'); },
  scale: async (page) => { await page.locator('#Button1').click(); },
  cone: async (page) => { await page.locator('#CheckBox1-box').click(); },
};

// What the user ends with: every field's text, its marks, and the sliders.
const outcome = (page) => page.evaluate(() => ({
  fields: window.lampe.run('copy\n').stdout,
  marks: [...document.querySelectorAll('#form input[type="text"]')]
    .map((edit) => edit.id + (edit.classList.contains('typed') ? ' typed' : '')),
  sliders: window.lampe.run('print\n').stdout,
}));

async function dismissMessages(page) {
  while (await page.locator('#message').isVisible()) await page.keyboard.press('Enter');
}

test('what the user did before the core arrived gives what it gives once the core is there, in every order of two', async ({ page }) => {
  test.slow();
  const names = Object.keys(ACTIONS);
  for (const first of names) {
    for (const second of names) {
      const order = first + ' then ' + second;
      await page.unrouteAll();
      await page.goto(pageUrl('fr-FR'));
      await page.waitForSelector('body[data-ready="true"]');
      for (const name of [first, second]) {
        await ACTIONS[name](page);
        await dismissMessages(page);
      }
      const ready = await outcome(page);

      const release = await holdCore(page);
      await page.goto(pageUrl('fr-FR'));
      await expect(page.locator('#Edit5')).toHaveValue('0,3');
      for (const name of [first, second]) await ACTIONS[name](page);
      expect(await page.evaluate(() => document.body.dataset.ready), order).toBeUndefined();
      release();
      await page.waitForSelector('body[data-ready="true"]');
      await dismissMessages(page);
      expect(await outcome(page), order).toEqual(ready);
    }
  }
});
