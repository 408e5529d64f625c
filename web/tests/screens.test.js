// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page on a phone, a tablet and a desktop: the column on narrow and touch
// screens, fingers on the sliders, the column's own sketch, canvases backed
// at the pixel ratio, and the font that makes the designed form fit.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('@playwright/test');
const { test, expect, runDesktop, openPage, SCREENS, openOn, touchDrag, printFields } = require('./support');

// What a phone user meets first: the column, in the order inputs, sliders, results.
const COLUMN_ORDER = ['Edit5', 'Edit6', 'TrackBar1', 'Edit1', 'TrackBar2', 'Edit4', 'Button1',
  'CheckBox1', 'Edit2', 'Edit3', 'Edit7', 'Edit8', 'Edit9'];

function measureControls(page) {
  return page.evaluate(() => {
    // What a finger aims at: the fields, the button, the sliders, and a check
    // box's whole caption.
    const focusable = [...document.querySelectorAll(
      '#form input:not([type="checkbox"]), #form button, #form [role="slider"], #form label.check')];
    const box = (e) => e.getBoundingClientRect();
    return {
      viewport: window.innerWidth,
      scrollWidth: document.documentElement.scrollWidth,
      scrollY: window.scrollY,
      focused: document.activeElement.id,
      order: focusable.map((e) => e.id),
      targets: focusable.map((e) => ({ id: e.id, width: box(e).width, height: box(e).height, left: box(e).left,
                                       right: box(e).right, top: box(e).top })),
      captions: [...document.querySelectorAll('#form label:not(.check)')].map((e) => ({
        id: e.id, size: parseFloat(getComputedStyle(e).fontSize), whole: e.scrollWidth <= e.clientWidth,
        right: box(e).right, top: box(e).top })),
      title: { height: box(document.getElementById('title')).height, bottom: box(document.getElementById('title')).bottom },
      inputSizes: [...document.querySelectorAll('#form input, #form label.check')]
        .map((e) => parseFloat(getComputedStyle(e).fontSize)),
      sketch: (() => {
        const canvas = document.getElementById('sketch-column');
        return canvas.offsetParent === null ? null : { width: canvas.width, height: canvas.height,
                                                       cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
      })(),
    };
  });
}

const COLUMNS = {
  phone: SCREENS.phone,
  'phone in landscape': { ...SCREENS.phone, viewport: { width: 844, height: 390 } },
  'a 320 px phone': { ...SCREENS.phone, viewport: { width: 320, height: 640 }, deviceScaleFactor: 2 },
  tablet: SCREENS.tablet,
  'a narrow desktop window': { viewport: { width: 600, height: 700 } },
};

for (const [name, screen] of Object.entries(COLUMNS)) {
  test('the column on ' + name + ': no sideways scrolling, whole captions, fingers\' targets', async ({ browser }) => {
    const { context, page } = await openOn(browser, screen);
    const m = await measureControls(page);
    expect(m.scrollWidth).toBeLessThanOrEqual(m.viewport);
    expect(m.order).toEqual(COLUMN_ORDER);
    // A finger's screen shows no focus until the user gives it.
    expect(m.focused).toBe(screen.hasTouch ? '' : 'TrackBar1');
    expect(m.scrollY).toBe(0);
    for (const t of m.targets) {
      expect(t.left, t.id).toBeGreaterThanOrEqual(0);
      expect(t.right, t.id).toBeLessThanOrEqual(m.viewport);
      expect(t.width, t.id).toBeGreaterThanOrEqual(44);
      expect(t.height, t.id).toBeGreaterThanOrEqual(44);
    }
    for (const c of m.captions) {
      expect(c.size, c.id).toBeGreaterThanOrEqual(14);
      expect(c.whole, c.id).toBe(true);
      expect(c.right, c.id).toBeLessThanOrEqual(m.viewport);
    }
    for (const size of m.inputSizes) expect(size).toBeGreaterThanOrEqual(16);
    // The title heads the column, above every caption.
    expect(m.title.height).toBeGreaterThanOrEqual(20);
    for (const c of m.captions) expect(c.top, c.id).toBeGreaterThanOrEqual(m.title.bottom);
    expect(m.sketch.width).toBe(Math.round(m.sketch.cssWidth * (screen.deviceScaleFactor || 1)));
    expect(m.sketch.height).toBe(Math.round(m.sketch.cssHeight * (screen.deviceScaleFactor || 1)));
    // On a phone the column reads top to bottom in that order.
    if (m.viewport < 600) {
      const tops = m.targets.map((t) => t.top);
      for (let i = 1; i < tops.length; ++i) expect(tops[i], m.order[i]).toBeGreaterThanOrEqual(tops[i - 1]);
    }
    for (const input of ['Edit5', 'Edit6']) {
      await expect(page.locator('#' + input)).toHaveAttribute('inputmode', 'decimal');
      await expect(page.locator('#' + input)).toHaveAttribute('enterkeyhint', 'go');
    }
    await context.close();
  });
}

test('the designed form stays on a desktop screen, its canvas backed at the pixel ratio', async ({ browser }) => {
  for (const ratio of [1, 2]) {
    const { context, page } = await openOn(browser, { ...SCREENS.desktop, deviceScaleFactor: ratio });
    expect(await page.evaluate(() => document.getElementById('form').classList.contains('column'))).toBe(false);
    await expect(page.locator('#sketch-column')).toBeHidden();
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('sketch');
      return [c.width, c.height, c.clientWidth, c.clientHeight];
    });
    expect(canvas).toEqual([697 * ratio, 508 * ratio, 697, 508]);
    await context.close();
  }
});

