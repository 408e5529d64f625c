// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Plan éclairé" on the page: what the beam makes of the lit plane, the cone
// table of the selected scale and its diagram, in metric or imperial units,
// as the desktop's panel shows them; below the form, beside it where the
// screen is wide enough for its table whole. Every figure and file comes from the
// core; the page only lays them out and offers them as downloads.
(function () {
  'use strict';

  const FIGURES = 6;
  const RESULT_FIGURES = [3, 4, 5];  // taken from the flux or the intensity
  // The grower's light sources as scripts name them, in the menu's order.
  const SOURCES = [['sun', 'Lumière du soleil'], ['fluorescent', 'Fluorescent blanc froid'],
    ['hps', 'Sodium haute pression'], ['mh', 'Halogénures métalliques'], ['cmh4200', 'Céramique 4200 K'],
    ['cmh3100', 'Céramique 3100 K']];
  const TARGETS = ['ppfd', 'dli', 'aim'];

  // Imperial units where the locale's region measures in feet: the region
  // the tag names (en-US), else the likeliest for its language (en), which a
  // browser looks up in data it loads on first use, some milliseconds.
  const IMPERIAL_REGIONS = ['US', 'LR', 'MM'];
  function imperialByDefault(locale) {
    const named = /^[a-z]{2,3}(?:-[a-z]{4})?-([a-z]{2})(?:-|$)/i.exec(locale);
    if (named) return IMPERIAL_REGIONS.includes(named[1].toUpperCase());
    try {
      return IMPERIAL_REGIONS.includes(new Intl.Locale(locale).maximize().region);
    } catch (error) {
      return false;
    }
  }

  const { element, numberField, download } = window.LampeDom;

  class LampePlane {
    // core: the WebAssembly module; lastPosition(): the distance slider's
    // maximum; stale(): whether the flux or the intensity is out of date;
    // showMessage(text): the page's message box; unitsChanged(): after a
    // switch of units; beside(): the lines of a measured luminaire set
    // beside the cone, or ''; usePower(text): a power solved for into the
    // form, recalculated; choicesChanged(): after the aim or the light changed.
    constructor(core, { locale, lastPosition, stale, showMessage, unitsChanged = () => {}, beside = () => '',
      usePower = () => {}, choicesChanged = () => {} }) {
      this.core = core;
      this.usePower = usePower;
      this.choicesChanged = choicesChanged;
      this.aim = '0';
      this.plants = null;  // { source, hours } as typed
      this.lastPosition = lastPosition;
      this.stale = stale;
      this.showMessage = showMessage;
      this.unitsChanged = unitsChanged;
      this.beside = beside;
      this.imperial = imperialByDefault(locale);
      this.wanted = '';
      this.build();
    }

    build() {
      const section = element('section', { id: 'plane', 'aria-labelledby': 'plane-title' });
      section.append(element('h2', { id: 'plane-title' }, qsTranslate('PlaneWindow', 'Plan éclairé')));
      const units = element('fieldset', { id: 'plane-units' });
      units.append(element('legend', { class: 'visually-hidden' }, qsTranslate('PlaneWindow', 'Unités')));
      this.radios = {};
      for (const [name, text] of [['metric', qsTranslate('PlaneWindow', 'Métrique (m, m², lx)')],
        ['imperial', qsTranslate('PlaneWindow', 'Impérial (ft, ft², fc)')]]) {
        const label = element('label');
        const radio = element('input', { type: 'radio', name: 'plane-units', id: 'plane-' + name });
        radio.checked = (name === 'imperial') === this.imperial;
        radio.addEventListener('change', () => this.setUnits(name === 'imperial'));
        label.append(radio, document.createTextNode(text));
        units.append(label);
        this.radios[name] = radio;
      }
      section.append(units);

      const wanted = numberField('plane-wanted', (text) => this.setWanted(text));
      this.wantedLabel = wanted.label;
      this.wantedInput = wanted.input;
      section.append(wanted.row);

      this.list = element('dl', { id: 'plane-figures' });
      this.terms = [];
      this.values = [];
      for (let i = 0; i <= FIGURES; ++i) {
        const term = element('dt', { id: 'plane-caption-' + i });
        const value = element('dd');
        // Read where they stand, never spoken at each change: the one
        // announcement of the form says what a recalculation gave.
        const output = element('output', { id: 'plane-figure-' + i, 'aria-labelledby': 'plane-caption-' + i,
                                           'aria-live': 'off' });
        value.append(output);
        this.list.append(term, value);
        this.terms.push(term);
        this.values.push(output);
      }
      section.append(this.list);
      // A measured luminaire in use, beside the cone: what beside() gives.
      this.besideList = element('dl', { id: 'plane-beside' });
      this.besideList.hidden = true;
      section.append(this.besideList);
      section.append(this.buildChoices());

      this.table = element('table', { id: 'plane-table' });
      this.table.append(element('caption', {}, qsTranslate('Plane', 'Tableau du cône')));
      this.head = element('tr');
      this.table.append(element('thead'), element('tbody'));
      this.table.tHead.append(this.head);
      // Scrolled across on a narrow screen: a region the keyboard can reach.
      const scroller = element('div', { class: 'plane-table', tabindex: '0', role: 'region',
                                        'aria-label': qsTranslate('Plane', 'Tableau du cône') });
      scroller.append(this.table);
      section.append(scroller);

      // Drawn by the core for the width it is seen at; nothing before there are figures.
      this.diagram = element('div', { id: 'plane-diagram', role: 'img',
                                      'aria-label': qsTranslate('Plane', 'Tableau du cône') });
      this.diagram.hidden = true;
      section.append(this.diagram);
      const measure = element('canvas').getContext('2d');
      this.core.lampeTextWidth = (text, px) => {
        measure.font = 'bold ' + px + 'px sans-serif';  // the current row's label is bold
        return measure.measureText(text).width;
      };
      this.drawnWidth = 0;
      new ResizeObserver(() => {
        if (this.diagram.clientWidth !== this.drawnWidth) this.drawDiagram();
      }).observe(section);

      const buttons = element('div', { class: 'plane-exports' });
      for (const [format, text] of [['csv', qsTranslate('PlaneWindow', 'Exporter le tableau (CSV)…')],
        ['svg', qsTranslate('PlaneWindow', 'Exporter le diagramme (SVG)…')],
        ['png', qsTranslate('PlaneWindow', 'Exporter le diagramme (PNG)…')]]) {
        const button = element('button', { type: 'button', id: 'plane-export-' + format }, text);
        button.addEventListener('click', () => this.export(format));
        buttons.append(button);
      }
      section.append(buttons);
      document.body.append(section);
      this.section = section;
      // Its first figures once it is seen, not at the page's start; a
      // recalculation before then fills it all the same.
      const seen = new IntersectionObserver((entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        seen.disconnect();
        this.followSoon();
      });
      seen.observe(section);
    }

    // The aim, the grower's light and the figures wanted backwards; then
    // the figures they add.
    buildChoices() {
      const box = element('fieldset', { id: 'plane-choices' });
      box.append(element('legend', { class: 'visually-hidden' }, qsTranslate('Plants', 'Source de lumière')));
      const aim = numberField('plane-aim', (text) => this.setAim(text));
      aim.label.textContent = qsTranslate('Plane', 'Inclinaison (°)');
      aim.input.value = this.aim;
      this.aimInput = aim.input;
      const sourceRow = element('div', { class: 'plane-wanted' });
      const sourceLabel = element('label', { for: 'plane-source' }, qsTranslate('Plants', 'Source de lumière'));
      this.sourceBox = element('select', { id: 'plane-source' });
      this.sourceBox.append(element('option', { value: '' }, qsTranslate('Plants', 'Aucune')),
        ...SOURCES.map(([key, name]) => element('option', { value: key }, qsTranslate('Plants', name))),
        element('option', { value: 'factor' }, qsTranslate('Plants', 'Facteur tapé')));
      this.sourceBox.addEventListener('change', () => {
        this.factorInput.disabled = this.sourceBox.value !== 'factor';
        if (this.sourceBox.value !== 'factor' || this.factorInput.value !== '') this.applyPlants();
      });
      sourceRow.append(sourceLabel, this.sourceBox);
      const factor = numberField('plane-factor', () => this.applyPlants());
      factor.label.textContent = qsTranslate('Plants', 'Facteur (µmol·m⁻²·s⁻¹ par lx)');
      this.factorInput = factor.input;
      this.factorInput.disabled = true;
      const hours = numberField('plane-hours', () => this.applyPlants());
      hours.label.textContent = qsTranslate('Plants', 'Photopériode (h)');
      hours.input.value = '16';
      this.hoursInput = hours.input;
      this.hoursTaken = '16';
      this.factorTaken = '';
      box.append(aim.row, sourceRow, factor.row, hours.row);
      this.targetLabels = TARGETS.map((target, index) => {
        const wanted = numberField('plane-wanted-' + target, (text) => this.solve(index, text));
        box.append(wanted.row);
        return wanted.label;
      });
      this.chosenList = element('dl', { id: 'plane-chosen' });
      this.chosenList.hidden = true;
      this.aimedPicture = element('div', { id: 'plane-aimed', role: 'img' });
      this.aimedPicture.hidden = true;
      box.append(this.chosenList, this.aimedPicture);
      return box;
    }

    // An aim that is no number from 0 to 89 is refused, put back, and changes nothing.
    setAim(text) {
      const problem = this.core.UTF8ToString(this.core.ccall('lampe_plane_aim', 'number', ['string'], [text]));
      if (problem !== '') {
        this.aimInput.value = this.aim;
        this.showMessage(problem);
        return problem;
      }
      this.aim = text;
      this.aimInput.value = text;
      this.follow();
      this.choicesChanged();
      return '';
    }

    // The grower's light: a source's key or a typed factor, and the hours; `on` false for none.
    setPlants(on, source = '', hours = '16') {
      const problem = this.core.UTF8ToString(this.core.ccall('lampe_plane_plants', 'number',
        ['number', 'string', 'string'], [on ? 1 : 0, source, hours]));
      if (problem !== '') {
        this.showMessage(problem);
        return problem;
      }
      this.plants = on ? { source, hours } : null;
      const preset = on && SOURCES.some(([key]) => key === source);
      this.sourceBox.value = !on ? '' : preset ? source : 'factor';
      this.factorInput.disabled = this.sourceBox.value !== 'factor';
      if (on && !preset) this.factorInput.value = source;
      if (on) this.hoursInput.value = hours;
      this.factorTaken = this.factorInput.value;
      this.hoursTaken = this.hoursInput.value;
      this.follow();
      this.choicesChanged();
      return '';
    }

    applyPlants() {
      const choice = this.sourceBox.value;
      if (choice === '') {
        this.setPlants(false);
        return;
      }
      if (this.setPlants(true, choice === 'factor' ? this.factorInput.value : choice, this.hoursInput.value) !== '') {
        this.factorInput.value = this.factorTaken;  // both as they were
        this.hoursInput.value = this.hoursTaken;
      }
    }

    // The power for a wanted PPFD (0), DLI (1) or aimed illuminance (2), into the form.
    solve(target, text) {
      const power = this.core.UTF8ToString(this.core.ccall('lampe_plane_solve', 'number',
        ['number', 'string', 'number'], [target, text, this.imperial ? 1 : 0]));
      if (power.startsWith('\t')) {
        this.showMessage(power.slice(1));
        return power.slice(1);
      }
      this.usePower(power);
      return '';
    }

    // The chosen figures as `plane` writes them: CAPTION, TEXT and "périmé" where out of date.
    chosenLines() {
      return this.core.UTF8ToString(this.core.ccall('lampe_plane_chosen', 'number',
        ['number', 'number', 'number', 'number'], [0, this.imperial ? 1 : 0, this.lastPosition(), this.stale() ? 1 : 0]));
    }

    followChosen() {
      this.fillList(this.chosenList, this.chosenLines(), 'plane-chosen');
      const units = this.imperial ? 'fc' : 'lx';
      const captions = [qsTranslate('Plane', 'PPFD voulue (µmol·m⁻²·s⁻¹)'), qsTranslate('Plane', 'DLI voulue (mol·m⁻²·j⁻¹)'),
        units === 'fc' ? qsTranslate('Plane', 'Éclairement voulu au point visé (fc)')
          : qsTranslate('Plane', 'Éclairement voulu au point visé (lx)')];
      this.targetLabels.forEach((label, i) => { label.textContent = captions[i]; });
      const svg = this.core.UTF8ToString(this.core.ccall('lampe_plane_aimed_picture', 'number', ['number'],
        [this.imperial ? 1 : 0]));
      this.aimedPicture.hidden = svg === '';
      if (svg !== '') {
        const drawn = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
        this.aimedPicture.setAttribute('aria-label', drawn.querySelector('title').textContent);
        this.aimedPicture.replaceChildren(document.importNode(drawn, true));
      }
    }

    // The cone table's further columns: their captions, then a row a position.
    chosenTable() {
      const text = this.core.UTF8ToString(this.core.ccall('lampe_plane_chosen', 'number',
        ['number', 'number', 'number', 'number'], [1, this.imperial ? 1 : 0, this.lastPosition(), 0]));
      return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
    }

    // What the page's address holds of the choices: the aim where the lamp
    // is aimed, the light source and the hours where chosen, as typed.
    addressed() {
      const state = {};
      if (Number(this.aim.replace(',', '.')) !== 0) state.aim = this.aim;
      if (this.plants) Object.assign(state, { source: this.plants.source, hours: this.plants.hours });
      return state;
    }

    setUnits(imperial) {
      this.imperial = imperial;
      this.radios[imperial ? 'imperial' : 'metric'].checked = true;
      this.follow();
      this.unitsChanged();
    }

    // A wanted illuminance that is no positive number is refused, and
    // changes nothing; "" when it was taken, else the message.
    setWanted(text) {
      const problem = this.core.UTF8ToString(this.core.ccall('lampe_plane_wanted_problem', 'number', ['string'], [text]));
      if (problem !== '') {
        this.showMessage(problem);
        return problem;
      }
      this.wanted = text;
      this.wantedInput.value = text;
      this.follow();
      return '';
    }

    // The view's lines, from the core: captions, figures, wanted, current row, table rows.
    view() {
      const text = this.core.UTF8ToString(this.core.ccall('lampe_plane', 'number', ['number', 'number', 'string'],
        [this.imperial ? 1 : 0, this.lastPosition(), this.wanted]));
      const lines = text.split('\n');
      lines.pop();
      const fields = (line) => line.split('\t');
      return { captions: fields(lines[0]), current: fields(lines[1]), wanted: fields(lines[2]),
               currentRow: Number(lines[3]), rows: lines.slice(4).map(fields) };
    }

    // After a recalculation: once, at the next frame, however many ran
    // before it (a drag recalculates at every step).
    followSoon() {
      if (this.following) return;
      this.following = requestAnimationFrame(() => {
        this.following = 0;
        this.follow();
      });
    }

    follow() {
      cancelAnimationFrame(this.following);
      this.following = 0;
      const view = this.view();
      const stale = this.stale();
      this.wantedLabel.textContent = this.imperial ? qsTranslate('PlaneWindow', 'Éclairement voulu (fc)')
        : qsTranslate('PlaneWindow', 'Éclairement voulu (lx)');
      for (let i = 0; i < FIGURES; ++i) {
        this.terms[i].textContent = view.captions[i];
        this.values[i].textContent = view.current[i] === undefined ? '' : view.current[i];
        this.markStale(this.values[i], stale && RESULT_FIGURES.includes(i));
      }
      this.terms[FIGURES].textContent = view.wanted[0];
      this.values[FIGURES].textContent = view.wanted[1] || '';
      this.markStale(this.values[FIGURES], stale);
      const chosen = this.chosenTable();
      const extra = chosen.length > 0 ? chosen[0] : [];
      this.head.replaceChildren(...view.captions.concat(extra).map((caption) => element('th', { scope: 'col' }, caption)));
      const body = this.table.tBodies[0];
      body.replaceChildren(...view.rows.map((row, index) => {
        const line = element('tr');
        if (index === view.currentRow) line.setAttribute('aria-current', 'true');
        row.concat(chosen.length > index + 1 ? chosen[index + 1] : []).forEach((text, column) => {
          const cell = element('td', {}, text);
          if (stale && RESULT_FIGURES.includes(column)) this.markStale(cell, true);
          line.append(cell);
        });
        return line;
      }));
      this.hasFigures = view.rows.length > 0 && view.current[0] !== '';
      this.followBeside();
      this.followChosen();
      this.drawDiagram();
    }

    followBeside() {
      this.fillList(this.besideList, this.beside(), 'plane-beside');
    }

    // Lines CAPTION<TAB>TEXT[<TAB>périmé] as the list's terms and figures
    // (ids `prefix`-N and `prefix`-caption-N); the list hidden without any.
    fillList(list, text, prefix) {
      const lines = text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
      list.hidden = lines.length === 0;
      list.replaceChildren(...lines.flatMap(([caption, figure, stale], i) => {
        const value = element('dd');
        const output = element('output', { id: prefix + '-' + i, 'aria-labelledby': prefix + '-caption-' + i,
                                           'aria-live': 'off' }, figure);
        this.markStale(output, stale !== undefined);
        value.append(output);
        return [element('dt', { id: prefix + '-caption-' + i }, caption), value];
      }));
    }

    // The diagram for the section's width, its labels at the section's text size.
    drawDiagram() {
      this.diagram.hidden = !this.hasFigures;
      if (!this.hasFigures) return;
      const width = this.diagram.clientWidth;
      this.drawnWidth = width;
      if (width <= 0) return;
      const size = parseFloat(getComputedStyle(this.section).fontSize);
      const stale = this.stale();
      const svg = this.core.UTF8ToString(this.core.ccall('lampe_plane_diagram', 'number',
        ['number', 'number', 'string', 'number', 'number', 'number'],
        [this.imperial ? 1 : 0, this.lastPosition(), this.wanted, stale ? 1 : 0, width, size]));
      const drawn = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
      this.diagram.replaceChildren(document.importNode(drawn, true));
      if (stale) this.diagram.setAttribute('aria-describedby', 'out-of-date');
      else this.diagram.removeAttribute('aria-describedby');
    }

    markStale(target, stale) {
      target.classList.toggle('out-of-date', stale);
      if (stale) target.setAttribute('aria-describedby', 'out-of-date');
      else target.removeAttribute('aria-describedby');
    }

    // The CSV (0) or the SVG (1); as a download, a diagram of figures out
    // of date is the refusal's message after a tab.
    file(format, download = false) {
      return this.core.UTF8ToString(this.core.ccall('lampe_plane_file', 'number',
        ['number', 'number', 'number', 'string', 'number', 'number'],
        [format, this.imperial ? 1 : 0, this.lastPosition(), this.wanted, this.stale() ? 1 : 0, download ? 1 : 0]));
    }

    // The scripts' `plane` or `plane table`, as the desktop writes them.
    lines(table) {
      return this.core.UTF8ToString(this.core.ccall('lampe_plane_lines', 'number',
        ['number', 'number', 'number', 'string', 'number'],
        [table ? 1 : 0, this.imperial ? 1 : 0, this.lastPosition(), this.wanted, this.stale() ? 1 : 0])) +
        (table ? '' : this.beside() + this.chosenLines());
    }

    export(format) {
      if (format !== 'csv') {
        const refusal = this.file(1, true);
        if (refusal.startsWith('\t')) {
          this.showMessage(refusal.slice(1));
          return;
        }
      }
      if (format === 'csv') {
        // The file begins with the UTF-8 mark, as the desktop's does, for a
        // spreadsheet to read its accents (put here: reading the core's text
        // would drop a mark at its start).
        download(new Blob(['\uFEFF' + this.file(0)], { type: 'text/csv' }), 'lampe.csv');
      } else if (format === 'svg') {
        download(new Blob([this.file(1)], { type: 'image/svg+xml' }), 'lampe.svg');
      } else {
        // The file's own layout, 1040 by 460, as the SVG file has it.
        const url = URL.createObjectURL(new Blob([this.file(1)], { type: 'image/svg+xml' }));
        const image = new Image();
        image.onload = () => {
          const canvas = element('canvas', { width: '1040', height: '460' });
          canvas.getContext('2d').drawImage(image, 0, 0);
          URL.revokeObjectURL(url);
          canvas.toBlob((blob) => download(blob, 'lampe.png'), 'image/png');
        };
        image.src = url;
      }
    }
  }

  window.LampePlane = LampePlane;
})();
