// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's address holds its state: opened with a fragment, the page shows
// what the desktop's script of the same lines shows; each recalculation
// rewrites the fragment in place; a malformed fragment is refused whole.
// The share entry, and the photometric files the page downloads, read back
// by three.js's IES loader as well as compared with the desktop's bytes.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test, expect, openPage, pageUrl, printFields, runDesktop } = require('./support');

const LOCALES = { 'fr-FR': 'fr_FR.UTF-8', 'en-US': 'en_US.UTF-8' };

// The lines a fragment stands for, as the desktop's script writes them.
function linesOf(state, separator) {
  const typed = (text) => text.replace('.', separator);
  return ['type Edit5 ' + typed(state.power), 'type Edit6 ' + typed(state.efficacy),
    ...(state.scale === 1 ? ['click'] : []), ...(state.cone === 1 ? ['cone on'] : []),
    'angle ' + state.angle, 'distance ' + state.distance, 'enter Edit5'].join('\n') + '\n';
}
const fragmentOf = (state) => '#' + ['angle', 'distance', 'scale', 'power', 'efficacy', 'cone']
  .map((key) => key + '=' + state[key]).join('&');

const STATES = [
  { angle: 50, distance: 3, scale: 1, power: '60', efficacy: '90', cone: 1 },
  { angle: 50, distance: 3, scale: 0, power: '60', efficacy: '90', cone: 0 },
  { angle: 7, distance: 0, scale: 0, power: '0.3', efficacy: '26.666666', cone: 1 },
  { angle: 180, distance: 8, scale: 1, power: '1500', efficacy: '110.5', cone: 0 },
  { angle: 133, distance: 5, scale: 1, power: '2.5e2', efficacy: '12', cone: 1 },
];