// The thumb's centre, and where its centre stands at `position`, in page pixels.
function sliderGeometry(page, name) {
  return page.evaluate((n) => {
    const slider = document.getElementById(n);
    const box = slider.getBoundingClientRect(), thumb = slider.querySelector('.thumb').getBoundingClientRect();
    return { left: box.left, width: box.width, y: box.top + box.height / 2, thumb: thumb.width,
             centre: thumb.left + thumb.width / 2 };
  }, name);
}
const centreAt = (g, position, min, max) => g.left + g.thumb / 2 + ((position - min) / (max - min)) * (g.width - g.thumb);

test('fingers on the phone: taps on a groove, drags beside a thumb, typing and Return, as the desktop', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  const value = (name) => page.evaluate((n) => Number(document.getElementById(n).getAttribute('aria-valuenow')), name);
  const prints = [];
  const desktopScript = [];
  const step = async (equivalent) => {
    prints.push(await printFields(page));
    desktopScript.push(equivalent, 'print');
  };

  // A tap on the distance groove, left of the thumb: one page towards it, 8 -> 6.
  let g = await sliderGeometry(page, 'TrackBar2');
  await page.touchscreen.tap(g.left + 30, g.y);
  await expect(page.locator('#Edit4')).toHaveValue('40');
  await step('distance 6');

  // A finger landing 12 px beside the angle thumb takes it, and drags it to 90.
  g = await sliderGeometry(page, 'TrackBar1');
  await touchDrag(page, { x: g.centre + 12, y: g.y + 5 }, { x: centreAt(g, 90, 7, 180) + 12, y: g.y + 5 });
  expect(await value('TrackBar1')).toBe(90);
  await step('angle 90');

  // Past the end of the groove the thumb stops at the end.
  g = await sliderGeometry(page, 'TrackBar2');
  await touchDrag(page, { x: g.centre - 10, y: g.y }, { x: g.left - 50, y: g.y });
  expect(await value('TrackBar2')).toBe(10);
  await step('distance 0');

  // The scale button, then typing a power and Return.
  await page.locator('#Button1').tap();
  await step('click');
  await page.locator('#Edit5').tap();
  await page.locator('#Edit5').fill('60');
  await page.keyboard.press('Enter');
  await step('type Edit5 60\nenter Edit5');

  const want = runDesktop(desktopScript.join('\n') + '\n', 'fr_FR.UTF-8');
  expect(want.status).toBe(0);
  expect(prints.join('')).toBe(want.stdout);
  await context.close();
});

test('a drag stops when a message opens: nothing moves under the dialog', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  await page.locator('#Edit5').fill('abc');
  const g = await sliderGeometry(page, 'TrackBar1');
  await touchDrag(page, { x: g.centre, y: g.y }, { x: g.left + g.width, y: g.y }, 10);
  await expect(page.getByRole('alertdialog')).toBeVisible();
  // The first move of the ten raised the message; the other nine moved nothing.
  const first = Math.round(7 + ((g.width / 10) / (g.width - g.thumb)) * 173);
  const now = Number(await page.locator('#TrackBar1').getAttribute('aria-valuenow'));
  expect(Math.abs(now - first)).toBeLessThanOrEqual(1);
  expect(now).toBeLessThan(40);
  await context.close();
});

