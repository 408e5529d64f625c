// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Luminaire" on the page: a measured luminaire's IES or EULUMDAT file,
// chosen from the menu or dropped on the page, read in the browser (it is
// never sent anywhere) by a module of its own that the page loads the first
// time; its texts, warnings, figures and polar curve, the plane below at a
// typed height with its table and isolux lines, the pictures' exports, and
// "use in the form", as the desktop's tool window has them.
(function () {
  'use strict';

  const { element, numberField, download } = window.LampeDom;

  // The module, loaded once: fetched over HTTP(S), held by a script from file://.
  let loading = null;
  function loadModule() {
    if (loading) return loading;
    const script = (src) => new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = src;
      tag.onload = resolve;
      tag.onerror = reject;
      document.head.append(tag);
    });
    loading = script('luminaire-core.js').then(() => {
      if (window.location.protocol !== 'file:') return createLampeLuminaire();
      return script('luminaire-file.js').then(() => createLampeLuminaire({
        wasmBinary: Uint8Array.from(atob(window.LAMPE_LUMINAIRE_WASM), (c) => c.charCodeAt(0)),
      }));
    }).then((module) => {
      module.translate = (context, text) => qsTranslate(context, text);
      return module;
    });
    loading.catch(() => { loading = null; });
    return loading;
  }

  // The lines CAPTION<TAB>TEXT of a report, as [caption, text] pairs.
  const pairs = (text) => text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));

  class LampeLuminaire {
    // separator: the page's decimal separator; imperial(): the lit plane's
    // units; showMessage(text); use(lamp): puts {power, efficacy, angle,
    // centimetres} into the form; cone(): the form's cone as the module
    // needs it ({state, intensity, stale}), or null; planeChanged(): the lit
    // plane to follow.
    constructor({ separator, imperial, showMessage, use, cone, planeChanged }) {
      Object.assign(this, { separator, imperial, showMessage, useInForm: use, cone, planeChanged });
      this.module = null;
      this.height = '2' + separator + '5';
      this.inUse = false;
      this.picker = element('input', { type: 'file', accept: '.ies,.ldt,.IES,.LDT', hidden: '' });
      this.picker.addEventListener('change', () => {
        if (this.picker.files.length > 0) this.open(this.picker.files[0]);
        this.picker.value = '';
      });
      document.body.append(this.picker);
      // A file dropped anywhere on the page; the fields take no file's path.
      const carriesFile = (event) => Array.from(event.dataTransfer.types).includes('Files');
      document.addEventListener('dragover', (event) => {
        if (!carriesFile(event)) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
      });
      document.addEventListener('drop', (event) => {
        if (!carriesFile(event)) return;
        event.preventDefault();
        if (event.dataTransfer.files.length > 0) this.open(event.dataTransfer.files[0]);
      });
    }

    // The menu's entry: the browser's file picker.
    choose() {
      this.picker.click();
    }

    // A file read whole or refused whole, with the reader's message; what
    // was open stays open then. Resolves to "" once shown, else the message.
    open(file) {
      return loadModule().then((module) => {
        this.module = module;
        const limit = module._lampe_luminaire_max_bytes();
        // A byte past the readers' limit is enough for them to refuse it.
        return file.slice(0, limit + 1).arrayBuffer().then((buffer) => {
          const bytes = new Uint8Array(buffer);
          const at = module._malloc(Math.max(1, bytes.length));
          module.HEAPU8.set(bytes, at);
          const refusal = module.UTF8ToString(module.ccall('lampe_luminaire_open', 'number',
            ['number', 'number', 'string', 'number'], [at, bytes.length, file.name, this.separator.charCodeAt(0)]));
          module._free(at);
          if (refusal !== '') {
            this.showMessage(refusal);
            return refusal;
          }
          this.inUse = false;
          this.planeChanged();
          this.show();
          return '';
        });
      }, () => {
        const said = qsTranslate('Page', "Le module des luminaires n'a pas pu être chargé.");
        this.showMessage(said);
        return said;
      });
    }

    call(name, types = [], values = []) {
      return this.module.UTF8ToString(this.module.ccall(name, 'number', types, values));
    }

    // The scripts' `luminaire` and `luminaire plane H`, as the desktop writes them.
    figures() { return this.call('lampe_luminaire_figures'); }
    plane() {
      return this.call('lampe_luminaire_plane', ['string', 'number'], [this.height, this.imperial() ? 1 : 0]);
    }
    picture(isolux) {
      return this.call('lampe_luminaire_picture', ['number', 'number'], [isolux ? 1 : 0, this.imperial() ? 1 : 0]);
    }

    // The lines the lit plane adds beside the cone, once the lamp is in use.
    besideLines() {
      const cone = this.inUse && this.module ? this.cone() : null;
      if (!cone) return '';
      const [angle, distanceSq] = cone.state.split(' ').map((hex) => parseInt(hex, 16));
      return this.call('lampe_luminaire_beside', ['number', 'number', 'string', 'number', 'number'],
        [angle, distanceSq, cone.intensity, this.imperial() ? 1 : 0, cone.stale ? 1 : 0]);
    }

    build() {
      const section = element('section', { id: 'luminaire', 'aria-labelledby': 'luminaire-title' });
      this.title = element('h2', { id: 'luminaire-title' });
      this.about = element('p', { id: 'luminaire-about' });
      this.warnings = element('ul', { id: 'luminaire-warnings' });
      const actions = element('div', { class: 'luminaire-actions' });
      const use = element('button', { type: 'button', id: 'luminaire-use' },
        qsTranslate('LuminaireWindow', 'Utiliser dans le formulaire'));
      use.addEventListener('click', () => this.use());
      const close = element('button', { type: 'button', id: 'luminaire-close' }, qsTranslate('LuminaireWindow', 'Fermer'));
      close.addEventListener('click', () => this.close());
      actions.append(use, close);
      this.figureList = element('dl', { id: 'luminaire-figures', class: 'luminaire-figures' });
      this.polar = element('img', { id: 'luminaire-polar', class: 'luminaire-picture' });
      const height = numberField('luminaire-height', (text) => this.setHeight(text));
      const heightRow = height.row;
      this.heightLabel = height.label;
      this.heightInput = height.input;
      this.planeList = element('dl', { id: 'luminaire-plane', class: 'luminaire-figures' });
      this.table = element('table', { id: 'luminaire-table' });
      const scroller = element('div', { class: 'plane-table', tabindex: '0', role: 'region',
                                        'aria-labelledby': 'luminaire-height-caption' });
      scroller.append(this.table);
      this.isolux = element('img', { id: 'luminaire-isolux', class: 'luminaire-picture' });
      const exports = element('div', { class: 'plane-exports' });
      for (const [isolux, format, text] of [
        [false, 'svg', qsTranslate('LuminaireWindow', 'Exporter la courbe polaire…') + ' (SVG)'],
        [false, 'png', qsTranslate('LuminaireWindow', 'Exporter la courbe polaire…') + ' (PNG)'],
        [true, 'svg', qsTranslate('LuminaireWindow', "Exporter l'isolux…") + ' (SVG)'],
        [true, 'png', qsTranslate('LuminaireWindow', "Exporter l'isolux…") + ' (PNG)']]) {
        const button = element('button', { type: 'button', id: `luminaire-export-${isolux ? 'isolux' : 'polar'}-${format}` },
          text);
        button.addEventListener('click', () => this.export(isolux, format));
        exports.append(button);
      }
      const caption = element('span', { id: 'luminaire-height-caption', class: 'visually-hidden' });
      section.append(this.title, this.about, this.warnings, actions, this.figureList, this.polar, heightRow,
                     this.planeList, caption, scroller, this.isolux, exports);
      document.body.append(section);
      this.section = section;
      this.heightCaption = caption;
    }

    show() {
      if (!this.section) this.build();
      this.section.hidden = false;
      const about = JSON.parse(this.call('lampe_luminaire_about'));
      this.title.textContent = qsTranslate('LuminaireWindow', 'Luminaire') + ' — ' + about.name;
      const lines = [[qsTranslate('LuminaireWindow', 'Fabricant'), about.maker],
        [qsTranslate('LuminaireWindow', 'Référence'), about.catalogue],
        [qsTranslate('LuminaireWindow', 'Lampe'), about.lamp],
        [qsTranslate('LuminaireWindow', 'Fichier'), about.file + ' (' + about.edition + ')']];
      this.about.replaceChildren(...lines.filter(([, text]) => text !== '').flatMap(([caption, text], i) =>
        [...(i > 0 ? [element('br')] : []), document.createTextNode(caption + '\u00A0: ' + text)]));
      this.warnings.replaceChildren(...about.warnings.map((text) => element('li', {}, '⚠ ' + text)));
      this.warnings.hidden = about.warnings.length === 0;
      this.fill(this.figureList, pairs(this.figures()), 'luminaire-figure-');
      this.pictureInto(this.polar, false);
      this.refreshPlane();
      this.title.scrollIntoView({ block: 'start' });
      this.title.tabIndex = -1;
      this.title.focus({ preventScroll: true });
    }

    // Caption and figure pairs as a description list, read where they stand.
    fill(list, figures, prefix) {
      list.replaceChildren(...figures.flatMap(([caption, text], i) => {
        const term = element('dt', { id: prefix + 'caption-' + i }, caption);
        const value = element('dd');
        value.append(element('output', { id: prefix + i, 'aria-labelledby': prefix + 'caption-' + i }, text));
        return [term, value];
      }));
    }

    pictureInto(img, isolux) {
      const svg = this.picture(isolux);
      if (img.src) URL.revokeObjectURL(img.src);
      img.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
      img.alt = new DOMParser().parseFromString(svg, 'image/svg+xml').querySelector('title').textContent;
    }

    // The plane below at the height kept, in the lit plane's units.
    refreshPlane() {
      if (!this.section || this.section.hidden) return;
      this.heightLabel.textContent = this.imperial() ? qsTranslate('LuminaireWindow', 'Hauteur du plan (ft)')
        : qsTranslate('LuminaireWindow', 'Hauteur du plan (m)');
      this.heightCaption.textContent = this.heightLabel.textContent;
      this.heightInput.value = this.height;
      const lines = pairs(this.plane());
      this.fill(this.planeList, lines.slice(0, 5), 'luminaire-plane-');
      const [header, ...rows] = lines.slice(5);
      this.table.replaceChildren(element('thead'), element('tbody'));
      const head = element('tr');
      head.append(...header.map((text) => element('th', { scope: 'col' }, text)));
      this.table.tHead.append(head);
      this.table.tBodies[0].append(...rows.map((row) => {
        const line = element('tr');
        line.append(...row.map((text) => element('td', {}, text)));
        return line;
      }));
      this.pictureInto(this.isolux, true);
    }

    // A height that is no number above 0 is refused, and changes nothing.
    setHeight(text) {
      const previous = this.height;
      this.height = text;
      const answer = this.plane();
      if (answer.startsWith('\t')) {
        this.height = previous;
        this.heightInput.value = previous;
        this.showMessage(answer.slice(1));
        return answer.slice(1);
      }
      this.refreshPlane();
      return '';
    }

    // The lamp into the form, the lit plane then showing it beside the cone.
    use() {
      const answer = this.call('lampe_luminaire_use', ['number'], [this.imperial() ? 1 : 0]);
      if (answer.startsWith('\t')) {
        this.showMessage(answer.slice(1));
        return answer.slice(1);
      }
      const [power, efficacy, angle, centimetres] = answer.split('\n');
      this.inUse = true;
      this.useInForm({ power, efficacy, angle: Number(angle), centimetres });
      this.planeChanged();
      return '';
    }

    close() {
      this.section.hidden = true;
    }

    export(isolux, format) {
      const name = (isolux ? 'isolux.' : 'polaire.') + format;
      const svg = this.picture(isolux);
      if (format === 'svg') {
        download(new Blob([svg], { type: 'image/svg+xml' }), name);
        return;
      }
      // The picture's own size, as the desktop's PNG has it.
      const drawn = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
      const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
      const image = new Image();
      image.onload = () => {
        const canvas = element('canvas', { width: drawn.getAttribute('width'), height: drawn.getAttribute('height') });
        canvas.getContext('2d').drawImage(image, 0, 0);
        URL.revokeObjectURL(url);
        canvas.toBlob((blob) => download(blob, name), 'image/png');
      };
      image.src = url;
    }
  }

  window.LampeLuminaire = LampeLuminaire;
})();
