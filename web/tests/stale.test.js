// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Nothing on the page contradicts itself unmarked: a typed input left
// without Return marks the results it feeds out of date, a figure typed over
// a result is marked typed, as on the desktop; the scripts' copies agree.
const { test, expect, openOn, runDesktop } = require('./support');

const SETUP = 'type Edit5 60\ntype Edit6 90\ndistance 3\nangle 50\nenter Edit5\n';
const FIELDS = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9'];

test('typed and left, each input marks what it feeds, and a result typed over is marked typed', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1000, height: 800 } });
  const cases = [
    ['Edit1', '90', ['Edit2', 'Edit3', 'Edit8', 'Edit9'], true],
    ['Edit4', '70', ['Edit3', 'Edit9'], true],
    ['Edit5', '100', ['Edit7', 'Edit8', 'Edit9'], true],  // an input not applied yet
    ['Edit6', '50', ['Edit7', 'Edit8', 'Edit9'], true],
    ['Edit9', '500', [], true],
  ];
  const marks = () => page.evaluate((names) => names.filter((name) =>
    document.getElementById(name).classList.contains('out-of-date')), FIELDS);
  for (const [name, typed, outOfDate, typedMark] of cases) {
    await page.evaluate((script) => window.lampe.run(script), SETUP);
    const field = page.locator('#' + name);
    const was = await field.inputValue();
    await field.fill(typed);
    expect(await marks(), name + ' as typed').toEqual(outOfDate);  // marked from the first keystroke
    await field.press('Tab');
    expect(await marks(), name).toEqual(outOfDate);  // and still once the field is left
    for (const stale of outOfDate) {
      expect(await page.locator('#' + stale).getAttribute('aria-describedby')).toMatch(/^out-of-date /);
    }
    expect(await field.evaluate((edit) => edit.classList.contains('typed')), name).toBe(typedMark);
    expect(await field.evaluate((edit) => getComputedStyle(edit).fontStyle)).toBe(typedMark ? 'italic' : 'normal');
    expect((await field.getAttribute('aria-describedby')).includes('typed-mark')).toBe(typedMark);
    await field.fill(was);
    await field.press('Tab');
    expect(await marks(), name + ' typed back').toEqual([]);
    if (name === 'Edit5' || name === 'Edit6') {
      expect(await field.evaluate((edit) => edit.classList.contains('typed')), name + ' typed back').toBe(false);
    }
    await field.fill(typed);
    await field.press('Enter');
    if (await page.locator('#message').isVisible()) await page.keyboard.press('Enter');
    expect(await marks(), name + ' applied').toEqual([]);
    expect(await field.evaluate((edit) => edit.classList.contains('typed'))).toBe(false);
  }
  await context.close();
});

test('a script\'s typing marks as the desktop\'s does: the copies agree', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1000, height: 800 } });
  for (const lines of ['type Edit1 90\ncopy\n', 'type Edit4 70\ncopy\n', 'type Edit5 100\ncopy\ntype Edit5 60\ncopy\n',
    'type Edit5 abc\nenter Edit5\ntype Edit1 20\ncopy\ntype Edit1 50\ncopy\n', 'type Edit9 500\ncopy\nenter Edit9\ncopy\n']) {
    const script = SETUP + lines;
    const desktop = runDesktop(script, 'fr_FR.UTF-8');
    const shown = await page.evaluate((text) => window.lampe.run(text), script);
    expect(shown.stdout, lines).toBe(desktop.stdout);
    expect(desktop.stdout).toMatch(lines.startsWith('type Edit9') ? /^(?!.*périmé)/s : /\tpérimé\n/);
  }
  await context.close();
});

// The words a mark names live through every change of layout: typed into
// after the page took the column and went back, each field's description
// still names elements that are there, and its tool tip still follows.
test('the marks survive a change of layout', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 1000, height: 800 } });
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  for (const width of [400, 1000]) {
    await page.setViewportSize({ width, height: 800 });
    await page.waitForFunction((narrow) => document.body.classList.contains('column') === narrow, width === 400);
    for (const name of ['Edit9', 'Edit5']) {
      const field = page.locator('#' + name);
      const was = await field.inputValue();
      await field.fill('12345');
      const described = await field.evaluate((edit) => edit.getAttribute('aria-describedby').split(' ')
        .map((id) => (document.getElementById(id) ? id : 'missing ' + id)));
      expect(described, name + ' at ' + width).toContain('typed-mark');
      expect(described.filter((id) => id.startsWith('missing')), name + ' at ' + width).toEqual([]);
      await expect(field).toHaveAttribute('title', /^saisi, pas encore appliqué/);
      await field.fill(was);
      await field.press('Tab');
    }
  }
  await context.close();
});
