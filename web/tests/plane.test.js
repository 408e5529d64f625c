// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Plan éclairé" on the page: beside the form on a wide screen and below it
// on a phone, without a horizontal scroll; following every recalculation,
// its current row marked; the unit switch and the wanted illuminance by
// mouse and keyboard; out-of-date marks; the files it downloads.
const fs = require('fs');
const { test, expect, openOn, openPage, runDesktop } = require('./support');

const SETUP = 'type Edit5 60\ntype Edit6 90\ndistance 4\nangle 50\nunits metric\n';

// What a width leaves wrong: a page wider than the window, a figure broken
// across lines or cut short by its box, a diagram label smaller than the
// text around it, measured as drawn.
function layoutFaults() {
  const faults = [];
  const page = document.documentElement;
  if (page.scrollWidth > page.clientWidth) faults.push(`scrolls sideways by ${page.scrollWidth - page.clientWidth}`);
  const lines = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
  };
  for (const node of document.querySelectorAll('#plane output, #plane td, #plane th, #summary dd')) {
    if (!node.textContent || !node.getClientRects().length) continue;
    if (lines(node) > 1) faults.push(`${node.id || node.tagName} "${node.textContent}" on ${lines(node)} lines`);
    if (node.scrollWidth > node.clientWidth + 1) faults.push(`${node.id || node.tagName} "${node.textContent}" cut`);
  }
  for (const input of document.querySelectorAll('#form input:not([type="checkbox"])')) {
    if (input.value && input.getClientRects().length && input.scrollWidth > input.clientWidth + 1) {
      faults.push(`${input.id} "${input.value}" wider than its field`);
    }
  }
  const least = document.body.classList.contains('column') ? 16 : 11;
  for (const label of document.querySelectorAll('#plane-diagram text')) {
    const box = label.getBoundingClientRect();
    if (box.height < least) faults.push(`label "${label.textContent}" ${box.height.toFixed(1)} px tall`);
    const frame = document.getElementById('plane-diagram').getBoundingClientRect();
    if (box.right > frame.right + 0.5 || box.left < frame.left - 0.5) faults.push(`label "${label.textContent}" outside`);
  }
  return faults;
}

test('at every width from 320 to 2560 px the page never scrolls sideways, no figure breaks, every label reads', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1280, height: 800 } });
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  const widths = [];
  for (let width = 320; width <= 2560; width += 10) widths.push(width);
  for (let width = 1240; width <= 1400; ++width) if (width % 10) widths.push(width);
  const faults = [];
  for (const width of widths) {
    await page.setViewportSize({ width, height: 800 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    for (const fault of await page.evaluate(layoutFaults)) faults.push(`${width} px: ${fault}`);
  }
  expect(faults).toEqual([]);
  // Beside the form where its table fits whole, below it elsewhere.
  for (const [width, beside] of [[1920, true], [1400, false], [1280, false]]) {
    await page.setViewportSize({ width, height: 900 });
    const form = await page.locator('#form').boundingBox();
    const plane = await page.locator('#plane').boundingBox();
    if (beside) expect(plane.x, `${width} px`).toBeGreaterThanOrEqual(form.x + form.width);
    else expect(plane.y, `${width} px`).toBeGreaterThanOrEqual(form.y + form.height);
    const table = await page.locator('#plane-table').boundingBox();
    expect(table.x + table.width, `${width} px: the table whole`).toBeLessThanOrEqual(width);
  }
  await context.close();
});

// Before the first move there are no figures: no diagram, no captions over an empty cone.
test('the diagram draws nothing before there are figures, then fits the phone\'s column', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  await expect(page.locator('#plane-diagram')).toBeHidden();
  expect(await page.locator('#plane-diagram text').count()).toBe(0);
  await page.locator('#plane-export-svg').click();
  await expect(page.locator('#message-text')).toHaveText('Rien à exporter\u00A0: les résultats sont périmés ou vides.');
  await page.keyboard.press('Enter');
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  await expect(page.locator('#plane-diagram')).toBeVisible();
  expect(await page.locator('#plane-diagram text').count()).toBeGreaterThan(9);
  expect(await page.evaluate(layoutFaults)).toEqual([]);
  await context.close();
});