test('the column\'s sketch: apex and rays where the beam geometry puts them for its canvas', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  await page.evaluate(() => window.lampe.run('angle 40\n'));
  const shot = await page.evaluate(() => {
    const canvas = document.getElementById('sketch-column');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight,
             ink: Array.from(data.filter((_, i) => i % 4 === 0), (r) => (r < 60 ? 1 : 0)),
             label: canvas.getAttribute('aria-label') };
  });
  expect(shot.label).toContain('40 °');
  const ratio = 3;
  expect([shot.width, shot.height]).toEqual([shot.cssWidth * ratio, shot.cssHeight * ratio]);
  // The canvas's own size is the form's outer size: apex at x 110 and half the
  // height, rays as long as the width, worked out here in doubles.
  const half = Math.fround((40 * 3.141592654) / 180) / 2;
  const apex = { x: 110, y: Math.floor(shot.cssHeight / 2) };
  const dx = Math.cos(half) * shot.cssWidth, dy = Math.sin(half) * shot.cssWidth;
  const inked = (x, y) => {
    for (let oy = -2; oy <= 2 + ratio; ++oy) {
      for (let ox = -2; ox <= 2 + ratio; ++ox) {
        const px = Math.round(x * ratio) + ox, py = Math.round(y * ratio) + oy;
        if (px >= 0 && py >= 0 && px < shot.width && py < shot.height && shot.ink[py * shot.width + px]) return true;
      }
    }
    return false;
  };
  expect(inked(apex.x, apex.y)).toBe(true);
  for (const sign of [1, -1]) {
    for (let t = 0.1; t <= 1; t += 0.1) {
      const x = apex.x + t * dx, y = apex.y + sign * t * dy;
      if (x < shot.cssWidth - 1 && y > 0 && y < shot.cssHeight - 1) expect(inked(x, y), `ray at ${t}`).toBe(true);
    }
  }
  // Nothing is drawn away from the rays: left of the apex, and on the horizontal.
  expect(inked(apex.x - 40, apex.y)).toBe(false);
  expect(inked(apex.x + 120, apex.y)).toBe(false);
  await context.close();
});

// A fontconfig that knows no Tahoma: the browser has only the page's own font.
function fontconfigWithoutTahoma() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lampe-fonts-'));
  const file = path.join(folder, 'fonts.conf');
  fs.writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="family"><string>Tahoma</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
