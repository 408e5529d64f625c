// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's address holds its state, as the fragment
// #angle=50&distance=3&scale=1&power=60&efficacy=90&cone=1, with the lit
// plane's aim (&aim=35) and grower's light (&source=hps&hours=16, the source
// a light's key or a factor) where they are set: written once
// the recalculations that ran to their end pause, read once at the start as the
// script lines that make the same state. Also the page's visible actions:
// share the link, and download the lamp as a photometric file.
(function () {
  'use strict';

  const KEYS = ['angle', 'distance', 'scale', 'power', 'efficacy', 'cone'];
  const OPTIONAL_KEYS = ['aim', 'source', 'hours'];
  const SOURCES = ['sun', 'fluorescent', 'hps', 'mh', 'cmh4200', 'cmh3100'];
  const LONGEST = 200;  // far more than any state needs
  const STATUS_SHOWN_MS = 6000;  // a status over the page, long enough to read
  // What StrToFloat reads, with a point, and without the spaces it allows.
  const NUMBER = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
  const WHOLE = /^\d{1,3}$/;
  const WRITE_DELAY = 250;  // ms after the last recalculation

  // The state a fragment (without its '#') describes, or null when it is
  // malformed or out of range: every key once, the optional ones at most
  // once (the source and the hours together), no other, every value as its
  // key asks. Nothing in it is ever decoded or put into the page as HTML.
  function parse(fragment) {
    if (fragment.length > LONGEST) return null;
    const state = {};
    for (const pair of fragment.split('&')) {
      const equals = pair.indexOf('=');
      if (equals < 0) return null;
      const key = pair.slice(0, equals), value = pair.slice(equals + 1);
      if (!KEYS.includes(key) && !OPTIONAL_KEYS.includes(key)) return null;
      if (Object.prototype.hasOwnProperty.call(state, key)) return null;
      state[key] = value;
    }
    if (KEYS.some((key) => !(key in state))) return null;
    const inRange = (text, low, high) => WHOLE.test(text) && Number(text) >= low && Number(text) <= high;
    if (!inRange(state.angle, 7, 180) || !inRange(state.distance, 0, 8) ||
        !/^[01]$/.test(state.scale) || !/^[01]$/.test(state.cone) ||
        !NUMBER.test(state.power) || !NUMBER.test(state.efficacy)) {
      return null;
    }
    const number = (text, low, high) => NUMBER.test(text) && Number(text) >= low && Number(text) <= high;
    if ('aim' in state && !number(state.aim, 0, 89)) return null;
    if (('source' in state) !== ('hours' in state)) return null;
    if ('source' in state && (!(SOURCES.includes(state.source) || (number(state.source, 0, Infinity) &&
        Number(state.source) > 0)) || !number(state.hours, 0, 24) || !(Number(state.hours) > 0))) {
      return null;
    }
    return state;
  }

  // The script that makes the state, with the page's decimal separator, on
  // a page whose scale is `shownScale` ('0' as the page starts, the fine one).
  function scriptOf(state, separator, shownScale = '0') {
    const typed = (text) => text.replace('.', separator);
    const lines = ['type Edit5 ' + typed(state.power), 'type Edit6 ' + typed(state.efficacy)];
    if (state.scale !== shownScale) lines.push('click');
    lines.push(state.cone === '1' ? 'cone on' : 'cone off');
    lines.push('angle ' + state.angle, 'distance ' + state.distance);
    if ('aim' in state) lines.push('aim ' + typed(state.aim));
    if ('source' in state) {
      lines.push('plants ' + (SOURCES.includes(state.source) ? state.source : typed(state.source)) + ' ' +
                 typed(state.hours));
    }
    lines.push('enter Edit5');
    return lines.join('\n') + '\n';
  }

  // The fragment of a state whose power and efficacy are typed with
  // `separator`; null when either text is no number.
  function fragmentOf(state, separator) {
    const pointed = (text) => text.trim().replace(separator, '.');
    const written = Object.assign({}, state, { power: pointed(state.power), efficacy: pointed(state.efficacy) });
    for (const key of OPTIONAL_KEYS) {
      if (key in state) written[key] = pointed(state[key]);
    }
    const fragment = KEYS.concat(OPTIONAL_KEYS.filter((key) => key in state))
      .map((key) => key + '=' + written[key]).join('&');
    return parse(fragment) ? fragment : null;
  }

  const { element, download } = window.LampeDom;

  // Today in the user's time zone, YYYY-MM-DD.
  function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate());
  }

  class LampeShare {
    // state(): the shown state, its power and efficacy as typed; file(format,
    // date): the photometric file, or '\t' and the refusal; showMessage(text);
    // readsAsSingle(text): whether a recalculation takes a power or efficacy
    // written with a point.
    constructor({ separator, state, file, showMessage, readsAsSingle, after }) {
      this.separator = separator;
      this.readsAsSingle = readsAsSingle;
      this.state = state;
      this.file = file;
      this.showMessage = showMessage;
      const bar = element('section', { id: 'actions', 'aria-label': qsTranslate('Share', 'Partager et exporter') });
      const share = element('button', { type: 'button', id: 'share' }, qsTranslate('Share', 'Partager le lien'));
      share.addEventListener('click', () => this.share());
      bar.append(share);
      for (const [format, suffix, text] of [[0, 'ies', qsTranslate('Share', 'Exporter (IES)')],
        [1, 'ldt', qsTranslate('Share', 'Exporter (EULUMDAT)')]]) {
        const button = element('button', { type: 'button', id: 'export-' + suffix }, text);
        button.addEventListener('click', () => this.export(format, suffix));
        bar.append(button);
      }
      this.status = element('p', { id: 'share-status', role: 'status' });
      bar.append(this.status);
      after.after(bar);
    }

    // The script the address's fragment stands for, '' without one, or null
    // (the address then cleared of it) when it is refused: taken whole or
    // not at all, so a power or efficacy that no recalculation would take
    // (1e39 W, beyond a single) refuses it as a malformed one does.
    restoringScript() {
      const fragment = window.location.hash.replace(/^#/, '');
      if (fragment === '') return '';
      const state = parse(fragment);
      if (state && this.readsAsSingle(state.power) && this.readsAsSingle(state.efficacy)) {
        return scriptOf(state, this.separator, this.state().scale);
      }
      window.history.replaceState(null, '', window.location.pathname + window.location.search);
      return null;
    }

    // After a recalculation that ran to its end: the address says the state
    // once the moves pause. A drag recalculates at every step, and the
    // browser ignores a page that replaces its address hundreds of times a
    // second; leaving the page writes what is pending at once.
    write() {
      clearTimeout(this.pending);
      this.pending = setTimeout(() => this.flush(), WRITE_DELAY);
      if (!this.leaving) {
        this.leaving = () => this.flush();
        window.addEventListener('pagehide', this.leaving);
      }
    }

    flush() {
      clearTimeout(this.pending);
      const fragment = fragmentOf(this.state(), this.separator);
      if (fragment === null || window.location.hash === '#' + fragment) return;
      window.history.replaceState(null, '', '#' + fragment);
    }

    share() {
      this.flush();
      const url = window.location.href;
      if (navigator.share) {
        navigator.share({ title: document.title, url }).catch(() => {});
        return;
      }
      // Said, and shown a while where it is seen (over the summary on a phone).
      const said = () => {
        this.status.textContent = qsTranslate('Share', 'Lien copié dans le presse-papiers.');
        clearTimeout(this.statusTimer);
        this.statusTimer = setTimeout(() => { this.status.textContent = ''; }, STATUS_SHOWN_MS);
      };
      const bySelection = () => {
        const area = element('textarea');
        area.value = url;
        document.body.append(area);
        area.select();
        document.execCommand('copy');
        area.remove();
        said();
      };
      try {
        navigator.clipboard.writeText(url).then(said, bySelection);
      } catch (error) {
        bySelection();
      }
    }

    export(format, suffix) {
      const text = this.file(format, today());
      if (text.startsWith('\t')) this.showMessage(text.slice(1));
      else download(new Blob([text], { type: 'text/plain' }), 'lampe.' + suffix);
    }
  }

  window.LampeShare = LampeShare;
  window.LampeFragment = { parse, scriptOf, fragmentOf };
})();