async function openWith(browser, locale, fragment) {
  const context = await browser.newContext({ locale, viewport: { width: 1000, height: 800 }, acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(pageUrl(locale) + fragment);
  await page.waitForSelector('body[data-ready="true"]');
  return { context, page };
}

test('a fragment restores the state the desktop makes of its lines, on both scales and models', async ({ browser }) => {
  for (const [locale, desktopLocale] of Object.entries(LOCALES)) {
    const separator = locale === 'fr-FR' ? ',' : '.';
    for (const state of STATES) {
      const { context, page } = await openWith(browser, locale, fragmentOf(state));
      const expected = runDesktop(linesOf(state, separator) + 'print\n', desktopLocale);
      expect(expected.stderr).toBe('');
      expect(await printFields(page), `${locale} ${fragmentOf(state)}`).toBe(expected.stdout);
      await expect(page.locator('#message')).not.toBeVisible();
      await expect.poll(() => page.evaluate(() => window.location.hash)).toBe(fragmentOf(state));
      await context.close();
    }
  }
});

test('every recalculation rewrites the fragment in place, adding no history entry', async ({ browser }) => {
  const { context, page } = await openWith(browser, 'fr-FR', '');
  expect(await page.evaluate(() => window.location.hash)).toBe('');
  const entries = await page.evaluate(() => window.history.length);
  await page.evaluate(() => window.lampe.run('type Edit5 60,5\ntype Edit6 90\nenter Edit5\nangle 40\nclick\ncone on\ndistance 2\n'));
  await expect.poll(() => page.evaluate(() => window.location.hash))
    .toBe('#angle=40&distance=2&scale=1&power=60.5&efficacy=90&cone=1');
  // A failed recalculation leaves the last sound state in the address.
  await page.evaluate(() => window.lampe.run('type Edit5 abc\nenter Edit5\n'));
  await page.waitForTimeout(400);
  expect(await page.evaluate(() => window.location.hash)).toContain('power=60.5');
  expect(await page.evaluate(() => window.history.length)).toBe(entries);
  // A drag's hundreds of moves, a pause, then a reload: the address is the last state's.
  await page.evaluate(() => {
    window.lampe.run('type Edit5 60\nenter Edit5\n');
    for (let a = 7; a <= 180; ++a) window.lampe.run('angle ' + a + '\n');
  });
  await expect.poll(() => page.evaluate(() => window.location.hash)).toContain('angle=180&');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  expect(await page.evaluate(() => window.lampe.run('print\n').stdout.split('\n')[0])).toBe('Edit1\t180');
  await context.close();
});

test('a malformed or out-of-range fragment is refused whole, and the page starts as without one', async ({ browser }) => {
  const fresh = runDesktop('print\n', 'fr_FR.UTF-8').stdout;
  const good = 'angle=50&distance=3&scale=1&power=60&efficacy=90&cone=1';
  const bad = [
    good + '&colour=red', good + '&angle=60', 'angle=50&distance=3&scale=1&power=60&efficacy=90',
    good.replace('power=60', 'power=60,5'), good.replace('angle=50', 'angle=6'),
    good.replace('angle=50', 'angle=181'), good.replace('distance=3', 'distance=9'),
    good.replace('scale=1', 'scale=2'), good.replace('cone=1', 'cone=yes'),
    good.replace('power=60', 'power=<script>alert(1)</script>'),
    good.replace('efficacy=90', 'efficacy=%3Cb%3E9%3C/b%3E'), good + '&' + 'x'.repeat(10000),
    good.replace('angle=50', 'angle=5e1'), good.replace('power=60', 'power='), 'nonsense',
    // Numbers a recalculation would refuse, in each key that takes one: the
    // address is refused whole, not half applied.
    good.replace('power=60', 'power=1e39'), good.replace('power=60', 'power=1e999'),
    good.replace('power=60', 'power=-1e39'), good.replace('power=60', 'power=1e-99999'),
    good.replace('efficacy=90', 'efficacy=1e39'), good.replace('efficacy=90', 'efficacy=3.5e38'),
    good.replace('angle=50', 'angle=999'), good.replace('distance=3', 'distance=99999999999'),
  ];
  // Inline scripts and bold text: those of the page's own HTML, and any a fragment wrote.
  const written = (page) => page.evaluate(() => document.querySelectorAll('script:not([src]), b').length);
  const own = await openWith(browser, 'fr-FR', '');
  const ownCount = await written(own.page);
  await own.context.close();
  for (const fragment of bad) {
    const { context, page } = await openWith(browser, 'fr-FR', '#' + fragment);
    await expect(page.locator('#message-text'), fragment.slice(0, 80))
      .toHaveText('Ce lien ne décrit pas un état de la lampe\u00A0; la page démarre sans lui.');
    await page.keyboard.press('Enter');
    expect(await printFields(page)).toBe(fresh);
    expect(await page.evaluate(() => window.location.hash)).toBe('');
    expect(await written(page)).toBe(ownCount);
    await context.close();
  }
  // In English, the one message is English.
  const { context, page } = await openWith(browser, 'en-US', '#scale=1');
  await expect(page.locator('#message-text'))
    .toHaveText('This link does not describe a state of the lamp; the page starts without it.');
  await context.close();
});

test('an address changed on the open page is taken as a new one, whole or not at all', async ({ browser }) => {
  const [first, second] = [STATES[0], STATES[1]];
  const { context, page } = await openWith(browser, 'fr-FR', fragmentOf(first));
  const desktopOf = (state) => runDesktop(linesOf(state, ',') + 'print\n', 'fr_FR.UTF-8').stdout;
  expect(await printFields(page)).toBe(desktopOf(first));
  // Edited in the address bar, or a link to another state of the same page.
  await page.evaluate((hash) => { window.location.hash = hash; }, fragmentOf(second));
  await expect.poll(() => printFields(page)).toBe(desktopOf(second));
  // A refused one says so once, leaves the state as it was, and goes from the address bar.
  await page.evaluate((hash) => { window.location.hash = hash; }, fragmentOf(first).replace(/power=[^&]*/, 'power=1e39'));
  await expect(page.locator('#message-text'))
    .toHaveText('Ce lien ne décrit pas un état de la lampe\u00A0; la page démarre sans lui.');
  await page.keyboard.press('Enter');
  expect(await printFields(page)).toBe(desktopOf(second));
  expect(await page.evaluate(() => window.location.hash)).toBe('');
  await context.close();
});

test('the share entry shares the link, or copies it and says so', async ({ browser }) => {
  for (const shareable of [true, false]) {
    const context = await browser.newContext({ locale: 'fr-FR', viewport: { width: 1000, height: 800 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await context.addInitScript((withShare) => {
      if (withShare) navigator.share = (data) => { window.shared = data; return Promise.resolve(); };
      else delete Navigator.prototype.share;
    }, shareable);
    const page = await context.newPage();
    await openPage(page, 'fr-FR');
    await page.evaluate(() => window.lampe.run('angle 60\n'));
    await page.getByRole('button', { name: 'Partager le lien' }).click();
    // Shared at once, the state written into the address first.
    const href = await page.evaluate(() => window.location.href);
    expect(href).toContain('#angle=60&');
    if (shareable) {
      expect(await page.evaluate(() => window.shared.url)).toBe(href);
    } else {
      await expect(page.locator('#share-status')).toHaveText('Lien copié dans le presse-papiers.');
      expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(href);
    }
    await context.close();
  }
});

test('the page downloads the desktop\'s photometric files, read by three.js, and refuses a stale lamp', async ({ browser }) => {
  const { FloatType } = await import('three');
  const { IESLoader } = await import('three/examples/jsm/loaders/IESLoader.js');
  const state = STATES[0];
  const { context, page } = await openWith(browser, 'fr-FR', fragmentOf(state));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lampe-share-'));
  for (const [button, suffix] of [['Exporter (IES)', 'ies'], ['Exporter (EULUMDAT)', 'ldt']]) {
    const downloading = page.waitForEvent('download');
    await page.getByRole('button', { name: button }).click();
    const download = await downloading;
    expect(download.suggestedFilename()).toBe('lampe.' + suffix);
    const saved = path.join(folder, 'page.' + suffix);
    await download.saveAs(saved);
    // Named as the page names its download: a EULUMDAT file names itself.
    const desktopFile = path.join(fs.mkdtempSync(path.join(folder, 'desktop-')), 'lampe.' + suffix);
    expect(runDesktop(linesOf(state, ',') + `export ${suffix} ${desktopFile}\n`, 'fr_FR.UTF-8').status).toBe(0);
    expect(fs.readFileSync(saved).equals(fs.readFileSync(desktopFile)), suffix).toBe(true);
  }
  // three.js's loader samples the vertical angles at 180/179° steps, interpolating:
  // full inside the 25° half angle, nothing from the next half degree on.
  const loader = new IESLoader();
  loader.type = FloatType;
  const samples = Array.from(loader.parse(fs.readFileSync(path.join(folder, 'page.ies'), 'latin1')).image.data);
  samples.forEach((value, i) => {
    const degrees = (i * 180) / 179;
    if (degrees <= 25) expect(value, `${degrees}°`).toBe(1);
    if (degrees >= 25.5) expect(value, `${degrees}°`).toBe(0);
  });
  // A script collects its messages: the refused power opens none.
  await page.evaluate(() => window.lampe.run('type Edit5 abc\nenter Edit5\n'));
  await page.getByRole('button', { name: 'Exporter (IES)' }).click();
  await expect(page.locator('#message-text')).toHaveText('Rien à exporter\u00A0: les résultats sont périmés ou vides.');
  await context.close();
});

// The address's fuzz target (fuzz/page_address_fuzz.js), briefly, from two seeds.
test('the address\'s fuzz target finds nothing in 50,000 fragments from each of two seeds', () => {
  const { execFileSync } = require('child_process');
  const target = require('path').join(__dirname, '..', '..', 'fuzz', 'page_address_fuzz.js');
  for (const seed of ['1', '2']) {
    const said = execFileSync(process.execPath, [target, '50000', seed], { encoding: 'utf8' });
    expect(said).toMatch(/^50000 fragments, [1-9]\d* taken, \d+ a second\n$/);
  }
});
