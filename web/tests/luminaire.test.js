// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// A measured luminaire on the page: opened from the menu's file picker or
// dropped on the page, read in the browser (no request carries it), its
// figures, its plane below at a typed height and the lamp beside the cone
// after "use in the form" the very texts `lampe --script` prints; a refused
// file says why and changes nothing; on a 320-px phone nothing scrolls
// sideways.
const fs = require('fs');
const path = require('path');
const { test, expect, root, openOn, runDesktop } = require('./support');

const FOLDER = path.join(root, 'tests', 'data', 'luminaires');
const FILE = path.join(FOLDER, 'lm63-1995-half.ies');

// The section's caption and figure pairs, as CAPTION<TAB>TEXT lines.
const listed = (page, selector) => page.$$eval(selector + ' > dt', (terms) =>
  terms.map((term) => term.textContent + '\t' + term.nextElementSibling.textContent + '\n').join(''));

async function openFromMenu(page, file) {
  await page.getByRole('button', { name: 'Menu', exact: true }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('menuitem', { name: 'Ouvrir un luminaire…' }).click();
  await (await chooser).setFiles(file);
}

// A file manager's drop of the file on the form.
async function drop(page, file) {
  const bytes = [...fs.readFileSync(file)];
  const transfer = await page.evaluateHandle(([name, data]) => {
    const dt = new DataTransfer();
    dt.items.add(new File([new Uint8Array(data)], name));
    return dt;
  }, [path.basename(file), bytes]);
  await page.dispatchEvent('#form', 'dragover', { dataTransfer: transfer });
  await page.dispatchEvent('#form', 'drop', { dataTransfer: transfer });
}

test('opened from the menu: its figures, the plane below and the lamp beside the cone as the desktop prints them', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  const requests = [];
  page.on('request', (request) => { if (!request.url().startsWith('blob:')) requests.push(request); });
  await openFromMenu(page, FILE);
  const section = page.locator('#luminaire');
  await expect(section).toBeVisible();
  await expect(page.locator('#luminaire-title')).toHaveText('Luminaire — Wall washer, half of the circle mirrored about C0-C180');
  const desktop = runDesktop(`open ${FILE}\nluminaire\n`, 'fr_FR.UTF-8').stdout;
  expect(await listed(page, '#luminaire-figures')).toBe(desktop);
  // Read here: the file went into no request, the module's only (once).
  expect(requests.filter((r) => r.method() !== 'GET' || r.postData())).toEqual([]);
  expect(requests.map((r) => new URL(r.url()).pathname)).toEqual(['/luminaire-core.js', '/luminaire-core.wasm']);

  await page.fill('#luminaire-height', '0,4');
  await page.press('#luminaire-height', 'Enter');
  const plane = runDesktop(`open ${FILE}\nluminaire plane 0,4\n`, 'fr_FR.UTF-8').stdout.split('\n');
  await expect.poll(() => listed(page, '#luminaire-plane')).toBe(plane.slice(0, 5).join('\n') + '\n');
  const rows = await page.$$eval('#luminaire-table tr', (trs) => trs.map((tr) =>
    [...tr.children].map((cell) => cell.textContent).join('\t')));
  expect(rows.join('\n') + '\n').toBe(plane.slice(5).join('\n'));
  await expect(page.locator('#luminaire-isolux')).toHaveAttribute('alt', /à 0,4 m au-dessus du plan$/);

  await page.click('#luminaire-use');
  const steps = `open ${FILE}\nluminaire plane 0,4\nuse\nprint\nplane\n`;
  const before = runDesktop(`open ${FILE}\nluminaire plane 0,4\n`, 'fr_FR.UTF-8').stdout;
  const expected = runDesktop(steps, 'fr_FR.UTF-8').stdout.slice(before.length);
  const shown = await page.evaluate(() => window.lampe.run('print\nplane\n').stdout);
  expect(shown).toBe(expected);
  expect(expected).toContain('Luminaire / cône, au bord\t');
  expect(await listed(page, '#plane-beside')).toBe(expected.split('\n').filter((l) => l.startsWith('Luminaire')).join('\n') + '\n');
  await context.close();
});

test('dropped on the page: read, its warnings said; a refused file says why and leaves what was open', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  const file = path.join(FOLDER, 'isym1.ldt');
  const power = await page.inputValue('#Edit5');
  await drop(page, file);
  await expect(page.locator('#luminaire-title')).toContainText('isym1');
  const desktop = runDesktop(`open ${file}\nluminaire\n`, 'fr_FR.UTF-8');
  expect(await listed(page, '#luminaire-figures')).toBe(desktop.stdout);
  const warnings = desktop.stderr.split('\n').filter((line) => line).map((line) => '⚠ ' + line.replace(/^script:1: /, ''));
  expect(await page.locator('#luminaire-warnings li').allTextContents()).toEqual(warnings);
  // Not a field's text: the form's fields are as they were.
  expect(await page.inputValue('#Edit5')).toBe(power);

  const broken = path.join(test.info().outputDir, 'broken.ies');
  fs.mkdirSync(path.dirname(broken), { recursive: true });
  fs.writeFileSync(broken, 'IESNA:LM-63-2002\n[LUMINAIRE] x\nTILT=NONE\n1 1000 1\n3 1 x 2 0 0 0\n');
  await drop(page, broken);
  const said = runDesktop(`open ${broken}\n`, 'fr_FR.UTF-8').stderr.trim().replace(/^script:1: /, '').replace(broken, 'broken.ies');
  await expect(page.locator('#message-text')).toHaveText(said);
  await page.click('#message-ok');
  await expect(page.locator('#luminaire-title')).toContainText('isym1');
  await context.close();
});

test('on a 320-px phone the section, its pictures and its table stay within the screen', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 320, height: 640 }, isMobile: true, hasTouch: true });
  await drop(page, FILE);
  await expect(page.locator('#luminaire')).toBeVisible();
  await page.locator('#luminaire-isolux').scrollIntoViewIfNeeded();
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  expect(overflow).toBe(0);
  for (const picture of ['#luminaire-polar', '#luminaire-isolux']) {
    const box = await page.locator(picture).boundingBox();
    expect(box.width).toBeLessThanOrEqual(320);
    expect(box.width).toBeGreaterThan(200);
  }
  await context.close();
});
