// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Writes the form into the built site's index.html as the page's own script
// builds it from the layout's table, so that the first paint needs no
// script: each language, as designed (900 px wide, a mouse) and in the
// column (a 390 px phone, a finger), built by the page in headless Chromium
// with its core held back. The French designed form is the HTML's own; the
// others are inert text that first_paint.js picks from before the first
// paint. The page as built without them is kept beside the site, for the
// test that compares the two.
//   node web/tools/prerender.js SITE PLAIN_COPY
const fs = require('fs');
const path = require('path');
const { chromium } = require(path.join(__dirname, '..', 'node_modules', 'playwright-core'));
const { serve } = require('./serve');
const { holdCore } = require('./core_held');

const ARRANGEMENTS = {
  designed: { viewport: { width: 900, height: 700 } },
  column: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
};
// What the page's HTML takes of what the script built.
const PARTS = ['menu-button', 'form', 'summary'];
const INLINE = ['language.js', 'first_paint.js', 'early_input.js'];

// The parts as the page built them, its core never arriving.
async function built(browser, url, arrangement) {
  const context = await browser.newContext({ ...ARRANGEMENTS[arrangement], deviceScaleFactor: 1,
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  await holdCore(page);  // the form as it is before the core
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('TrackBar1') !== null);
  const parts = await page.evaluate(async (ids) => {
    await document.fonts.ready;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    // The texts and the box as attributes, which the HTML keeps.
    for (const input of document.querySelectorAll('#form input')) {
      if (input.type === 'checkbox') input.toggleAttribute('checked', input.checked);
      else input.setAttribute('value', input.value);
    }
    // The column's sketch is sized from its panel, once laid out on the
    // device: until then the style's own size.
    const sketch = document.getElementById('sketch-column');
    if (sketch) for (const name of ['style', 'width', 'height']) sketch.removeAttribute(name);
    return {
      lang: document.documentElement.lang,
      languages: window.LampeLanguage.languages,
      title: document.title,
      separator: window.lampe.separator,
      bodyClass: document.body.className,
      column: document.getElementById('form').classList.contains('column'),
      media: window.LampeLayouts.columnMedia(window.LAMPE_LAYOUT),
      focus: document.activeElement ? document.activeElement.id : '',
      html: ids.map((id) => (document.getElementById(id) ? document.getElementById(id).outerHTML : '')).join(''),
      menuButton: document.getElementById('menu-button').outerHTML,
      form: document.getElementById('form').outerHTML,
    };
  }, PARTS);
  await context.close();
  if (parts.column !== (arrangement === 'column')) throw new Error(url + ': not the ' + arrangement + ' form');
  return parts;
}

const attribute = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

// The style and its font in the page itself, the font as a data address: on
// a slow link the first paint then waits for no second round trip.
function inlineStyle(html, site) {
  const link = html.match(/<link rel="stylesheet" href="([^"]+)">\n/);
  let style = fs.readFileSync(path.join(site, link[1]), 'utf8');
  style = style.replace(/url\(([^)]+\.woff2)\)/g, (whole, font) => {
    html = html.replace(new RegExp(`<link rel="preload" href="${font}" as="font"[^>]*>\n`), '');
    return 'url(data:font/woff2;base64,' + fs.readFileSync(path.join(site, font)).toString('base64') + ')';
  });
  return html.replace(link[0], () => '<style>\n' + style + '</style>\n');
}

async function main([site, plainCopy]) {
  const index = path.join(site, 'index.html');
  const html = fs.readFileSync(index, 'utf8');
  fs.copyFileSync(index, plainCopy);
  const server = await serve(0, path.resolve(site));
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'] });
  try {
    const own = await built(browser, server.url + 'index.html?lang=' + html.match(/<html lang="([^"]+)"/)[1],
                            'designed');
    const templates = [];
    for (const language of own.languages) {
      for (const arrangement of Object.keys(ARRANGEMENTS)) {
        if (language === own.lang && arrangement === 'designed') continue;
        const copy = await built(browser, server.url + 'index.html?lang=' + language, arrangement);
        if (/<\/script/i.test(copy.html)) throw new Error(language + ', ' + arrangement + ': the form would end its script');
        templates.push(`<script type="text/html" data-lang="${copy.lang}"` +
                       (arrangement === 'column' ? ` data-media="${attribute(copy.media)}"` : '') +
                       ` data-title="${attribute(copy.title)}" data-body-class="${attribute(copy.bodyClass)}"` +
                       ` data-separator="${attribute(copy.separator)}">` +
                       copy.html + '</script>');
      }
    }
    const script = INLINE.map((file) => fs.readFileSync(path.join(__dirname, '..', file), 'utf8')).join('');
    const replace = (text, pattern, by) => {
      if (!pattern.test(text)) throw new Error('index.html: no ' + pattern);
      return text.replace(pattern, () => by);
    };
    let prerendered = replace(html, /<button id="menu-button"[^>]*><\/button>/, own.menuButton);
    prerendered = replace(prerendered, /<main id="form"[\s\S]*?<\/main>\n/,
                          own.form + '\n' + templates.join('\n') + '\n' +
                          `<script data-focus="${attribute(own.focus)}" data-separator="${attribute(own.separator)}">\n` +
                          script + '</script>\n');
    fs.writeFileSync(index, inlineStyle(prerendered, site));
  } finally {
    await browser.close();
    server.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error);
  process.exit(1);
});
