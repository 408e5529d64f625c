// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The same scripts through the page and through the desktop program: the
// outputs, messages included, must be identical under both separators and in
// each language, which the copied results show.
const fs = require('fs');
const path = require('path');
const { test, expect, root, runDesktop, openPage } = require('./support');

const LOCALES = [
  { lang: 'fr-FR', desktop: 'fr_FR.UTF-8', separator: ',', scale: 'Échelle\t10 à 50 cm' },
  { lang: 'en-US', desktop: 'en_US.UTF-8', separator: '.', scale: 'Scale\t10 to 50 cm' },
  { lang: 'de-DE', desktop: 'de_DE.UTF-8', separator: ',', scale: 'Skala\t10 bis 50 cm' },
];

// Every slider state on both scales, reached by a move of each slider.
function everyState() {
  const lines = [];
  for (const scale of ['fine', 'one-metre']) {
    if (scale === 'one-metre') lines.push('click');
    for (let d = 0; d <= 8; ++d) {
      lines.push('distance ' + d);
      for (let a = 7; a <= 180; ++a) lines.push('angle ' + a, 'print');
    }
    for (let a = 7; a <= 180; ++a) {
      lines.push('angle ' + a);
      for (let d = 0; d <= 8; ++d) lines.push('distance ' + d, 'print');
    }
  }
  return lines.join('\n') + '\n';
}

// Texts typed into the angle and distance fields on both scales, Return after each.
function typedPositions() {
  const lines = ['type Edit5 60'];
  for (const scale of ['fine', 'one-metre']) {
    if (scale === 'one-metre') lines.push('click');
    for (const text of ['90', '90,5', '90,4999', '3', '1000', '1E300', '-12,5', '20', 'abc', '', '179,5']) {
      lines.push('type Edit1 ' + text, 'enter Edit1', 'print');
    }
    for (const text of ['250', '30', '12,5', '12,4', '149', '151', '-3', '5000', 'cent', '850']) {
      lines.push('type Edit4 ' + text, 'enter Edit4', 'print');
    }
  }
  return lines.join('\n') + '\n';
}

// Wanted figures typed into the result fields on both scales and in both
// models, Return after each: powers solved for, sliders sent to a solid angle
// or a surface, figures beyond the sliders' reach, and bad targets.
function typedTargets() {
  const lines = ['type Edit5 60', 'type Edit6 90', 'angle 50', 'distance 4'];
  const wanted = [
    ['Edit9', ['500', '1E-30', '1E36', '0', '-5', 'abc', '1E60']],
    ['Edit8', ['2500', '1,5', '3093,97207805021']],
    ['Edit7', ['5400', '1073742016', '1E41', '1E-50']],
    ['Edit2', ['1', '0,01', '100', '-1', '6,2']],
    ['Edit3', ['0,1', '20', '1000', '0', '0,157079639716134']],
  ];
  for (const scale of ['fine', 'one-metre']) {
    if (scale === 'one-metre') lines.push('click');
    for (const cone of ['off', 'on']) {
      lines.push('cone ' + cone);
      for (const [field, texts] of wanted) {
        for (const text of texts) lines.push('type ' + field + ' ' + text, 'enter ' + field, 'print');
      }
      lines.push('type Edit6 0', 'type Edit9 500', 'enter Edit9', 'print', 'type Edit6 90');
      lines.push('type Edit1 500', 'enter Edit1', 'type Edit4 -3', 'enter Edit4', 'print');
    }
  }
  return lines.join('\n') + '\n';
}

// The desktop's bad-input table, typed into the power and the efficacy.
function badInput(separator) {
  const other = separator === ',' ? '.' : ',';
  const texts = ['', '    ', '0' + other + '3', 'trois', '3W', '1 000', '1' + '0'.repeat(999),
    '0' + separator + '0'.repeat(998) + '5', '7'.repeat(100000), '1E100000', '1E-100000', '0E100000',
    '\u00013', '\t3', '\u0663', '\uff13', '\ufffd\ufffd3', '  2  ', '-0', '3' + separator + '5E38', '1E-60',
    '-2', '2E0', 'inf', '1E39', '-1E39', '1E18446744073709551616'];
  const lines = [];
  let angle = 8;
  for (const field of ['Edit5', 'Edit6']) {
    for (const text of texts) {
      lines.push('type ' + field + ' ' + text, 'angle ' + angle++, 'print', 'distance ' + (angle % 9), 'print');
      lines.push('type ' + field + ' 2', 'enter ' + field, 'print');
    }
  }
  return lines.join('\n') + '\n';
}

