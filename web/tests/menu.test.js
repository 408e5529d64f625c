// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Every action in sight: the header's menu button, 44 px, opens copy, share,
// export, language and about, by a finger, by the keyboard, and by its name
// for a screen reader, in each language; the About box speaks of the page.
const { execFileSync } = require('child_process');
const { test, expect, desktop, openOn, runDesktop } = require('./support');

const ENTRIES = {
  fr: { button: 'Menu', items: ['Copier les résultats', 'Partager le lien', 'Exporter (IES)', 'Exporter (EULUMDAT)',
    'Ouvrir un luminaire…', 'Français', 'Deutsch', 'English', 'À propos de lampe'] },
  en: { button: 'Menu', items: ['Copy results', 'Share the link', 'Export (IES)', 'Export (EULUMDAT)',
    'Open a luminaire…', 'Français', 'Deutsch', 'English', 'About lampe'] },
  de: { button: 'Menü', items: ['Ergebnisse kopieren', 'Link teilen', 'Exportieren (IES)', 'Exportieren (EULUMDAT)',
    'Leuchte öffnen…', 'Français', 'Deutsch', 'English', 'Über lampe'] },
};

for (const [language, entries] of Object.entries(ENTRIES)) {
  test(`the menu by its name and its entries in ${language}, the page's language checked`, async ({ browser }) => {
    const { context, page } = await openOn(browser, 'desktop', { locale: language });
    await page.goto(page.url().replace(/lang=[^&#]*/, 'lang=' + language));
    await page.waitForSelector('body[data-ready="true"]');
    const button = page.getByRole('button', { name: entries.button, exact: true });
    await expect(button).toHaveAttribute('aria-haspopup', 'menu');
    await expect(button).toHaveAttribute('aria-expanded', 'false');
    const box = await button.boundingBox();
    expect(box.height).toBeGreaterThanOrEqual(44);
    expect(box.width).toBeGreaterThanOrEqual(44);
    await button.click();
    await expect(button).toHaveAttribute('aria-expanded', 'true');
    const menu = page.getByRole('menu');
    await expect(menu.locator('button')).toHaveText(entries.items);
    const checked = await menu.locator('[aria-checked="true"]').getAttribute('lang');
    expect(checked).toBe(language);
    await context.close();
  });
}

test('by the keyboard: Return opens it on its first entry, arrows, Home and End move, Escape gives the focus back', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await page.keyboard.press('Shift+Tab');  // from the angle slider back to the header
  await expect(page.locator('#menu-button')).toBeFocused();
  await page.keyboard.press('Enter');
  const items = page.getByRole('menu').locator('button');
  await expect(items.first()).toBeFocused();
  await page.keyboard.press('ArrowUp');  // round to the last
  await expect(items.last()).toBeFocused();
  await page.keyboard.press('Home');
  await page.keyboard.press('ArrowDown');
  await expect(items.nth(1)).toBeFocused();
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowDown');  // round to the first
  await expect(items.first()).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('menu')).toBeHidden();
  await expect(page.locator('#menu-button')).toBeFocused();
  await expect(page.locator('#menu-button')).toHaveAttribute('aria-expanded', 'false');
  // Down opens it too; End and Return take About.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await expect(page.getByRole('dialog', { name: 'À propos de lampe' })).toBeVisible();
  await context.close();
});

test('by a finger on the phone: copy puts the results on the clipboard, as the desktop\'s copy', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone', { permissions: ['clipboard-read', 'clipboard-write'] });
  const script = 'type Edit5 60\ntype Edit6 90\nenter Edit5\nangle 50\n';
  await page.evaluate((text) => window.lampe.run(text), script);
  await page.getByRole('button', { name: 'Menu' }).tap();
  await page.getByRole('menuitem', { name: 'Copier les résultats' }).tap();
  await expect(page.getByRole('menu')).toBeHidden();
  await expect.poll(() => page.evaluate(() => navigator.clipboard.readText()))
    .toBe(runDesktop(script + 'copy\n', 'fr_FR.UTF-8').stdout);
  await context.close();
});

test('a language entry opens the same state in that language', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await page.evaluate(() => window.lampe.run('type Edit5 60\nenter Edit5\nangle 50\n'));
  await page.getByRole('button', { name: 'Menu' }).click();
  await page.getByRole('menuitemradio', { name: 'Deutsch' }).click();
  await page.waitForURL(/lang=de/);
  await page.waitForSelector('body[data-ready="true"]');
  expect(await page.evaluate(() => document.documentElement.lang)).toBe('de');
  await expect(page.locator('#Edit1')).toHaveValue('50');
  await expect(page.locator('#Edit5')).toHaveValue('60');
  await context.close();
});

test('About speaks of the page: version, licence, formulas, offline use; not of the desktop\'s manual', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await page.getByRole('button', { name: 'Menu' }).click();
  await page.getByRole('menuitem', { name: 'À propos de lampe' }).click();
  const text = await page.locator('#about-text').textContent();
  const version = execFileSync(desktop, ['--version'], { encoding: 'utf8' }).match(/\d+\.\d+\.\d+/)[0];
  expect(text).toContain('lampe ' + version);
  expect(text).toContain('Licence MIT');
  expect(text).toContain('Formules en usage');
  expect(text).toContain('Hors ligne');
  expect(text).not.toMatch(/man lampe|\/usr\/share/);
  await context.close();
});
