// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page for screen readers and keyboards: an audit of every layout and
// theme, the landmark and its heading, the sliders' values with their units,
// the sketch as an image, one announcement per gesture, and a held Return.
const { default: AxeBuilder } = require('@axe-core/playwright');
const { test, expect, SCREENS, openOn, touchDrag } = require('./support');

for (const screen of Object.keys(SCREENS)) {
  for (const colorScheme of ['light', 'dark']) {
    test(`no violation on the ${screen} in the ${colorScheme} theme, with and without the message`, async ({ browser }) => {
      const { context, page } = await openOn(browser, screen, { colorScheme });
      await page.evaluate(() => window.lampe.run('type Edit5 60\nangle 50\n'));
      const audit = async () => (await new AxeBuilder({ page }).analyze()).violations
        .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
      expect(await audit()).toEqual([]);
      await page.locator('#Edit5').fill('soixante');
      await page.locator('#Edit5').press('Enter');
      await expect(page.getByRole('alertdialog')).toBeVisible();
      expect(await audit()).toEqual([]);
      await context.close();
    });
  }
}

test('a main landmark with the title as its heading; sliders and sketch say what they show', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await expect(page.getByRole('main')).toHaveAccessibleName('modéle lampe QLV204');
  await expect(page.getByRole('heading', { level: 1 })).toHaveText('modéle lampe QLV204');
  await expect(page.locator('[role="application"]')).toHaveCount(0);
  await page.evaluate(() => window.lampe.run('angle 50\ndistance 4\n'));
  await expect(page.getByRole('slider', { name: "Angle d'ouverture(°)" })).toHaveAttribute('aria-valuetext', '50 °');
  await expect(page.getByRole('slider', { name: 'Distance (cm)' })).toHaveAttribute('aria-valuetext', '30 cm');
  await page.evaluate(() => window.lampe.run('click\n'));
  await expect(page.getByRole('slider', { name: 'Distance (cm)' })).toHaveAttribute('aria-valuetext', '100 cm');
  await expect(page.locator('#form').getByRole('img')).toHaveAccessibleName(/ouverture 50 °/);
  await context.close();
});

// Counts what the live region says from now on.
function listenToAnnouncements(page) {
  return page.evaluate(() => {
    const region = document.querySelector('[aria-live="polite"]');
    window.announcements = [];
    new MutationObserver(() => {
      if (region.textContent !== '') window.announcements.push(region.textContent);
    }).observe(region, { childList: true, characterData: true, subtree: true });
  });
}
const announcements = (page) => page.evaluate(() => window.announcements);

test('one announcement after a keyboard move, with the illuminance and the intensity', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await listenToAnnouncements(page);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('PageDown');
  await page.waitForTimeout(1000);
  const said = await announcements(page);
  expect(said).toHaveLength(1);
  const illuminance = await page.locator('#Edit9').inputValue(), intensity = await page.locator('#Edit8').inputValue();
  expect(said[0]).toBe(`Eclairement (lux)\u00a0: ${illuminance} ; Intensité lumineux(cd)\u00a0: ${intensity}`);
  await context.close();
});

test('one announcement after a whole touch drag, none during it', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  await listenToAnnouncements(page);
  const g = await page.evaluate(() => {
    const box = document.getElementById('TrackBar1').getBoundingClientRect();
    const thumb = document.querySelector('#TrackBar1 .thumb').getBoundingClientRect();
    return { from: thumb.left + thumb.width / 2, to: box.right - 30, y: box.top + box.height / 2 };
  });
  await touchDrag(page, { x: g.from, y: g.y }, { x: g.to, y: g.y }, 20);
  expect(Number(await page.locator('#Edit1').inputValue())).toBeGreaterThan(120);
  await page.waitForTimeout(1000);
  const said = await announcements(page);
  expect(said).toHaveLength(1);
  expect(said[0]).toContain('Eclairement (lux)\u00a0: ' + await page.locator('#Edit9').inputValue());
  await context.close();
});

test('a held Return opens the message once and does not close it', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  await page.evaluate(() => {
    const dialog = document.getElementById('message');
    window.opened = 0;
    new MutationObserver(() => { if (dialog.open) ++window.opened; }).observe(dialog, { attributes: true });
  });
  await page.locator('#Edit5').fill('abc');
  await page.locator('#Edit5').focus();
  for (let i = 0; i < 6; ++i) await page.keyboard.down('Enter');  // the first press, then its repeats
  await page.keyboard.up('Enter');
  await expect(page.getByRole('alertdialog')).toBeVisible();
  expect(await page.evaluate(() => window.opened)).toBe(1);
  await page.keyboard.press('Enter');
  await expect(page.getByRole('alertdialog')).toBeHidden();
  await context.close();
});