for (const locale of LOCALES) {
  test.describe('under ' + locale.lang, () => {
    const scripts = {
      tour: fs.readFileSync(path.join(root, 'examples', 'tour.txt'), 'utf8'),
      'every slider state': everyState(),
      'every slider state with the exact cone': 'cone on\n' + everyState() + 'cone off\nprint\n',
      'typed angles and distances': typedPositions(),
      'typed targets': typedTargets(),
      'the lit plane': ['type Edit5 60', 'type Edit6 90', 'distance 4', 'angle 50', 'units metric', 'plane',
        'target 500', 'plane', 'plane table', 'units imperial', 'plane', 'plane table', 'target abc', 'target -5',
        'click', 'cone on', 'angle 120', 'plane table', 'angle 180', 'plane', 'plane table', 'units metric',
        'type Edit5 abc', 'angle 33', 'plane', 'distance 2', 'plane'].join('\n') + '\n',
      'the aimed lamp and the grower': ['type Edit5 60', 'type Edit6 90', 'distance 8', 'angle 50', 'units metric',
        'aim 35', 'plants hps', 'plane', 'plane table', 'aim 95', 'plants moon', 'plants sun 25', 'plants 0' +
        locale.separator + '021 12' + locale.separator + '5', 'plane', 'target ppfd 400', 'print', 'plane',
        'target dli 20', 'print', 'target aim 200', 'print', 'plane', 'units imperial', 'aim 89', 'plane',
        'plane table', 'target aim 0', 'plants off', 'target ppfd 10', 'aim 0', 'target aim 10', 'cone on',
        'angle 180', 'aim 0' + locale.separator + '5', 'plane', 'type Edit5 abc', 'angle 33', 'plane'].join('\n') + '\n',
      'copy on both scales, both models': 'type Edit5 60\nangle 50\ndistance 4\ncopy\nclick\ncone on\ncopy\n' +
        'type Edit6 abc\nangle 60\ncopy\n',
      'bad input': badInput(locale.separator),
      'keys, enter and clamps': ['key TrackBar1 Down', 'key TrackBar1 PageDown', 'key TrackBar1 End',
        'key TrackBar1 PageUp', 'key TrackBar1 Up', 'key TrackBar1 Left', 'key TrackBar1 Right',
        'key TrackBar1 Home', 'key TrackBar2 Left', 'key TrackBar2 Up', 'key TrackBar2 Right',
        'key TrackBar2 Down', 'key TrackBar2 PageUp', 'key TrackBar2 PageDown', 'key TrackBar2 Home',
        'key TrackBar2 End', 'print', 'distance 30', 'angle 3', 'angle 500', 'enter Button1',
        'enter Button1', 'print', 'type Edit5 60', 'enter Edit5', 'print', 'fly'].join('\n') + '\n',
    };
    for (const [name, script] of Object.entries(scripts)) {
      test(name, async ({ page }) => {
        await openPage(page, locale.lang);
        const got = await page.evaluate((text) => window.lampe.run(text), script);
        const want = runDesktop(script, locale.desktop);
        expect(got.stderr).toBe(want.stderr);
        expect(got.status).toBe(want.status);
        // Compared line by line: the first difference says more than a diff of 60,000 lines.
        const gotLines = got.stdout.split('\n'), wantLines = want.stdout.split('\n');
        const first = gotLines.findIndex((line, i) => line !== wantLines[i]);
        expect(first === -1 ? null : { line: first + 1, page: gotLines[first], desktop: wantLines[first] }).toBeNull();
        expect(gotLines.length).toBe(wantLines.length);
        expect(got.stdout.length).toBeGreaterThan(0);
        if (name.startsWith('copy')) expect(got.stdout).toContain(locale.scale + '\n');
      });
    }
  });
}

// The cone's digits against the independent model's, not only the desktop's:
// each state of tests/data/cone_states.tsv reached by its slider's move.
test('the exact cone: every state as the independent model has it', async ({ page }) => {
  const names = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit7', 'Edit8', 'Edit9'];
  const rows = fs.readFileSync(path.join(root, 'tests', 'data', 'cone_states.tsv'), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('scale'))
    .map((line) => {
      const c = line.split('\t');
      return { oneMetre: c[0] === 'one-metre', angleMoved: c[1] === 'angle', t1: +c[2], t2: +c[3],
               fields: Object.fromEntries(names.map((name, i) => [name, c[6 + i]])) };
    });
  expect(rows.length).toBe(2 * 2 * 174 * 9);
  await openPage(page, 'fr-FR');
  const mismatches = await page.evaluate(({ rows, names }) => {
    const found = [];
    window.lampe.run('cone on\n');
    let oneMetre = false;
    for (const row of rows) {
      let script = '';
      if (row.oneMetre !== oneMetre) {
        script += 'click\n';
        oneMetre = row.oneMetre;
      }
      script += row.angleMoved
        ? `distance ${row.t2}\nangle ${row.t1 === 7 ? 8 : 7}\nangle ${row.t1}\nprint\n`
        : `angle ${row.t1}\ndistance ${row.t2 === 0 ? 1 : 0}\ndistance ${row.t2}\nprint\n`;
      const shown = Object.fromEntries(window.lampe.run(script).stdout.trim().split('\n').slice(-9)
        .map((line) => line.split('\t')));
      for (const name of names) {
        if (row.fields[name] !== '-' && shown[name] !== row.fields[name]) {
          found.push(`${JSON.stringify(row)}: ${name} ${shown[name]}`);
        }
      }
    }
    return found.slice(0, 10);
  }, { rows, names });
  expect(mismatches).toEqual([]);
});
