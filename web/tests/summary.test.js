// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The column's summary: the illuminance, the intensity, the flux and the
// beam stay in sight on every phone while a finger drags a slider or the
// keyboard is up, and a screen reader hears each result once, from its field.
const { test, expect, SCREENS, openOn } = require('./support');

const PHONES = {
  '320 × 568': { ...SCREENS.phone, viewport: { width: 320, height: 568 }, deviceScaleFactor: 2 },
  '390 × 844': SCREENS.phone,
  '844 × 390, landscape': { ...SCREENS.phone, viewport: { width: 844, height: 390 } },
};
const SETUP = 'type Edit5 60\ntype Edit6 90\nenter Edit5\nangle 50\n';

// The summary as the user sees it: inside the viewport and on top where it
// is, its texts, and whether its beam has ink.
function seen(page) {
  return page.evaluate(() => {
    const summary = document.getElementById('summary');
    const box = summary.getBoundingClientRect();
    const viewport = window.visualViewport;
    const centre = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const canvas = summary.querySelector('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let ink = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] !== data[0] || data[i + 1] !== data[1]) ++ink;
    return {
      inside: box.top >= 0 && box.bottom <= viewport.height + 0.5 && box.left >= 0 && box.right <= viewport.width + 0.5,
      onTop: summary.contains(centre),
      values: [...summary.querySelectorAll('dd')].map((dd) => dd.textContent),
      terms: [...summary.querySelectorAll('dt')].map((dt) => dt.textContent),
      fields: ['Edit9', 'Edit8', 'Edit7'].map((name) => document.getElementById(name).value),
      angle: document.getElementById('Edit1').value,
      ink,
    };
  });
}

for (const [name, screen] of Object.entries(PHONES)) {
  test(`in sight during a finger's drag of the angle on a ${name} phone, following it`, async ({ browser }) => {
    const { context, page } = await openOn(browser, screen);
    await page.evaluate((script) => window.lampe.run(script), SETUP);
    const slider = page.locator('#TrackBar1');
    await slider.scrollIntoViewIfNeeded();
    const thumb = await page.locator('#TrackBar1 .thumb').boundingBox();
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const y = thumb.y + thumb.height / 2;
    let x = thumb.x + thumb.width / 2;
    await touch('touchStart', [{ x, y }]);
    const angles = new Set();
    for (let step = 0; step < 5; ++step) {
      x += 15;
      await touch('touchMove', [{ x, y }]);
      const now = await seen(page);  // mid-drag, the finger still down
      expect(now.inside && now.onTop, JSON.stringify(now)).toBe(true);
      expect(now.values).toEqual(now.fields);
      expect(now.ink).toBeGreaterThan(0);
      angles.add(now.angle);
    }
    await touch('touchEnd', []);
    expect(angles.size).toBeGreaterThan(1);  // the drag moved the angle, and the summary followed
    const after = await seen(page);
    expect(after.terms).toEqual(['E (lux)', 'I (cd)', 'Φ (lm)']);
    await context.close();
  });
}

test('in sight above the on-screen keyboard while the power is typed, and marked out of date', async ({ browser }) => {
  const { context, page } = await openOn(browser, PHONES['320 × 568']);
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  await page.locator('#Edit5').tap();
  // The keyboard up: the viewport keeps 260 of its 568 px.
  await page.setViewportSize({ width: 320, height: 260 });
  await page.locator('#Edit5').scrollIntoViewIfNeeded();
  await page.keyboard.type('0');
  const now = await seen(page);
  expect(now.inside && now.onTop, JSON.stringify(now)).toBe(true);
  expect(await page.locator('#summary dd.out-of-date').count()).toBe(3);
  const power = await page.locator('#Edit5').boundingBox();
  const summary = await page.locator('#summary').boundingBox();
  expect(power.y + power.height).toBeLessThanOrEqual(summary.y);  // the field typed into stays visible
  await page.keyboard.press('Enter');
  await expect(page.locator('#summary dd.out-of-date')).toHaveCount(0);
  await context.close();
});

test('a screen reader reads each result once, from its field; the designed form has no summary', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  await page.evaluate((script) => window.lampe.run(script), SETUP);
  const illuminance = await page.locator('#Edit9').inputValue();
  await expect(page.locator('#summary dd').first()).toHaveText(illuminance);
  // The accessibility tree is the same with the summary and without it.
  const tree = await page.locator('body').ariaSnapshot();
  expect(tree).toContain(illuminance);
  await page.evaluate(() => document.getElementById('summary').remove());
  expect(await page.locator('body').ariaSnapshot()).toBe(tree);
  await context.close();
  const desktop = await openOn(browser, 'desktop');
  expect(await desktop.page.locator('#summary').count()).toBe(0);
  await desktop.context.close();
});