`);
  return file;
}

test('without Tahoma every caption and result fits its box in the designed form', async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    env: { ...process.env, FONTCONFIG_FILE: fontconfigWithoutTahoma() } });
  try {
    const page = await browser.newPage({ viewport: SCREENS.desktop.viewport });
    await openPage(page, 'fr-FR');
    expect(await page.evaluate(() => document.fonts.check('11px "Wine Tahoma"'))).toBe(true);
    const overflows = await page.evaluate(() => {
      const fits = (e) => e.scrollWidth <= e.clientWidth;
      const found = new Set();
      const check = () => {
        for (const e of document.querySelectorAll('#form label, #form input, #form button')) {
          if (!fits(e)) found.add(e.id + ' ' + (e.value || e.textContent));
        }
      };
      check();
      for (const scale of [0, 1]) {
        if (scale) window.lampe.run('click\n');
        for (let d = 0; d <= 8; d += 2) {
          window.lampe.run('distance ' + d + '\n');
          for (let a = 7; a <= 180; ++a) {
            window.lampe.run('angle ' + a + '\n');
            check();
          }
        }
      }
      return [...found];
    });
    expect(overflows).toEqual([]);
  } finally {
    await browser.close();
  }
});

test('in the column the wheel scrolls the page over a slider without the focus, and moves the one with it', async ({ browser }) => {
  const { context, page } = await openOn(browser, { viewport: { width: 600, height: 500 } });
  const slider = page.locator('#TrackBar2');
  await slider.scrollIntoViewIfNeeded();
  const state = () => page.evaluate(() => ({ scrollY: Math.round(window.scrollY),
    value: document.getElementById('TrackBar2').getAttribute('aria-valuenow') }));
  const before = await state();
  await slider.hover();
  await page.mouse.wheel(0, 100);
  await expect.poll(async () => (await state()).scrollY).toBeGreaterThan(before.scrollY);
  expect((await state()).value).toBe(before.value);
  await slider.focus();
  await slider.hover();
  const focused = await state();
  await page.mouse.wheel(0, -100);  // up, as Up: one line towards the minimum
  await expect.poll(async () => (await state()).value).not.toBe(focused.value);
  expect((await state()).scrollY).toBe(focused.scrollY);
  await context.close();
});

test('the page switches to the column exactly below the designed width, and back at it', async ({ browser }) => {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  const page = await context.newPage();
  await openPage(page, 'fr-FR');
  const designed = await page.evaluate(() => window.LAMPE_LAYOUT.client.width);
  const arrangementAt = async (viewport) => {
    await page.setViewportSize({ width: viewport, height: 700 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return page.evaluate(() => (document.getElementById('form').classList.contains('column') ? 'column' : 'designed'));
  };
  // Widths with a fraction come from zoom and pixel ratios; the rule is "narrower than the design".
  expect([await arrangementAt(designed), await arrangementAt(designed - 1), await arrangementAt(designed),
          await arrangementAt(designed + 1)]).toEqual(['designed', 'column', 'designed', 'designed']);
  await context.close();
});

test('the column\'s sketch is as wide as its panel and 0.6 of it high, 360 px at most', async ({ browser }) => {
  for (const width of [320, 390, 600, 844]) {
    const context = await browser.newContext({ ...SCREENS.phone, viewport: { width, height: 800 } });
    const page = await context.newPage();
    await openPage(page, 'fr-FR');
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('sketch-column');
      return { width: canvas.clientWidth, height: canvas.clientHeight, panel: canvas.parentElement.clientWidth };
    });
    expect(size.width, `${width} px`).toBe(Math.floor(size.panel));
    expect(size.height, `${width} px`).toBe(Math.min(360, Math.round(size.width * 0.6)));
    await context.close();
  }
});

test('a finger that drifts on a groove before lifting is a tap within 10 px, and nothing beyond', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const position = () => page.evaluate(() => Number(document.getElementById('TrackBar2').getAttribute('aria-valuenow')));
  for (const [drift, moves] of [[0, true], [8, true], [10, true], [14, false], [40, false]]) {
    await page.evaluate(() => window.lampe.run('distance 8\n'));
    const g = await sliderGeometry(page, 'TrackBar2');
    const x = g.left + 30;
    await touch('touchStart', [{ x, y: g.y }]);
    await touch('touchMove', [{ x: x + drift * 0.6, y: g.y + drift * 0.8 }]);  // drift px away, on a slant
    await touch('touchEnd', []);
    // A tap left of the thumb moves a page towards it: position 8 (50 cm) to 6 (40 cm).
    expect(await position(), `drift ${drift} px`).toBe(moves ? 40 : 50);
  }
  await context.close();
});

// The lit plane and what the page says, where a phone user's eye and finger are.
test('on a phone the lit plane\'s controls are a finger\'s size, a status shows over the summary, a field Tab brings into view stays clear of it', async ({ browser }) => {
  const context = await browser.newContext({ ...SCREENS.phone, viewport: { width: 320, height: 568 }, locale: 'fr-FR' });
  await context.addInitScript(() => { delete Navigator.prototype.share; });
  const page = await context.newPage();
  await openPage(page, 'fr-FR');
  await page.evaluate(() => window.lampe.run('type Edit5 60\nangle 50\n'));
  const small = await page.evaluate(() => [...document.querySelectorAll(
    '#plane input[type="text"], #plane button, #plane fieldset label, #actions button')]
    .map((e) => ({ id: e.id || e.textContent, height: e.getBoundingClientRect().height }))
    .filter((e) => e.height < 44));
  expect(small).toEqual([]);
  // Share where there is no share sheet: the status over the summary, in sight.
  await page.getByRole('button', { name: 'Partager le lien' }).tap();
  await expect(page.locator('#share-status')).toHaveText('Lien copié dans le presse-papiers.');
  const seen = await page.evaluate(() => {
    const status = document.getElementById('share-status').getBoundingClientRect();
    const summary = document.getElementById('summary').getBoundingClientRect();
    return { top: status.top, bottom: status.bottom, summaryTop: summary.top, height: window.innerHeight };
  });
  expect(seen.top).toBeGreaterThanOrEqual(0);
  expect(seen.bottom).toBeLessThanOrEqual(seen.summaryTop);
  // The keyboard's Tab to a field below the fold: it lands above the summary.
  for (const [before, field] of [['#plane-imperial', '#plane-wanted'], ['#Edit8', '#Edit9']]) {
    await page.locator(before).focus();
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.keyboard.press('Tab');
    await expect(page.locator(field)).toBeFocused();
    const place = await page.evaluate((id) => ({
      field: document.querySelector(id).getBoundingClientRect().bottom,
      summary: document.getElementById('summary').getBoundingClientRect().top,
    }), field);
    expect(place.field, `${field} under the summary`).toBeLessThanOrEqual(place.summary);
  }
  await context.close();
});

test('a finger on a slider leaves no focus ring; a key on it shows the ring', async ({ browser }) => {
  const { context, page } = await openOn(browser, 'phone');
  const slider = page.locator('#TrackBar2');
  await slider.scrollIntoViewIfNeeded();
  const thumb = await slider.locator('.thumb').boundingBox();
  const from = { x: thumb.x + thumb.width / 2, y: thumb.y + thumb.height / 2 };
  await touchDrag(page, from, { x: from.x - 80, y: from.y });
  await expect(slider).toBeFocused();
  const ring = () => slider.evaluate((e) => getComputedStyle(e).outlineStyle + ' ' + getComputedStyle(e).outlineWidth);
  expect(await ring()).toMatch(/^none /);
  await page.keyboard.press('ArrowRight');
  expect(await ring()).toBe('solid 2px');
  await context.close();
});
