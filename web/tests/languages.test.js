// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page in each of the program's languages, from the desktop's translation
// files: the texts through their accessible names, every kind of message as
// the desktop says it, whole captions in both layouts, the language from the
// browser's list or ?lang=, <html lang> and the manifest.
const fs = require('fs');
const path = require('path');
const { default: AxeBuilder } = require('@axe-core/playwright');
const { test, expect, site, runDesktop, openPage, SCREENS } = require('./support');

const LANGUAGES = [
  { lang: 'fr-FR', code: 'fr', desktop: 'fr_FR.UTF-8', title: 'modéle lampe QLV204',
    captions: ['Surface(m²)', 'Angle solide(sr)', "Angle d'ouverture(°)", 'Puissance(w)', 'Efficacité lumineuse(lm/W)',
      'Flux lumineux(lm)', 'Intensité lumineux(cd)', 'Distance (cm)', 'Eclairement (lux)'],
    button: "change l'echelle", checkBox: 'cône exact', menu: ['Copier les résultats', 'À propos de lampe', 'Ouvrir un luminaire…'],
    outOfDate: 'périmé', fluxAction: 'Entrée\u00a0: la puissance est choisie pour ce flux.', beam: 'Faisceau de la lampe, ouverture 8 °',
    cleared: 'Faisceau de la lampe, effacé', manifest: 'manifest.webmanifest' },
  { lang: 'en-US', code: 'en', desktop: 'en_US.UTF-8', title: 'Lamp model QLV204',
    captions: ['Area (m²)', 'Solid angle (sr)', 'Opening angle (°)', 'Power (W)', 'Luminous efficacy (lm/W)',
      'Luminous flux (lm)', 'Luminous intensity (cd)', 'Distance (cm)', 'Illuminance (lx)'],
    button: 'Change scale', checkBox: 'Exact cone', menu: ['Copy results', 'About lampe', 'Open a luminaire…'],
    outOfDate: 'out of date', fluxAction: 'Return: the power is chosen for this flux.', beam: 'Lamp beam, opening 8°', cleared: 'Lamp beam, cleared',
    manifest: 'manifest.en.webmanifest' },
  { lang: 'de-DE', code: 'de', desktop: 'de_DE.UTF-8', title: 'Lampenmodell QLV204',
    captions: ['Fläche (m²)', 'Raumwinkel (sr)', 'Öffnungswinkel (°)', 'Leistung (W)', 'Lichtausbeute (lm/W)',
      'Lichtstrom (lm)', 'Lichtstärke (cd)', 'Abstand (cm)', 'Beleuchtungsstärke (lx)'],
    button: 'Skala wechseln', checkBox: 'Exakter Kegel', menu: ['Ergebnisse kopieren', 'Über lampe', 'Leuchte öffnen…'],
    outOfDate: 'veraltet', fluxAction: 'Eingabetaste: Die Leistung wird für diesen Lichtstrom gewählt.',
    beam: 'Lichtkegel der Lampe, Öffnung 8°',
    cleared: 'Lichtkegel der Lampe, gelöscht', manifest: 'manifest.de.webmanifest' },
];

// Each kind of message: not a number, the other separator, out of range, too
// large, too small; typed, then the angle moved.
function failures(separator) {
  const other = separator === ',' ? '.' : ',';
  return [['Edit5', 'abc'], ['Edit5', '0' + other + '3'], ['Edit5', '1E5000'], ['Edit6', '1E39'], ['Edit6', '-1E39']];
}

// Every caption of the form whole, the check box's and the button's included:
// its text inside the form and over no other control (a caption may grow
// beyond its designed box about its middle), and a button's inside the button.
function cutTexts(page) {
  return page.evaluate(() => {
    const form = document.getElementById('form').getBoundingClientRect();
    const controls = [...document.querySelectorAll('#form input, #form button, #form .slider')];
    const textOf = (e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      return range.getBoundingClientRect();
    };
    const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const cut = [];
    for (const e of document.querySelectorAll('#form label, #form button')) {
      const text = textOf(e);
      const where = e.id + ': ' + e.textContent + ' ';
      if (text.left < form.left || text.right > form.right) cut.push(where + 'leaves the form');
      if (e.tagName === 'BUTTON' && e.scrollWidth > e.clientWidth) cut.push(where + 'is wider than the button');
      for (const other of controls) {
        if (other === e || e.contains(other)) continue;
        if (e.tagName === 'LABEL' && overlap(text, other.getBoundingClientRect())) cut.push(where + 'covers ' + other.id);
      }
    }
    return cut;
  });
}