test('it follows every recalculation, marks the current row and switches units', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1400, height: 900 } });
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  await expect(page.locator('#plane-figure-1')).toHaveText('0,279784602064648');
  await expect(page.getByRole('status').filter({ hasText: '0,279784602064648' })).toHaveCount(1);
  await expect(page.locator('#plane-table tbody tr[aria-current="true"] td').first()).toHaveText('0,3');
  await page.evaluate(() => window.lampe.run('distance 6\n'));
  await expect(page.locator('#plane-figure-0')).toHaveText('0,4');
  await expect(page.locator('#plane-table tbody tr[aria-current="true"] td').first()).toHaveText('0,4');
  await page.getByLabel('Impérial (ft, ft², fc)').check();
  await expect(page.locator('#plane-caption-0')).toHaveText('Distance (ft)');
  await expect(page.locator('#plane-table th').first()).toHaveText('Distance (ft)');
  await page.getByLabel('Métrique (m, m², lx)').focus();
  await page.keyboard.press('Space');
  await expect(page.locator('#plane-caption-3')).toHaveText('Éclairement au centre (lx)');
  // The wanted illuminance, typed and applied by Return.
  await page.locator('#plane-wanted').fill('500');
  await page.locator('#plane-wanted').press('Enter');
  await expect(page.locator('#plane-caption-6')).toHaveText('Distance pour 500 lx (m)');
  await expect(page.locator('#plane-figure-6')).toHaveText('2,4875578698998');
  await page.locator('#plane-wanted').fill('-5');
  await page.locator('#plane-wanted').press('Enter');
  await expect(page.locator('#message-text')).toContainText('Éclairement voulu');
  await page.keyboard.press('Enter');
  await expect(page.locator('#plane-caption-6')).toHaveText('Distance pour 500 lx (m)');
  await context.close();
});

test('what it took from out-of-date results is marked until written again', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1400, height: 900 }, acceptDownloads: true });
  await page.evaluate((script) => window.lampe.run(script + 'type Edit5 abc\nangle 51\n'), SETUP);
  for (const i of [3, 4, 5]) {
    await expect(page.locator('#plane-figure-' + i)).toHaveClass(/out-of-date/);
    await expect(page.locator('#plane-figure-' + i)).toHaveAccessibleDescription('périmé');
  }
  for (const i of [0, 1, 2]) await expect(page.locator('#plane-figure-' + i)).not.toHaveClass(/out-of-date/);
  // Leaving the page, they stay marked or stay in: the CSV says "périmé" on
  // every row, the diagram greys them on screen and is no download.
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#plane-export-csv').click()]);
  const csv = fs.readFileSync(await download.path(), 'utf8').replace(/^\uFEFF/, '').split('\r\n')
    .filter((line) => line !== '');
  expect(csv.map((row) => row.split(';')[6])).toEqual(Array(10).fill('périmé'));
  expect(await page.evaluate(() => window.lampe.run('plane table\n').stdout.split('\n')[1].split('\t')[6]))
    .toBe('périmé');
  expect(await page.locator('#plane-diagram svg text[fill="#808080"]').count()).toBeGreaterThan(8);
  await expect(page.locator('#plane-diagram')).toHaveAccessibleDescription('périmé');
  for (const format of ['svg', 'png']) {
    await page.locator('#plane-export-' + format).click();
    await expect(page.locator('#message-text')).toHaveText('Rien à exporter\u00A0: les résultats sont périmés ou vides.');
    await page.keyboard.press('Enter');
  }
  await page.evaluate(() => window.lampe.run('type Edit5 60\nangle 52\n'));
  for (const i of [3, 4, 5]) await expect(page.locator('#plane-figure-' + i)).not.toHaveClass(/out-of-date/);
  await context.close();
});

// An angle typed and not applied contradicts the intensity, not the flux:
// the illuminances are out of date with it, and typed back they are not.
test('an angle typed and not applied marks the illuminances it contradicts', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1400, height: 900 } });
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  const marked = () => page.evaluate(() => [0, 1, 2, 3, 4, 5].filter((i) =>
    document.getElementById('plane-figure-' + i).classList.contains('out-of-date')));
  const was = await page.locator('#Edit1').inputValue();
  await page.locator('#Edit1').fill('90');
  await expect(page.locator('#Edit7')).not.toHaveClass(/out-of-date/);
  await expect(page.locator('#Edit8')).toHaveClass(/out-of-date/);
  await expect.poll(marked).toEqual([3, 4, 5]);
  await page.locator('#Edit1').fill(was);
  await expect.poll(marked).toEqual([]);
  await context.close();
});

