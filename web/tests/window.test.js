// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page as the window: layout from the Designer file, focus and tab order,
// the sketch on the desktop's pixels, keys, wheel, Return, the message dialog.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test, expect, root, runDesktop, openPage } = require('./support');

// The layout as the Designer file has it, read here on its own.
function designedRectangles() {
  const ui = fs.readFileSync(path.join(root, 'ui', 'Unit1.ui'), 'utf8');
  const rectangles = {};
  const widget = /<widget class="(\w+)" name="(\w+)">\s*<property name="geometry">\s*<rect>\s*<x>(\d+)<\/x>\s*<y>(\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/g;
  for (const m of ui.matchAll(widget)) {
    if (m[1] !== 'TForm') rectangles[m[2]] = { x: +m[3], y: +m[4], width: +m[5], height: +m[6] };
  }
  return rectangles;
}

// A 24- or 32-bit BMP, as the desktop's script writes it: ink where dark.
function readBmp(file) {
  const b = fs.readFileSync(file);
  const offset = b.readUInt32LE(10), width = b.readInt32LE(18), height = b.readInt32LE(22);
  const bytes = b.readUInt16LE(28) / 8, stride = Math.ceil((width * bytes) / 4) * 4;
  const rows = Math.abs(height);
  return {
    width, height: rows,
    ink(x, y) {
      const row = height > 0 ? rows - 1 - y : y;
      const i = offset + row * stride + x * bytes;
      return b[i] + b[i + 1] + b[i + 2] < 120;
    },
  };
}

async function canvasInk(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('sketch');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const ink = [];
    // A pixel never painted is transparent over the canvas's background, the paper.
    for (let i = 0; i < data.length; i += 4) ink.push(data[i + 3] > 0 && data[i] + data[i + 1] + data[i + 2] < 120 ? 1 : 0);
    return { width: canvas.width, height: canvas.height, ink };
  });
}

test('every control where the layout puts it, in the window\'s captions', async ({ page }) => {
  await openPage(page, 'fr-FR');
  expect(await page.title()).toBe('modéle lampe QLV204');
  const designed = designedRectangles();
  expect(Object.keys(designed).length).toBe(22);
  const form = await page.locator('#form').boundingBox();
  for (const [name, r] of Object.entries(designed)) {
    const box = await page.locator('#' + name).boundingBox();
    const inForm = { x: box.x - form.x, y: box.y - form.y, width: box.width, height: box.height };
    for (const key of ['x', 'y', 'width', 'height']) {
      expect(Math.abs(inForm[key] - r[key]), name + ' ' + key).toBeLessThanOrEqual(1);
    }
  }
  const captions = await page.locator('#form label:not(.check)').allTextContents();
  expect(captions).toEqual(['Surface(m²)', 'Angle solide(sr)', "Angle d'ouverture(°)", 'Puissance(w)',
    'Efficacité lumineuse(lm/W)', 'Flux lumineux(lm)', 'Intensité lumineux(cd)', 'Distance (cm)',
    'Eclairement (lux)']);
  await expect(page.locator('#Button1')).toHaveText("change l'echelle");
  await expect(page.getByRole('checkbox', { name: 'cône exact' })).not.toBeChecked();
  await expect(page.locator('#Edit5')).toHaveValue('0,3');
  await expect(page.locator('#Edit6')).toHaveValue('26,666666');
  expect(await page.evaluate(() => getComputedStyle(document.getElementById('form')).fontSize)).toBe('11px');
});