for (const language of LANGUAGES) {
  test.describe('in ' + language.code, () => {
    test('the texts, through their accessible names', async ({ page }) => {
      await openPage(page, language.lang);
      expect(await page.evaluate(() => document.documentElement.lang)).toBe(language.code);
      await expect(page).toHaveTitle(language.title);
      await expect(page.getByRole('heading', { level: 1 })).toHaveText(language.title);
      for (const name of language.captions) {
        await expect(page.getByRole('textbox', { name, exact: true })).toHaveCount(1);
      }
      await expect(page.getByRole('slider', { name: language.captions[2], exact: true })).toHaveCount(1);
      await expect(page.getByRole('slider', { name: language.captions[7], exact: true })).toHaveCount(1);
      await expect(page.getByRole('button', { name: language.button, exact: true })).toBeVisible();
      await expect(page.getByRole('checkbox', { name: language.checkBox, exact: true })).toHaveCount(1);
      await page.evaluate(() => window.lampe.run('angle 8\n'));
      await expect(page.locator('#sketch')).toHaveAccessibleName(language.beam);
      await page.evaluate(() => window.lampe.run('type Edit5 abc\nangle 9\n'));
      await expect(page.locator('#Edit7')).toHaveAccessibleDescription(language.outOfDate + ' ' + language.fluxAction);
      await expect(page.locator('#Edit7')).toHaveAttribute('title', language.fluxAction);
      await expect(page.locator('#sketch')).toHaveAccessibleName(language.cleared);
      await page.mouse.click(600, 300, { button: 'right' });
      await expect(page.getByRole('menuitem')).toHaveText(language.menu);
      await page.keyboard.press('Escape');
      await page.keyboard.press('F1');
      await expect(page.getByRole('dialog', { name: language.menu[1] })).toBeVisible();
      await expect(page.locator('link[rel="manifest"]')).toHaveAttribute('href', language.manifest);
      const manifest = JSON.parse(fs.readFileSync(path.join(site, language.manifest), 'utf8'));
      expect(manifest.lang).toBe(language.code);
      expect(manifest.name).toBe('lampe — ' + language.title);
      expect(await page.locator('meta[name="description"]').getAttribute('content')).toBe(manifest.description);
    });

    test('every kind of message, as the desktop says it', async ({ page }) => {
      await openPage(page, language.lang);
      const separator = await page.evaluate(() => window.lampe.separator);
      for (const [field, text] of failures(separator)) {
        await openPage(page, language.lang);
        const script = 'type ' + field + ' ' + text + '\nangle 30\n';
        const want = runDesktop(script, language.desktop).stderr;
        expect(want).toMatch(/^error: /);
        expect(await page.evaluate((s) => window.lampe.run(s).stderr, script)).toBe(want);
        // The same message in the page's own dialog, with OK in the language.
        await page.locator('#' + field).fill(text);
        await page.locator('#TrackBar1').focus();
        await page.keyboard.press('ArrowDown');
        const dialog = page.getByRole('alertdialog');
        await expect(dialog).toContainText(want.slice('error: '.length, -1));
        await expect(page.locator('#message-ok')).toHaveText('OK');
        await page.keyboard.press('Escape');
        await expect(dialog).toBeHidden();
      }
    });

    test('audited, and the results announced in the language', async ({ page }) => {
      await openPage(page, language.lang);
      const violations = (await new AxeBuilder({ page }).analyze()).violations.map((v) => v.id);
      expect(violations).toEqual([]);
      await page.locator('#TrackBar1').focus();
      await page.keyboard.press('ArrowDown');
      const region = page.locator('[aria-live="polite"]');
      const [illuminance, intensity] = await page.evaluate(() => ['Edit9', 'Edit8']
        .map((n) => document.getElementById(n).value));
      const said = language.code === 'fr'
        ? `${language.captions[8]}\u00a0: ${illuminance} ; ${language.captions[6]}\u00a0: ${intensity}`
        : `${language.captions[8]}: ${illuminance}; ${language.captions[6]}: ${intensity}`;
      await expect(region).toHaveText(said);
    });

    for (const screen of ['desktop', 'phone']) {
      test('whole captions on the ' + screen, async ({ browser }) => {
        const context = await browser.newContext({ ...SCREENS[screen], locale: language.lang });
        const page = await context.newPage();
        await openPage(page, language.lang);
        expect(await page.evaluate(() => document.getElementById('form').classList.contains('column')))
          .toBe(screen === 'phone');
        expect(await cutTexts(page)).toEqual([]);
        await page.screenshot({ path: test.info().outputPath(language.code + '-' + screen + '.png') });
        await context.close();
      });
    }
  });
}

