// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's colours: as designed in the light theme, dark under a dark
// preference, the system's own colours when the user forces them, the beam
// included; and what the page says of itself to the platforms that install it.
const fs = require('fs');
const path = require('path');
const { test, expect, site, openOn } = require('./support');

// The computed colours that matter, and the colour of one pixel on each ray.
function colours(page) {
  return page.evaluate(() => {
    const css = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
    // What a system colour keyword resolves to here.
    const system = (keyword) => {
      const probe = document.createElement('span');
      probe.style.color = keyword;
      document.body.append(probe);
      const value = getComputedStyle(probe).color;
      probe.remove();
      return value;
    };
    const canvas = [...document.querySelectorAll('canvas')].find((c) => c.offsetParent !== null);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const paper = Array.from(data.slice(0, 3));
    let ray = null;  // the first pixel unlike the paper on the apex's row, right of the apex
    const row = Math.floor(canvas.height / 2) * canvas.width * 4;
    for (let x = 0; x < canvas.width && !ray; ++x) {
      const i = row + x * 4;
      if (data[i] !== paper[0] || data[i + 1] !== paper[1] || data[i + 2] !== paper[2]) ray = Array.from(data.slice(i, i + 3));
    }
    return {
      form: css('#form', 'backgroundColor'), text: css('#form label', 'color'), field: css('#Edit1', 'backgroundColor'),
      button: css('#Button1', 'backgroundColor'), thumb: css('#TrackBar1 .thumb', 'backgroundColor'),
      paper: 'rgb(' + paper.join(', ') + ')', ray: ray && 'rgb(' + ray.join(', ') + ')',
      canvas: system('Canvas'), canvasText: system('CanvasText'), buttonFace: system('ButtonFace'),
      highlight: system('Highlight'),
    };
  });
}
// Media changes reach the page at its next frame.
const nextFrames = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));
const luminance = (rgb) => {
  const [r, g, b] = rgb.match(/\d+/g).map(Number);
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
};

for (const screen of ['desktop', 'phone']) {
  test(`light, dark and forced colours on the ${screen}, beam included`, async ({ browser }) => {
    const { context, page } = await openOn(browser, screen);
    await page.evaluate(() => window.lampe.run('angle 50\n'));
    const light = await colours(page);
    expect(light.form).toBe('rgb(239, 239, 239)');
    expect(light.paper).toBe(light.form);
    expect(light.ray).toBe('rgb(0, 0, 0)');

    await page.emulateMedia({ colorScheme: 'dark' });
    await nextFrames(page);
    const dark = await colours(page);
    expect(luminance(dark.form)).toBeLessThan(0.25);
    expect(luminance(dark.text)).toBeGreaterThan(0.75);
    expect(luminance(dark.field)).toBeLessThan(0.25);
    expect(dark.paper).toBe(dark.form);  // the sketch was painted again in the new theme
    expect(luminance(dark.ray)).toBeGreaterThan(0.75);

    await page.emulateMedia({ colorScheme: 'light', forcedColors: 'active' });
    await nextFrames(page);
    const forced = await colours(page);
    expect(forced.form).toBe(forced.canvas);
    expect(forced.text).toBe(forced.canvasText);
    expect(forced.button).toBe(forced.buttonFace);
    expect(forced.thumb).toBe(forced.highlight);
    expect(forced.paper).toBe(forced.canvas);
    expect(forced.ray).toBe(forced.canvasText);
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => getComputedStyle(document.activeElement).outlineColor)).toBe(forced.highlight);
    await context.close();
  });
}

// The width and height of a PNG file, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('installable: the manifest\'s id, description, icons and screenshots, and the page\'s description', async ({ browser }) => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  expect(manifest.id).toBeTruthy();
  expect(manifest.description.length).toBeGreaterThan(20);
  const icon = (size, purpose) => manifest.icons.find((i) => i.sizes === size + 'x' + size && (i.purpose || 'any') === purpose);
  for (const [size, purpose] of [[192, 'any'], [512, 'any'], [512, 'maskable']]) {
    const entry = icon(size, purpose);
    expect(entry, size + ' ' + purpose).toBeTruthy();
    expect(pngSize(path.join(site, entry.src))).toEqual([size, size]);
  }
  for (const formFactor of ['narrow', 'wide']) {
    const shot = manifest.screenshots.find((s) => s.form_factor === formFactor);
    expect(shot, formFactor).toBeTruthy();
    expect(pngSize(path.join(site, shot.src)).join('x')).toBe(shot.sizes);
  }
  const { context, page } = await openOn(browser, 'desktop');
  expect(await page.locator('meta[name="description"]').getAttribute('content')).toContain('lampe');
  await context.close();
});

// WCAG's contrast ratio of two computed colours.
function contrast(a, b) {
  const linear = (rgb) => {
    const [r, g, b2] = rgb.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [high, low] = [linear(a), linear(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

for (const screen of ['desktop', 'phone']) {
  test(`every control's edge at 3:1 at least against the face around it, in each theme, on the ${screen}`, async ({ browser }) => {
    for (const colorScheme of ['light', 'dark']) {
      const { context, page } = await openOn(browser, screen, { colorScheme });
      const edges = await page.evaluate(() => {
        const css = (element, property) => getComputedStyle(element)[property];
        const face = css(document.getElementById('form'), 'backgroundColor');
        const controls = [...document.querySelectorAll('#form input[type="text"], #form button, .slider .groove, .slider .thumb, #menu-button')];
        return controls.map((element) => ({ id: element.id || element.className, edge: css(element, 'borderTopColor'),
                                             face }));
      });
      expect(edges.length).toBeGreaterThan(10);
      for (const { id, edge, face } of edges) {
        expect(contrast(edge, face), `${colorScheme} ${id} against the face`).toBeGreaterThanOrEqual(3);
      }
      await context.close();
    }
  });
}

test('the theme colour follows the colour scheme: the face of each theme', async ({ browser }) => {
  for (const colorScheme of ['light', 'dark']) {
    const { context, page } = await openOn(browser, 'phone', { colorScheme });
    const { theme, face } = await page.evaluate(() => ({
      theme: [...document.querySelectorAll('meta[name="theme-color"]')]
        .filter((meta) => matchMedia(meta.media || 'all').matches).map((meta) => meta.content),
      face: getComputedStyle(document.getElementById('form')).backgroundColor,
    }));
    expect(theme.length, colorScheme).toBe(1);
    const probe = await page.evaluate((colour) => {
      const span = document.createElement('span');
      span.style.color = colour;
      document.body.append(span);
      return getComputedStyle(span).color;
    }, theme[0]);
    expect(probe, colorScheme).toBe(face);
    await context.close();
  }
});

test('each language\'s manifest: its own texts and screenshots, and a start address that keeps the language', async () => {
  const shots = new Set();
  for (const [file, language] of [['manifest.webmanifest', 'fr'], ['manifest.en.webmanifest', 'en'],
    ['manifest.de.webmanifest', 'de']]) {
    const manifest = JSON.parse(fs.readFileSync(path.join(site, file), 'utf8'));
    expect(manifest.lang).toBe(language);
    expect(new URL(manifest.start_url, 'https://example.org/lampe/').searchParams.get('lang')).toBe(language);
    for (const shot of manifest.screenshots) {
      expect(fs.existsSync(path.join(site, shot.src)), shot.src).toBe(true);
      expect(pngSize(path.join(site, shot.src)).join('x')).toBe(shot.sizes);
      shots.add(fs.readFileSync(path.join(site, shot.src)).toString('base64'));
    }
  }
  expect(shots.size).toBe(6);  // no language shows another's pictures
});