test('focus starts on the angle slider and Tab follows the layout', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const order = [];
  for (let i = 0; i < 12; ++i) {
    order.push(await page.evaluate(() => document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  expect(order).toEqual(['TrackBar1', 'Edit1', 'Edit2', 'Edit3', 'TrackBar2', 'Edit4', 'Edit5', 'Edit7',
    'Edit8', 'Edit6', 'Edit9', 'Button1']);
});

for (const angle of [7, 45, 180]) {
  test('the sketch at ' + angle + '° on the desktop\'s pixels', async ({ page }) => {
    const shot = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lampe-')), 'desktop.bmp');
    const script = (angle === 7 ? 'angle 8\n' : '') + 'angle ' + angle + '\n';
    expect(runDesktop(script + 'screenshot ' + shot + '\n', 'fr_FR.UTF-8').status).toBe(0);
    const desktop = readBmp(shot);
    await openPage(page, 'fr-FR');
    await page.evaluate((text) => window.lampe.run(text), script);
    const canvas = await canvasInk(page);
    expect([canvas.width, canvas.height]).toEqual([desktop.width, desktop.height]);
    const pageInk = (x, y) => canvas.ink[y * canvas.width + x] === 1;
    expect(pageInk(110, 256)).toBe(true);  // the apex, at half the outer height
    expect(desktop.ink(110, 256)).toBe(true);
    // Where no control covers the desktop's sketch, each ray pixel of the page
    // has one of the desktop's within a pixel, and the other way round.
    const clear = (x, y) => y > 210 && y < 440 && x >= 100 && !(x < 90 && y < 480);
    let compared = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        if (!clear(x, y)) continue;
        for (const [from, to] of [[pageInk, desktop.ink.bind(desktop)], [desktop.ink.bind(desktop), pageInk]]) {
          if (!from(x, y)) continue;
          ++compared;
          let near = false;
          for (let dy = -1; dy <= 1 && !near; ++dy) {
            for (let dx = -1; dx <= 1 && !near; ++dx) near = to(x + dx, y + dy);
          }
          expect(near, 'ink at ' + x + ',' + y).toBe(true);
        }
      }
    }
    expect(compared).toBeGreaterThan(100);
    // Where the rays leave the client area: the same pixel on both.
    const exits = (ink) => {
      const found = [];
      for (let y = 0; y < canvas.height; ++y) if (ink(canvas.width - 1, y)) found.push([canvas.width - 1, y]);
      for (let x = 0; x < canvas.width; ++x) {
        if (ink(x, 0)) found.push([x, 0]);
        if (ink(x, canvas.height - 1)) found.push([x, canvas.height - 1]);
      }
      return found;
    };
    expect(exits(pageInk)).toEqual(exits(desktop.ink.bind(desktop)));
  });
}

test('keys, the wheel and Return as on the desktop', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const value = (name) => page.evaluate((n) => Number(document.getElementById(n).getAttribute('aria-valuenow')), name);
  await page.keyboard.press('ArrowDown');  // the angle slider has the focus: 7 -> 8
  await page.keyboard.press('PageDown');
  await expect(page.locator('#Edit1')).toHaveValue('10');
  await page.locator('#TrackBar1').hover();
  await page.mouse.wheel(0, -100);  // up, as Up: 10 -> 9
  await expect(page.locator('#Edit1')).toHaveValue('9');
  await page.mouse.wheel(0, 100);
  await page.mouse.wheel(0, 100);
  await expect(page.locator('#Edit1')).toHaveValue('11');
  await page.locator('#TrackBar2').focus();
  await page.keyboard.press('ArrowLeft');  // one line of 5: 8 -> 3, 25 cm
  await expect(page.locator('#Edit4')).toHaveValue('25');
  expect(await value('TrackBar2')).toBe(25);
  await page.locator('#Edit5').fill('2');
  await page.keyboard.press('Tab');  // leaving the field does nothing
  await expect(page.locator('#Edit7')).toHaveValue('8,00000012715657');
  await page.locator('#Edit5').press('Enter');
  await expect(page.locator('#Edit7')).toHaveValue('53,3333320617676');
  await page.locator('#Button1').focus();
  await page.keyboard.press('Enter');  // the one-metre scale, 3 -> 0
  await expect(page.locator('#Edit4')).toHaveValue('100');
  expect(await value('TrackBar2')).toBe(100);
  await page.keyboard.press(' ');
  await expect(page.locator('#Edit4')).toHaveValue('10');
});