test('the focus ring shows for the keyboard only, two pixels wide', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'desktop');
  const ring = (name) => page.evaluate((n) => {
    const style = getComputedStyle(document.getElementById(n));
    return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
  }, name);
  await page.locator('#Button1').click();
  expect((await ring('Button1')).style).toBe('none');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  const keyboard = await ring('Button1');
  expect(keyboard.style).toBe('solid');
  expect(keyboard.width).toBeGreaterThanOrEqual(2);
  await context.close();
});

// WCAG 1.4.12's text spacing, as a user's style sheet applies it.
const TEXT_SPACING = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
  'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';

// The captions whose text runs into another caption or a control.
function collisions(page) {
  return page.evaluate(() => {
    const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
      Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const texts = [...document.querySelectorAll('#form label:not(.check) > span')];
    const controls = [...document.querySelectorAll('#form input, #form button, #form [role="slider"], #form label.check')];
    const found = [];
    texts.forEach((text, i) => {
      const box = text.getBoundingClientRect();
      for (const other of [...texts.slice(i + 1), ...controls]) {
        if (overlap(box, other.getBoundingClientRect())) found.push(text.parentElement.id + ' × ' + (other.id || other.parentElement.id));
      }
    });
    return found;
  });
}

for (const screen of Object.keys(SCREENS)) {
  test(`with text spacing on the ${screen}, every caption readable, in each language and theme, and no violation`, async ({ browser }) => {
    for (const language of ['fr-FR', 'en-GB', 'de-DE']) {
      for (const colorScheme of ['light', 'dark']) {
        const { context, page } = await openOn(browser, screen, { colorScheme });
        await page.goto(page.url().replace(/lang=[^&#]*/, 'lang=' + language));
        await page.waitForSelector('body[data-ready="true"]');
        await page.evaluate(() => window.lampe.run('type Edit5 60\nenter Edit5\nangle 50\n'));
        expect(await collisions(page), `${language} ${colorScheme} as designed`).toEqual([]);
        await page.addStyleTag({ content: TEXT_SPACING });
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        expect(await collisions(page), `${language} ${colorScheme} spaced`).toEqual([]);
        const wholeCaptions = await page.evaluate(() => [...document.querySelectorAll('#form label:not(.check)')]
          .filter((label) => label.scrollHeight > label.clientHeight + 1).map((label) => label.id));
        expect(wholeCaptions, `${language} ${colorScheme} cut captions`).toEqual([]);
        const violations = (await new AxeBuilder({ page }).analyze()).violations.map((v) => v.id);
        expect(violations, `${language} ${colorScheme}`).toEqual([]);
        await context.close();
      }
    }
  });
}

// Each menu and dialog open, in each theme: nothing axe finds, the
// highlighted entry's text readable on its colour, and each inside a landmark.
for (const screen of ['desktop', 'phone']) {
  test(`no violation with each menu and dialog open, in every theme, on the ${screen}`, async ({ browser }) => {
    for (const [colorScheme, forcedColors] of [['light', 'none'], ['dark', 'none'], ['light', 'active']]) {
      const { context, page } = await openOn(browser, screen, { colorScheme, forcedColors });
      await page.evaluate(() => window.lampe.run('type Edit5 60\nangle 50\n'));
      const audit = async (what) => expect((await new AxeBuilder({ page }).analyze()).violations
        .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')),
      `${colorScheme}${forcedColors === 'active' ? ', forced colours' : ''}, ${what}`).toEqual([]);
      await page.locator('#menu-button').click();
      await expect(page.locator('#page-menu')).toBeVisible();
      await audit('the page\'s menu');
      await page.keyboard.press('Escape');
      await page.locator('#Edit5').focus();
      await page.keyboard.press('Shift+F10');
      await page.locator('#sketch, #sketch-column').first().dispatchEvent('contextmenu');
      await expect(page.locator('#menu')).toBeVisible();
      await audit('the form\'s menu');
      await page.keyboard.press('Escape');
      await page.keyboard.press('F1');
      await expect(page.locator('#about')).toBeVisible();
      await audit('À propos');
      await page.keyboard.press('Escape');
      await context.close();
    }
  });
}

test('on a finger\'s screen no focus ring shows at load; the keyboard\'s first Tab shows it', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  const ring = () => page.evaluate(() => {
    const focused = document.activeElement;
    return focused === document.body ? 'none' : getComputedStyle(focused).outlineStyle;
  });
  expect(await ring()).toBe('none');
  expect(await page.evaluate(() => document.querySelectorAll(':focus-visible').length)).toBe(0);
  await page.keyboard.press('Tab');
  expect(await ring()).toBe('solid');
  await context.close();
});