// A browser whose only language is plain English is taken as the United
// States', where the lit plane measures in feet.
test('a browser whose only language is plain en opens the lit plane in imperial units', async ({ browser }) => {
  for (const [languages, imperial] of [[['en'], true], [['en-GB'], false], [['fr'], false], [['en-US'], true]]) {
    const context = await browser.newContext({ locale: languages[0], viewport: { width: 1400, height: 900 } });
    await context.addInitScript((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
    const page = await context.newPage();
    await openPage(page);
    await expect(page.locator('#plane-imperial'), languages.join()).toBeChecked({ checked: imperial });
    await expect(page.locator('#plane-caption-0'), languages.join()).toHaveText(imperial ? /\(ft\)/ : /\(m\)/);
    await context.close();
  }
});

test('the table downloads as CSV and the diagram as SVG and PNG', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1400, height: 900 }, acceptDownloads: true });
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  const fetch = async (format) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#plane-export-' + format).click()]);
    const stream = await download.createReadStream();
    const chunks = [];
    for await (const chunk of stream) chunks.push(chunk);
    return { name: download.suggestedFilename(), bytes: Buffer.concat(chunks) };
  };
  const csv = await fetch('csv');
  expect(csv.name).toBe('lampe.csv');
  // The UTF-8 mark first, as a spreadsheet wants it, then the rows.
  expect([...csv.bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  const rows = csv.bytes.subarray(3).toString('utf8').split('\r\n').filter((line) => line !== '');
  expect(rows).toHaveLength(10);
  expect(rows[5].split(';')[1]).toBe('0,279784602064648');
  const svg = await fetch('svg');
  expect(svg.bytes.toString('utf8')).toContain('<svg xmlns="http://www.w3.org/2000/svg" version="1.1"');
  const png = await fetch('png');
  expect(png.bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
  expect(png.bytes.readUInt32BE(16)).toBe(1040);
  await context.close();
});

// The aim and the grower's light typed and chosen in the section: their
// figures below the plane's as the desktop writes them, the table's further
// columns; the address carries them, and a page opened at it shows the same.
test('an aim and a light source by keyboard and menu, kept in the address', async ({ page }) => {
  await openPage(page, 'fr-FR');
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  await page.fill('#plane-aim', '35');
  await page.press('#plane-aim', 'Enter');
  await page.selectOption('#plane-source', 'hps');
  await page.fill('#plane-hours', '12,5');
  await page.press('#plane-hours', 'Enter');
  const shown = await page.evaluate(() => [...document.querySelectorAll('#plane-chosen dt')]
    .map((term) => term.textContent + '\t' + term.nextElementSibling.textContent).join('\n') + '\n');
  const desktop = runDesktop(SETUP + 'aim 35\nplants hps 12,5\nplane\n', 'fr_FR.UTF-8').stdout;
  expect(desktop.endsWith(shown)).toBe(true);
  expect(shown.split('\n').length).toBe(1 + 10 + 8);
  expect(await page.locator('#plane-table thead th').count()).toBe(6 + 10 + 8);
  // A refused aim is put back, and said.
  await page.fill('#plane-aim', '95');
  await page.press('#plane-aim', 'Enter');
  await expect(page.locator('#plane-aim')).toHaveValue('35');
  await page.keyboard.press('Escape');
  // The address, then a page opened at it.
  await page.waitForFunction(() => window.location.hash.includes('source=hps'));
  const hash = await page.evaluate(() => window.location.hash);
  expect(hash).toContain('&aim=35&source=hps&hours=12.5');
  const again = await page.context().newPage();
  await again.goto(page.url());
  await again.waitForSelector('body[data-ready="true"]');
  const lines = await again.evaluate(() => window.lampe.run('plane\n').stdout);
  expect(lines).toBe(desktop.slice(desktop.indexOf('Distance (m)')));
});