// The desktop's wheel table, in the browser's units: a notch is 100 pixels,
// 3 lines or a page (deltaMode 0, 1, 2); down and right are positive.
test('the wheel as on the desktop: by notches, smaller deltas added up, sideways too', async ({ page }) => {
  const turns = [
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: -100 }], to: 19 },  // up, as Up
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 100 }], to: 21 },   // down, as Down
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: -300 }], to: 17 },  // three notches in one event
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 3, deltaMode: 1 }], to: 21 },   // 3 lines
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 6, deltaMode: 1 }], to: 22 },
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: -1, deltaMode: 2 }], to: 19 },  // a page
    { slider: 'TrackBar1', from: 20, wheel: Array(7).fill({ deltaY: -25 }), to: 19 },  // 175 px: one notch
    // Two and a half notches in one turn: two now, the half kept for the next.
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 250 }], to: 22 },
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 250 }, { deltaY: 40 }], to: 22 },
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: 250 }, { deltaY: 50 }], to: 23 },
    { slider: 'TrackBar1', from: 20, wheel: [{ deltaY: -4.5, deltaMode: 1 }], to: 19 },  // 1.5 notches in lines
    // Turned back: what was left over goes, and the way back needs a whole notch.
    { slider: 'TrackBar1', from: 20, wheel: [...Array(7).fill({ deltaY: -25 }), { deltaY: 25 }, { deltaY: 75 }], to: 20 },
    { slider: 'TrackBar1', from: 7, wheel: [{ deltaY: -100 }], to: 7 },    // already at the top
    { slider: 'TrackBar2', from: 8, wheel: [{ deltaY: -100 }], to: 3 },    // one line of 5
    { slider: 'TrackBar2', from: 3, wheel: [{ deltaX: -100 }], to: 0 },    // left, as Left
    { slider: 'TrackBar2', from: 3, wheel: [{ deltaX: 100 }], to: 8 },     // right, as Right
  ];
  for (const turn of turns) {
    await openPage(page, 'fr-FR');  // nothing left over from the turn before
    const got = await page.evaluate(({ slider, from, wheel }) => {
      window.lampe.run((slider === 'TrackBar1' ? 'angle ' : 'distance ') + from + '\n');
      const element = document.getElementById(slider);
      element.focus();
      element.dispatchEvent(new WheelEvent('wheel', { deltaY: 0, bubbles: true }));  // no delta: nothing
      for (const w of wheel) element.dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true, ...w }));
      return Number(element.getAttribute('aria-valuenow'));
    }, turn);
    const want = turn.slider === 'TrackBar1' ? turn.to : [10, 15, 20, 25, 30, 35, 40, 45, 50][turn.to];
    expect(got, JSON.stringify(turn)).toBe(want);
  }
});

// A mouse press on the groove: a page towards the pointer at once and, held,
// again every 50 ms until the thumb reaches the pointer's position; nothing
// after the button is up.
test('a press on a groove pages towards where it was pressed, and stops there', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const value = (name) => page.evaluate((n) => Number(document.getElementById(n).getAttribute('aria-valuenow')), name);
  const pointAt = (name, position, min, max) => page.evaluate(({ name, position, min, max }) => {
    const slider = document.getElementById(name), box = slider.getBoundingClientRect();
    const thumb = slider.querySelector('.thumb').getBoundingClientRect();
    const vertical = slider.classList.contains('vertical');
    const size = vertical ? thumb.height : thumb.width, length = vertical ? box.height : box.width;
    const along = size / 2 + ((position - min) / (max - min)) * (length - size);
    return vertical ? { x: box.left + box.width / 2, y: box.top + along } : { x: box.left + along, y: box.top + box.height / 2 };
  }, { name, position, min, max });

  // The angle slider, vertical with its minimum at the top: held at 50's place from 7.
  let at = await pointAt('TrackBar1', 50, 7, 180);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await expect(page.locator('#Edit1')).toHaveValue('9');  // one page at once
  await expect.poll(() => value('TrackBar1'), { timeout: 5000 }).toBe(51);  // 7 + 22 pages: the first at or past 50
  await page.waitForTimeout(200);
  expect(await value('TrackBar1')).toBe(51);
  await page.mouse.up();
  // Above the thumb, a click: one page up.
  at = await pointAt('TrackBar1', 20, 7, 180);
  await page.mouse.click(at.x, at.y);
  expect(await value('TrackBar1')).toBe(49);
  await page.waitForTimeout(700);
  expect(await value('TrackBar1')).toBe(49);  // released: no repeat

  // The distance slider, horizontal, from its last position: a click at the first one's place.
  at = await pointAt('TrackBar2', 0, 0, 8);
  await page.mouse.click(at.x, at.y);
  expect(await value('TrackBar2')).toBe(40);  // 8 -> 6
  await expect(page.locator('#Edit4')).toHaveValue('40');
});

