// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form painted from the page's HTML alone: the same, element for
// element, as the script builds it, in every language and both arrangements;
// the script attaches to it without changing it; and what the user does
// before the script arrives counts as it would have once it is there.
const fs = require('fs');
const path = require('path');
const { test, expect, root, pageUrl, runDesktop, printFields } = require('./support');
const { holdCore } = require('../tools/core_held');

// The page as built without the form in its HTML (web/tools/prerender.js keeps it).
const UNRENDERED = fs.readFileSync(path.join(root, 'build-web', 'index.unrendered.html'), 'utf8');
const ARRANGEMENTS = {
  designed: { viewport: { width: 900, height: 700 }, deviceScaleFactor: 1 },
  column: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
};

// What the page shows of the form, its menu button and its summary, as a
// tree: each element's name, attributes (sorted, a style's declarations
// too) and texts; a field's text and a box's tick as they are now, not as the
// HTML began them. Left out: the canvases' backing sizes, the column
// sketch's size and the summary's place above an on-screen keyboard,
// measured on the device once laid out.
function shown() {
  const tree = (node) => {
    if (node.nodeType === Node.TEXT_NODE) return node.textContent.trim() === '' ? null : node.textContent;
    const attributes = [...node.attributes].filter((a) => {
      if (a.name === 'value' || a.name === 'checked') return false;
      if (node.localName === 'canvas' && (a.name === 'width' || a.name === 'height')) return false;
      return !((node.id === 'sketch-column' || node.id === 'summary') && a.name === 'style');
    }).map((a) => [a.name, a.name === 'style' ? a.value.split(';').map((d) => d.trim()).filter(Boolean).sort().join('; ')
      : a.value]).sort();
    const now = node.localName === 'input' ? [node.type === 'checkbox' ? String(node.checked) : node.value] : [];
    return [node.localName, attributes, ...now, ...[...node.childNodes].map(tree).filter((child) => child !== null)];
  };
  const part = (id) => (document.getElementById(id) ? tree(document.getElementById(id)) : null);
  return JSON.stringify({ lang: document.documentElement.lang, title: document.title, body: document.body.className,
                          menu: part('menu-button'), form: part('form'), summary: part('summary') }, null, 1);
}

const frames = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

// The page in `language` on `arrangement`: `how` is 'painted' (its script
// never arrives), 'built' (its HTML without the form, which the script
// builds) or 'attached' (both); the core held back unless `core`.
async function formOf(browser, language, arrangement, how, core = false) {
  const context = await browser.newContext({ ...ARRANGEMENTS[arrangement], locale: language });
  const page = await context.newPage();
  if (!core) await holdCore(page);
  if (how === 'painted') await page.route('**/page.js', (route) => route.abort());
  if (how === 'built') {
    await page.route('**/index.html*', (route) => route.fulfill({ contentType: 'text/html', body: UNRENDERED }));
  }
  await page.goto(pageUrl(language));
  if (core) await page.waitForSelector('body[data-ready="true"]');
  else if (how !== 'painted') await page.waitForFunction(() => window.lampe !== undefined);
  await frames(page);
  const result = await page.evaluate(shown);
  await context.close();
  return result;
}

for (const language of ['fr-FR', 'en-US', 'de-DE']) {
  for (const arrangement of Object.keys(ARRANGEMENTS)) {
    test(`painted from the HTML as the script builds it, ${arrangement}, ${language}`, async ({ browser }) => {
      const built = await formOf(browser, language, arrangement, 'built');
      expect(built).toContain(arrangement === 'column' ? '"column"' : '"TrackBar1"');
      expect(await formOf(browser, language, arrangement, 'painted')).toBe(built);
      expect(await formOf(browser, language, arrangement, 'attached')).toBe(built);
      // And once the core has spoken: the return actions, the distance's centimetres.
      expect(await formOf(browser, language, arrangement, 'attached', true))
        .toBe(await formOf(browser, language, arrangement, 'built', true));
    });
  }
}

test('a locale whose decimal sign is not its language\'s own gets its fields in its sign before the script', async ({ browser }) => {
  const context = await browser.newContext({ locale: 'de-CH' });
  const page = await context.newPage();
  await page.route('**/page.js', (route) => route.abort());
  await page.goto(pageUrl());
  await expect(page.locator('#Edit5')).toHaveValue('0.3');
  await expect(page.locator('#Edit6')).toHaveValue('26.666666');
  await expect(page.locator('#Button1')).toHaveText('Skala wechseln');
  await context.close();
});

test('what the user does before the script arrives counts, in order, as on the desktop', async ({ page }) => {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/page.js', async (route) => {
    await released;
    await route.continue();
  });
  await page.goto(pageUrl('fr-FR'), { waitUntil: 'commit' });
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length === 1);
  await expect(page.locator('#TrackBar1')).toBeFocused();
  const scrolled = await page.evaluate(() => window.scrollY);
  // The angle moved by keys (which scroll nothing), a power typed and
  // applied, the scale changed, the cone box ticked, and an efficacy typed
  // and left unapplied.
  await page.keyboard.press('PageDown');
  await page.keyboard.press('ArrowDown');
  expect(await page.evaluate(() => window.scrollY)).toBe(scrolled);
  await page.locator('#Edit5').fill('60');
  await page.locator('#Edit5').press('Enter');
  await page.locator('#Button1').click();
  await page.locator('#CheckBox1').click();
  await page.locator('#Edit6').fill('90');
  release();
  await page.waitForSelector('body[data-ready="true"]');
  const desktop = runDesktop('key TrackBar1 PageDown\nkey TrackBar1 Down\ntype Edit5 60\nenter Edit5\nclick\ncone on\n' +
                             'type Edit6 90\nprint\ncopy\n', 'fr_FR.UTF-8').stdout;
  expect(await printFields(page) + await page.evaluate(() => window.lampe.run('copy\n').stdout)).toBe(desktop);
  await expect(page.locator('#Edit6')).toHaveClass(/typed/);
});