// Texts and the decimal sign come from one language: the first of the
// browser's list that lampe has, else French with its comma.
test('the language comes from the browser\'s list: the first the program has, else French', async ({ browser }) => {
  const cases = [
    { languages: ['de-CH', 'en'], lang: 'de', value: '0.3' },  // Switzerland writes a point
    { languages: ['pt-BR', 'en-GB'], lang: 'en', value: '0.3' },  // the separator is the chosen language's
    { languages: ['pt-BR'], lang: 'fr', value: '0,3' },
    { languages: ['en-US', 'de'], lang: 'en', value: '0.3' },
    { languages: ['fr-FR', 'de-DE'], lang: 'fr', value: '0,3' },  // French first, another after it
    { languages: ['fr-CA', 'en-US'], lang: 'fr', value: '0,3' },
    { languages: ['ar-EG'], lang: 'fr', value: '0,3' },  // none that lampe has: French's comma
    { languages: ['fa-IR', 'de'], lang: 'de', value: '0,3' },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ locale: c.languages[0] });
    await context.addInitScript((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, c.languages);
    const page = await context.newPage();
    await openPage(page);
    expect(await page.evaluate(() => document.documentElement.lang), c.languages.join(',')).toBe(c.lang);
    await expect(page.locator('#Edit5'), c.languages.join(',')).toHaveValue(c.value);
    await context.close();
  }
});

test('?lang= sets both the language and the separator when lampe has it, else the browser\'s list does', async ({ browser }) => {
  const cases = [
    { lang: 'en-US', want: 'en', value: '0.3', caption: 'Change scale' },
    { lang: 'en_GB', want: 'en', value: '0.3', caption: 'Change scale' },  // written with "_"
    { lang: 'fr_FR', want: 'fr', value: '0,3', caption: "change l'echelle" },
    { lang: 'de', want: 'de', value: '0,3', caption: 'Skala wechseln' },
    // A language lampe lacks, or none at all: the browser's German.
    { lang: 'pt-PT', want: 'de', value: '0,3', caption: 'Skala wechseln' },
    { lang: 'xx', want: 'de', value: '0,3', caption: 'Skala wechseln' },
    // A numbering extension keeps the language's own sign: the page writes
    // Latin digits, whatever digits the tag asks for.
    { lang: 'de-DE-u-nu-arab', want: 'de', value: '0,3', caption: 'Skala wechseln' },
    { lang: 'en-US-u-nu-arab', want: 'en', value: '0.3', caption: 'Change scale' },
    { lang: 'de-CH-u-nu-arab', want: 'de', value: '0.3', caption: 'Skala wechseln' },
    { lang: 'fr-u-nu-deva', want: 'fr', value: '0,3', caption: "change l'echelle" },
    { lang: 'en-GB-u-nu-latn', want: 'en', value: '0.3', caption: 'Change scale' },
  ];
  const context = await browser.newContext({ locale: 'de-DE' });
  const page = await context.newPage();
  for (const c of cases) {
    await openPage(page, c.lang);
    expect(await page.evaluate(() => document.documentElement.lang), c.lang).toBe(c.want);
    await expect(page.locator('#Edit5'), c.lang).toHaveValue(c.value);
    await expect(page.locator('#Button1'), c.lang).toHaveText(c.caption);
  }
  await context.close();
});

test('the decimal signs the page knows without asking Intl are those Intl gives', async ({ page }) => {
  await openPage(page, 'fr-FR');
  const differ = await page.evaluate(() => Object.entries(window.lampe.knownSeparators).filter(([tag, sign]) =>
    new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal').value !== sign));
  expect(differ).toEqual([]);
  expect(Object.keys(await page.evaluate(() => window.lampe.knownSeparators))).toContain('de-CH');
});