// After each switch the distance slider says its position in centimetres on
// the new scale, and its range.
test('the distance slider\'s value and range follow each switch of the scale', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const slider = page.locator('#TrackBar2');
  const said = async () => [await slider.getAttribute('aria-valuenow'), await slider.getAttribute('aria-valuemin'),
    await slider.getAttribute('aria-valuemax'), await slider.getAttribute('aria-valuetext')];
  expect(await said()).toEqual(['50', '10', '50', '50 cm']);
  await page.locator('#Button1').click();
  expect(await said()).toEqual(['100', '100', '900', '100 cm']);
  await page.locator('#Button1').click();
  expect(await said()).toEqual(['10', '10', '50', '10 cm']);
  await page.evaluate(() => window.lampe.run('distance 4\nclick\nclick\ndistance 2\n'));
  expect(await said()).toEqual(['20', '10', '50', '20 cm']);
});

test('a failure is one modal alert, OK focused, Enter or Escape dismisses it', async ({ page }) => {
  await openPage(page, 'fr-FR');
  await page.locator('#Edit5').fill('60 W');
  await page.locator('#TrackBar1').focus();
  await page.keyboard.press('ArrowDown');
  const dialog = page.getByRole('alertdialog');
  await expect(dialog).toBeVisible();
  await expect(dialog).toContainText("Puissance(w)\u00a0: «\u00a060 W\u00a0» n'est pas un nombre valide.");
  expect(await page.evaluate(() => document.activeElement.id)).toBe('message-ok');
  await page.keyboard.press('Enter');
  await expect(dialog).toBeHidden();
  await expect(page.locator('#Edit1')).toHaveValue('8');
  await expect(page.locator('#Edit7')).toHaveValue('');  // the results after the failure keep their text
  await page.locator('#TrackBar1').focus();
  await page.keyboard.press('ArrowDown');
  await expect(dialog).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  // The sketch was cleared and not drawn.
  const ink = await canvasInk(page);
  expect(ink.ink.some((v) => v === 1)).toBe(false);
});

test('results a failure left are dimmed and said to be out of date until written again', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const looks = (name) => page.evaluate((n) => getComputedStyle(document.getElementById(n)).color, name);
  await page.evaluate(() => window.lampe.run('angle 30\n'));
  const normal = await looks('Edit7');
  await page.evaluate(() => window.lampe.run('type Edit5 abc\nangle 40\n'));
  const action = (name) => page.evaluate((n) => document.getElementById(n + '-action').textContent, name);
  for (const name of ['Edit7', 'Edit8', 'Edit9']) {
    await expect(page.locator('#' + name)).toHaveAccessibleDescription('périmé ' + await action(name));
    expect(await looks(name)).not.toBe(normal);
  }
  for (const name of ['Edit1', 'Edit2', 'Edit3']) {
    await expect(page.locator('#' + name)).toHaveAccessibleDescription(await action(name));
    expect(await looks(name)).toBe(normal);
  }
  await page.evaluate(() => window.lampe.run('type Edit5 0,3\ndistance 3\n'));
  for (const name of ['Edit7', 'Edit8', 'Edit9']) {
    await expect(page.locator('#' + name)).toHaveAccessibleDescription(await action(name));
    expect(await looks(name)).toBe(normal);
  }
});

test('every field and slider is named by its caption', async ({ page }) => {
  await openPage(page, 'fr-FR');
  for (const name of ['Surface(m²)', 'Angle solide(sr)', "Angle d'ouverture(°)", 'Puissance(w)',
    'Efficacité lumineuse(lm/W)', 'Flux lumineux(lm)', 'Intensité lumineux(cd)', 'Distance (cm)',
    'Eclairement (lux)']) {
    await expect(page.getByRole('textbox', { name, exact: true })).toHaveCount(1);
  }
  await expect(page.getByRole('slider', { name: "Angle d'ouverture(°)" })).toHaveAttribute('aria-valuenow', '7');
  await expect(page.getByRole('slider', { name: 'Distance (cm)' })).toHaveAttribute('aria-valuenow', '50');
  await expect(page.getByRole('button', { name: "change l'echelle" })).toBeVisible();
});

test('the separator follows the browser\'s language', async ({ browser }) => {
  for (const [locale, value] of [['fr-FR', '0,3'], ['en-US', '0.3'], ['de-DE', '0,3']]) {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    await openPage(page);
    await expect(page.locator('#Edit5')).toHaveValue(value);
    await context.close();
  }
});

test('a result too long for its field is shown whole in its tool tip', async ({ page }) => {
  await openPage(page, 'fr-FR');
  await page.evaluate(() => window.lampe.run('type Edit5 -1e-30\nangle 8\n'));
  await expect(page.locator('#Edit7')).toHaveValue('-2,66666661154458E-29');
  const flux = 'Entrée\u00a0: la puissance est choisie pour ce flux.';
  await expect(page.locator('#Edit7')).toHaveAttribute('title', '-2,66666661154458E-29\n' + flux);
  await expect(page.locator('#Edit1')).toHaveAttribute('title', 'Entrée\u00a0: le curseur va à l\'angle tapé.');
  await page.evaluate(() => window.lampe.run('type Edit5 2\nangle 9\n'));
  await expect(page.locator('#Edit7')).toHaveAttribute('title', flux);
});

// Typed by the keyboard, as a user would: a wanted illuminance solved for the
// power, and an angle beyond the slider's reach noted where it can be seen
// and heard, until the next action.
test('Return in a result field answers backwards, and a figure beyond a slider is noted', async ({ page }) => {
  await openPage(page, 'fr-FR');
  await page.evaluate(() => window.lampe.run('type Edit6 90\nangle 50\ndistance 4\n'));
  await page.locator('#Edit9').fill('500');
  await page.locator('#Edit9').press('Enter');
  await expect(page.locator('#Edit5')).toHaveValue('0,8726647');
  await expect(page.locator('#Edit9')).toHaveValue('500,00001428273');
  const note = page.getByRole('status').filter({ hasText: 'hors de portée' });
  await expect(note).toHaveCount(0);
  await page.locator('#Edit1').fill('500');
  await page.locator('#Edit1').press('Enter');
  await expect(note).toBeVisible();
  await expect(note).toContainText('de 7 à 180');
  await expect(page.getByRole('slider', { name: "Angle d'ouverture(°)" })).toHaveAttribute('aria-valuenow', '180');
  await page.locator('#Edit9').fill('0');
  await page.locator('#Edit9').press('Enter');
  await expect(page.locator('#message-text')).toContainText('plus grand que 0');
  await page.keyboard.press('Enter');
  await expect(note).toBeHidden();
  await expect(page.locator('#Edit5')).toHaveValue('0,8726647');
});

test('Ctrl+Shift+C and the context menu copy the results; F1 and the menu say what lampe is', async ({ browser }) => {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 }, locale: 'fr-FR' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  await openPage(page, 'fr-FR');
  const moves = 'type Edit5 60\nangle 50\ndistance 4\n';
  await page.evaluate((text) => window.lampe.run(text), moves);
  const want = runDesktop(moves + 'copy\n', 'fr_FR.UTF-8').stdout;
  expect(want).toContain('Échelle\t10 à 50 cm\n');
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.keyboard.press('Control+Shift+C');
  await expect.poll(clipboard).toBe(want);

  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.mouse.click(600, 300, { button: 'right' });
  const menu = page.getByRole('menu');
  await expect(menu).toBeVisible();
  await expect(page.getByRole('menuitem')).toHaveText(['Copier les résultats', 'À propos de lampe', 'Ouvrir un luminaire…']);
  await page.getByRole('menuitem', { name: 'Copier les résultats' }).click();
  await expect(menu).toBeHidden();
  await expect.poll(clipboard).toBe(want);

  const version = fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8').match(/project\(lampe VERSION ([\d.]+)/)[1];
  await page.keyboard.press('F1');
  const about = page.getByRole('dialog', { name: 'À propos de lampe' });
  await expect(about).toBeVisible();
  await expect(about).toContainText('lampe ' + version);
  await expect(about).toContainText('Licence MIT');
  await expect(about).toContainText('Angle solide(sr) = 2 × θ');
  await page.keyboard.press('Escape');
  await expect(about).toBeHidden();
  await page.mouse.click(600, 300, { button: 'right' });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await expect(about).toBeVisible();
  await context.close();
});
