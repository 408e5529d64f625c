// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// lampe's window as a web page. The controls come from the generated table
// of the Designer layout (layout.js); the page implements the window
// operations the core asks for (positions, field texts, captions, the nested
// move of the distance slider), and the core (core.js, WebAssembly) computes
// every figure, the sketch's end points included. window.lampe.run(text)
// applies a script of `lampe --script` to the real controls.
(function () {
  'use strict';

  // The form is drawn, and takes input, before the core is ready. The page's
  // HTML holds it, painted before this script, and loads the core meanwhile
  // (first_paint.js, core-bytes.js); a form this script builds is painted
  // before the core starts. A page that is not shown (a tab opened behind)
  // has no frames: its core starts anyway.
  const afterFirstPaint = () => new Promise((resolve) => {
    const unpainted = setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(unpainted);
      resolve();
    }));
  });
  // The core's module, from the script that holds its bytes, which the
  // page's HTML runs before this one; where it did not (the script could not
  // be loaded), fetched again, its string read as the JSON it also is.
  const coreLoaded = () => fetch('core-bytes.js').then((response) => {
    if (!response.ok) throw new Error('core-bytes.js: ' + response.status);
    return response.text();
  }).then((script) => {
    window.LAMPE_CORE_BYTES = JSON.parse(script.slice(script.indexOf('"'), script.lastIndexOf('"') + 1));
  });
  // A character a byte, its low eight bits (web/tools/core_script.py).
  const moduleBytes = () => {
    const text = window.LAMPE_CORE_BYTES;
    delete window.LAMPE_CORE_BYTES;  // not kept twice
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  };
  // Compiled and instantiated at once: the browser compiles a function when
  // it is first called, so this takes a few milliseconds, where an
  // asynchronous compile ends in a task that waits behind the page's first
  // frames (some 50 ms on a slow phone). A browser that compiles no module
  // this size on its page's thread does it asynchronously.
  const instantiated = (bytes) => new Promise((resolve, reject) => {
    createLampeCore({
      instantiateWasm: (imports, done) => {
        let module, instance;
        try {
          module = new WebAssembly.Module(bytes);
          instance = new WebAssembly.Instance(module, imports);
        } catch (error) {
          WebAssembly.instantiate(bytes, imports).then((made) => done(made.instance, made.module), reject);
          return {};
        }
        done(instance, module);
        return {};
      },
    }).then(resolve, reject);
  });
  const startCore = () => {
    if (typeof WebAssembly !== 'object') return Promise.reject(new Error('no WebAssembly'));
    if (typeof window.LAMPE_CORE_BYTES === 'string') return instantiated(moduleBytes());
    return coreLoaded().then(() => instantiated(moduleBytes()));
  };
  const formPainted = () => (window.lampePrerendered ? Promise.resolve() : afterFirstPaint());
  const LAYOUT = window.LAMPE_LAYOUT;
  // The desktop window's border and caption at the design size.
  const FRAME = { width: 4, height: 4 };
  // The longest text an edit field holds, in UTF-16 units, as the desktop's does.
  const MAX_TEXT = 32767;

  // ------------------------------------------------------------------------
  // The decimal separator: the browser's language, or ?lang=fr-FR
  // (language.js, which also chose the language of the texts).

  const separator = window.lampeSeparatorOf(window.LampeLanguage.locale);
  const fill = window.lampeFill;
  // A text of the Designer layout, in the language in use.
  const layoutText = (text) => qsTranslate('TForm1', text);
  // A field's text as the layout gives it, in the decimal sign in use.
  const designedText = (design) => (design.text || '').replace(/,/g, separator);
  // The element of the page's HTML with this id, or the one `make` makes.
  const adopted = (id, make) => document.getElementById(id) || make();

  // ------------------------------------------------------------------------
  // The controls, built from the layout's table and placed by the
  // arrangement in force (layouts.js).

  const formElement = document.getElementById('form');
  const controls = {};  // by name: {kind, element, ...}
  const edits = [];     // Edit1 ... Edit9 by field number - 1
  let messageSink = null;  // a script run collects messages instead of showing them
  const ARRANGEMENT = window.LampeArrangement.arrange(LAYOUT);

  // ------------------------------------------------------------------------
  // The core and the window operations it calls.

  let core = null;
  const FIELDS = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9'];

  function captionOf(fieldName) {
    const label = document.querySelector('label[for="' + fieldName + '"]');
    return label ? label.textContent : fieldName;
  }

  // A text too long for its field is shown whole in its tool tip. Measured
  // once per frame for all the fields written, not once per field: reading a
  // field's width makes the browser lay the page out.
  // The tool tip ends with what Return does in the field.
  const cut = new Set();
  function showWholeTextIfCut(edit) {
    if (cut.size === 0) {
      requestAnimationFrame(() => {
        for (const field of cut) {
          const whole = field.scrollWidth > field.clientWidth ? field.value : '';
          const typed = field.classList.contains('typed') ? document.getElementById('typed-mark').textContent : '';
          field.title = [typed, whole, returnActionOf(field)].filter((part) => part !== '').join('\n');
        }
        cut.clear();
      });
    }
    cut.add(edit);
  }
  const returnActionOf = (edit) => document.getElementById(edit.id + '-action').textContent;

  // A result that a failed recalculation left: dimmed, and "périmé" said of it.
  const RESULTS = ['Edit7', 'Edit8', 'Edit9'];
  const written = new Set();  // the fields written by the handler running
  // The description: "périmé", that the text is typed and not applied, then
  // what Return does.
  function describe(edit) {
    const parts = [edit.classList.contains('out-of-date') ? 'out-of-date' : '',
      edit.classList.contains('typed') ? 'typed-mark' : '', edit.id + '-action'];
    edit.setAttribute('aria-describedby', parts.filter((part) => part !== '').join(' '));
  }
  function setOutOfDate(edit, outOfDate) {
    if (edit.classList.contains('out-of-date') === outOfDate) return;
    edit.classList.toggle('out-of-date', outOfDate);
    describe(edit);
    summary.follow(edit);
  }
  // A figure typed over a result, not applied yet: in italics, and said so.
  function setTyped(edit, typed) {
    if (edit.classList.contains('typed') === typed) return;
    edit.classList.toggle('typed', typed);
    describe(edit);
    showWholeTextIfCut(edit);
  }

  // The results the last failure left unwritten, and the inputs' texts the
  // shown results come from: while an input's text differs, the results it
  // feeds are out of date too.
  const failed = new Set();
  const applied = [];
  function refreshMarks() {
    let stale = 0;
    failed.forEach((field) => { stale |= 1 << field; });
    edits.forEach((edit, field) => {
      if (edit.value !== applied[field]) stale |= core._lampe_results_fed_by(field);
    });
    let changed = false;
    edits.forEach((edit, field) => {
      const mark = (stale & (1 << field)) !== 0;
      changed = changed || edit.classList.contains('out-of-date') !== mark;
      setOutOfDate(edit, mark);
      // No recalculation writes the power or the efficacy: each is typed, not
      // applied yet, while it differs from the text the results came from.
      if (!core._lampe_shows_a_result(field)) setTyped(edit, edit.value !== applied[field]);
    });
    return changed;
  }
  // What the user does before the core is ready waits for it, in order, each
  // action with the inputs as the user left them when acting: at its turn,
  // the fields and the box the user changed since the action before are put
  // back as they were then, and a slider's move is made again from where the
  // replay has it (a Return in the angle field may have moved it since). An
  // earlier action's recalculation cannot rewrite what a later one reads, and
  // the replay ends where the same actions would have, the core there.
  const waiting = [];
  let inputsAsBuilt = null;
  let inputsLastSeen = null;  // at the last action, or as built
  const sliders = () => [controls.TrackBar1, controls.TrackBar2];
  const inputsNow = () => ({
    texts: edits.map((edit) => edit.value),
    positions: sliders().map((slider) => slider.value),
    checked: controls.CheckBox1.input.checked,
  });
  // The texts and the box as `now` has them where they differ from `before`
  // (and the typed field's text in any case: a recalculation may write
  // another in it meanwhile).
  function changedSince(before, now, typedField) {
    return {
      texts: now.texts.map((text, field) => (text !== before.texts[field] || field === typedField ? text : null)),
      checked: now.checked !== before.checked ? now.checked : null,
    };
  }
  function putBack(changes) {
    changes.texts.forEach((text, field) => { if (text !== null) edits[field].value = text; });
    if (changes.checked !== null) controls.CheckBox1.input.checked = changes.checked;
  }
  // typedField(...args): the field the action's user typed into; slider():
  // the slider whose move it is.
  function whenReady(action, { typedField = () => -1, slider = () => null } = {}) {
    return (...args) => {
      if (core) return action(...args);
      const now = inputsNow();
      const changes = changedSince(inputsLastSeen, now, typedField(...args));
      const moved = slider();
      const gesture = moved && moved.lastGesture;
      inputsLastSeen = now;
      waiting.push(() => {
        putBack(changes);
        if (gesture) moved.store(gesture(moved.value));
        action(...args);
      });
      return undefined;
    };
  }

  // The user changed a field's text: applies nothing, marks what it contradicts.
  const userEdited = whenReady((field) => {
    if (core._lampe_shows_a_result(field)) setTyped(edits[field], true);
    if (refreshMarks() && plane) plane.followSoon();
  }, { typedField: (field) => field });

  const pageWindow = {
    position: (slider) => (slider === 0 ? controls.TrackBar1 : controls.TrackBar2).value,
    setTrackBar2: (position) => controls.TrackBar2.store(position),
    text: (field) => edits[field].value,
    setText: (field, text) => {
      written.add(field);
      failed.delete(field);
      setOutOfDate(edits[field], false);
      setTyped(edits[field], false);
      edits[field].value = text.slice(0, MAX_TEXT);
      applied[field] = edits[field].value;
      summary.follow(edits[field]);
      edits[field].setSelectionRange(0, 0);  // the start of a long number stays in view
      showWholeTextIfCut(edits[field]);
    },
    caption: (field) => captionOf(FIELDS[field]),
    translate: qsTranslate,
  };

  // ------------------------------------------------------------------------
  // What a screen reader hears: once a gesture settles (a key left alone for
  // a moment, a finger or a button lifted), the illuminance and the intensity
  // with their captions (after a backwards answer the power found first), in
  // one polite announcement, never one for each position a drag passes.

  const SETTLE_AFTER_KEYS = 500;   // ms without another change
  const SETTLE_AFTER_PRESS = 50;   // ms after the pointer is lifted
  const announcer = {
    element: document.getElementById('announcer'),
    pressing: 0,
    pending: false,
    timer: 0,
    resultsChanged() {
      this.pending = true;
      if (this.pressing === 0) this.settleIn(SETTLE_AFTER_KEYS);
    },
    started() { ++this.pressing; clearTimeout(this.timer); },
    ended() {
      this.pressing = Math.max(0, this.pressing - 1);
      if (this.pressing === 0 && this.pending) this.settleIn(SETTLE_AFTER_PRESS);
    },
    cancel() { this.pending = false; clearTimeout(this.timer); },
    settleIn(ms) {
      clearTimeout(this.timer);
      this.timer = setTimeout(() => this.announce(), ms);
    },
    powerFound: false,  // a backwards answer: the power found is heard first
    announce() {
      this.pending = false;
      // Not the focused field's figure: a screen reader reads its new value itself.
      const names = (this.powerFound ? ['Edit5'] : []).concat(['Edit9', 'Edit8'])
        .filter((name) => controls[name].element !== document.activeElement);
      this.powerFound = false;
      const said = names.filter((name) => controls[name].element.value !== '')
        .map((name) => fill(qsTranslate('Calculator', '%1\u00a0: %2'), captionOf(name),
          controls[name].element.value));
      if (said.length) {
        this.element.textContent = said.reduce((list, item) => fill(qsTranslate('Page', '%1 ; %2'), list, item));
      }
    },
  };

  // ------------------------------------------------------------------------
  // Messages: a modal alert, OK focused, Enter or Escape dismisses it. Nothing
  // moves under it: a press in progress ends when it opens.

  const dialog = document.getElementById('message');
  const dialogOk = document.getElementById('message-ok');
  // A held Return that opened the message does not close it and open the next.
  dialogOk.addEventListener('keydown', (event) => { if (event.repeat) event.preventDefault(); });
  function showMessage(text) {
    if (messageSink) {
      messageSink(text);
      return;
    }
    controls.TrackBar1.endPress();
    controls.TrackBar2.endPress();
    announcer.cancel();
    document.getElementById('message-text').textContent = text;
    if (!dialog.open) dialog.showModal();
    dialogOk.focus();
  }

  let plane = null;  // the lit plane, once built
  let share = null;  // the address and the visible actions, once built
  let luminaire = null;  // the measured luminaire's section, once built

  // Runs one handler of the core; at most one message for the action. The
  // lit plane follows, failed or not.
  function dispatch(handler) {
    written.clear();
    const message = core.UTF8ToString(handler());
    if (message !== '') {
      for (const name of RESULTS) {
        if (!written.has(FIELDS.indexOf(name))) failed.add(FIELDS.indexOf(name));
      }
    }
    // The power and the efficacy it read are those the results come from.
    for (const name of ['Edit5', 'Edit6']) applied[FIELDS.indexOf(name)] = controls[name].element.value;
    refreshMarks();
    if (plane) plane.followSoon();
    if (share && message === '') share.write();
    if (message !== '') showMessage(message);
    else announcer.resultsChanged();
    return message === '';
  }

  // ------------------------------------------------------------------------
  // The sketches: the designed form's, under the whole client area, and the
  // column's own. A move of the angle slider leaves them drawn when its
  // recalculation runs to its end, and cleared when it fails.

  const ends = new Int32Array(6);
  function endsFor(outerWidth, outerHeight) {
    const pointer = core._malloc(6 * 4);
    core._lampe_sketch(outerWidth, outerHeight, pointer);
    ends.set(core.HEAP32.subarray(pointer >> 2, (pointer >> 2) + 6));
    core._free(pointer);
    return ends;
  }
  const describeSketch = (drawn) => (drawn
    ? fill(qsTranslate('Page', 'Faisceau de la lampe, ouverture %1 °'), controls.TrackBar1.value)
    : qsTranslate('Page', 'Faisceau de la lampe, effacé'));
  // The desktop window's frame at the design size: the sketch's apex sits at
  // half the outer height and the rays are as long as the outer width, so the
  // designed form's canvas takes the same outer size to put them on the same
  // pixels. The column's canvas is a form of its own, without a frame.
  const columnCanvas = adopted('sketch-column', () => {
    const canvas = document.createElement('canvas');
    canvas.id = 'sketch-column';
    canvas.setAttribute('role', 'img');
    return canvas;
  });
  const sketches = {
    designed: new window.LampeSketch(document.getElementById('sketch'), FRAME, endsFor, describeSketch),
    column: new window.LampeSketch(columnCanvas, { width: 0, height: 0 }, endsFor, describeSketch),
  };

  // The column's summary: the illuminance, the intensity and the flux, and
  // the beam in small, kept in sight at the bottom of the screen while a
  // slider or a field above or below takes the finger. Seen only: the fields
  // themselves are what a screen reader reads.
  const summary = (function () {
    const NAMES = ['Edit9', 'Edit8', 'Edit7'];
    const element = adopted('summary', () => {
      const made = document.createElement('div');
      made.id = 'summary';
      made.setAttribute('aria-hidden', 'true');
      const list = document.createElement('dl');
      for (const name of NAMES) list.append(document.createElement('dt'), document.createElement('dd'));
      made.append(document.createElement('canvas'), list);
      return made;
    });
    const canvas = element.querySelector('canvas');
    const sketch = new window.LampeSketch(canvas, { width: 0, height: 0 }, endsFor, describeSketch,
                                          { width: 500, left: 100 });
    const terms = element.querySelector('dl').children;
    const shown = {};
    // Each result by its symbol and the unit its caption gives.
    const SYMBOLS = { Edit9: 'E', Edit8: 'I', Edit7: '\u03a6' };
    const unitOf = (caption) => (caption.match(/\(([^()]*)\)\s*$/) || ['', ''])[1];
    NAMES.forEach((name, i) => { shown[name] = { term: terms[2 * i], value: terms[2 * i + 1] }; });
    return {
      element,
      sketch,
      // Once the captions are there: each result's symbol and unit.
      label() {
        for (const [name, copy] of Object.entries(shown)) {
          const unit = unitOf(captionOf(name));
          copy.term.textContent = SYMBOLS[name] + (unit ? ' (' + unit + ')' : '');
        }
      },
      // A result written or marked: its copy follows.
      follow(edit) {
        const copy = shown[edit.id];
        if (!copy) return;
        copy.value.textContent = edit.value;
        copy.value.classList.toggle('out-of-date', edit.classList.contains('out-of-date'));
      },
    };
  })();
  sketches.summary = summary.sketch;

  // ------------------------------------------------------------------------
  // The form's handlers.

  const TrackBar1Change = whenReady(() => {
    const drawn = dispatch(core._lampe_trackbar1_change);
    for (const sketch of Object.values(sketches)) sketch.setDrawn(drawn);
  }, { slider: () => controls.TrackBar1 });
  const trackBar2Changed = () => { dispatch(core._lampe_trackbar2_change); };
  const TrackBar2Change = whenReady(trackBar2Changed, { slider: () => controls.TrackBar2 });
  const RETURN_HANDLERS = {
    Edit1: SliderFieldReturnPressed, Edit2: SliderFieldReturnPressed, Edit3: SliderFieldReturnPressed,
    Edit4: SliderFieldReturnPressed, Edit5: trackBar2Changed, Edit6: trackBar2Changed,
    Edit7: TargetFieldReturnPressed, Edit8: TargetFieldReturnPressed, Edit9: TargetFieldReturnPressed,
  };
  const Button1Click = whenReady(() => {
    dispatch(core._lampe_button1_click);
    controls.TrackBar2.refreshAccessibleValue();  // the scale changed under it
  });
  // What the last Return beyond a slider's reach noted, until the next action.
  const note = document.getElementById('note');
  function showNote(text) {
    if (note.textContent === text) return;
    note.textContent = text;
    note.hidden = text === '';
  }

  // Return in the angle, solid-angle, surface or distance field: its slider
  // to the typed figure, and recalculated, moved or not.
  function SliderFieldReturnPressed(fieldName) {
    showNote('');
    const field = FIELDS.indexOf(fieldName);
    const slider = field <= 1 ? controls.TrackBar1 : controls.TrackBar2;
    const pointer = core._malloc(4);
    const message = core.UTF8ToString(core._lampe_typed_position(field, slider.min, slider.max, pointer));
    const position = core.HEAP32[pointer >> 2];
    core._free(pointer);
    if (message !== '') {
      showMessage(message);
      return;
    }
    const said = core.UTF8ToString(core._lampe_position_note());
    slider.store(position);
    slider.onChange();
    showNote(said);
  }
  // Return in the flux, intensity or illuminance field: the power that gives
  // the typed figure, then Return in the power field.
  function TargetFieldReturnPressed(fieldName) {
    showNote('');
    const message = core.UTF8ToString(core._lampe_power_for(FIELDS.indexOf(fieldName)));
    if (message !== '') {
      showMessage(message);
      return;
    }
    pageWindow.setText(FIELDS.indexOf('Edit5'), core.UTF8ToString(core._lampe_solved_power()));
    announcer.powerFound = true;
    trackBar2Changed();
  }
  const CheckBox1Click = whenReady(() => {
    dispatch(() => core._lampe_checkbox1_click(controls.CheckBox1.input.checked ? 1 : 0));
  });

  const returnPressed = whenReady((name) => RETURN_HANDLERS[name](name));

  // A control of the layout's table: the one the page's HTML holds (written
  // there when the site was built, so that the form is painted before any
  // script), or one made now; then its handlers.
  function makeControl(design) {
    const name = design.name;
    if (design.kind === 'TTrackBar') {
      const slider = new window.LampeSlider(design, name === 'TrackBar1' ? TrackBar1Change : TrackBar2Change,
                                            announcer);
      controls[name] = slider;
      return;
    }
    let element;
    if (design.kind === 'TEdit') {
      element = adopted(name, () => {
        const edit = document.createElement('input');
        edit.type = 'text';
        edit.id = name;
        edit.spellcheck = false;
        edit.autocomplete = 'off';
        edit.inputMode = 'decimal';
        edit.maxLength = MAX_TEXT;
        edit.value = designedText(design);
        edit.enterKeyHint = 'go';
        return edit;
      });
      edits[Number(name.slice(4)) - 1] = element;
      // As the layout gives it: what the user typed in a form painted before
      // this script is the user's input, made again at the build.
      applied[Number(name.slice(4)) - 1] = designedText(design);
      // Every field takes Return; it says what Return does in it, once the
      // core has told.
      adopted(name + '-action', () => {
        const action = document.createElement('span');
        action.id = name + '-action';
        action.className = 'visually-hidden';
        document.getElementById('return-actions').append(action);
        element.setAttribute('aria-describedby', action.id);
        return action;
      });
      element.addEventListener('input', () => userEdited(FIELDS.indexOf(name)));
      element.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        if (!event.repeat) returnPressed(name);
      });
    } else if (design.kind === 'TStaticText') {
      // The text in a box of its own, whose size tells when it grows.
      element = adopted(name, () => {
        const label = document.createElement('label');
        label.id = name;
        const text = document.createElement('span');
        text.textContent = layoutText(design.text);
        label.append(text);
        if (design.buddy) label.htmlFor = design.buddy;
        return label;
      });
    } else if (design.kind === 'TCheckBox') {
      // The box inside its caption, so that the whole caption takes a click.
      element = adopted(name, () => {
        const label = document.createElement('label');
        label.id = name;
        label.className = 'check';
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = name + '-box';
        label.append(box, document.createTextNode(layoutText(design.text)));
        return label;
      });
      const input = element.querySelector('input');
      input.addEventListener('change', CheckBox1Click);
      controls[name] = { element, input };
      return;
    } else if (design.kind === 'TButton') {
      element = adopted(name, () => {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = name;
        button.textContent = layoutText(design.text);
        return button;
      });
      element.addEventListener('click', Button1Click);
      element.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;  // Space clicks on its own
        event.preventDefault();
        if (!event.repeat) element.click();
      });
    }
    controls[name] = { element };
  }

  // The input of a form painted before this script ran, which the page's
  // HTML kept (early_input.js): each action made again in order, with the
  // inputs as they were when it was done, then the texts and the box as the
  // user left them.
  function replayEarlyInput() {
    const early = window.lampeEarlyInput;
    if (!early) return;
    const inputsNowInHtml = early.inputs();
    for (const action of early.stop()) {
      early.putBack(action.inputs);
      const target = document.getElementById(action.target) || document.body;
      if (action.type === 'keydown') {
        target.dispatchEvent(new KeyboardEvent('keydown', { key: action.key, code: action.code, ctrlKey: action.ctrl,
                                                            shiftKey: action.shift, bubbles: true, cancelable: true }));
      } else if (action.type === 'change') {
        target.dispatchEvent(new Event('change', { bubbles: true }));
      } else if (action.type === 'click') {
        target.click();
      }
    }
    early.putBack(inputsNowInHtml);
    const now = inputsNow();
    edits.forEach((edit, field) => { if (now.texts[field] !== inputsLastSeen.texts[field]) userEdited(field); });
    if (now.checked !== inputsLastSeen.checked) CheckBox1Click();
  }

  // The form from the layout's table, before the core.
  function build() {
    document.title = layoutText(LAYOUT.caption);
    document.getElementById('title').textContent = document.title;
    for (const design of LAYOUT.controls) makeControl(design);
    // The sliders are named by the captions of their readouts, and say their
    // value with its unit.
    for (const group of ARRANGEMENT.sliders) {
      controls[group.slider].element.setAttribute('aria-labelledby', group.caption);
    }
    controls.TrackBar1.unit = '°';
    controls.TrackBar2.unit = 'cm';
    window.LampeLayouts.start({ layout: LAYOUT, arrangement: ARRANGEMENT, form: formElement, controls, sketches,
                                summary: summary.element });
    summary.label();
    for (const name of RESULTS) summary.follow(controls[name].element);
    bindCommands();
    // The inputs as the layout gives them (what the user did to a form
    // painted before this script is made again below).
    inputsAsBuilt = {
      texts: applied.slice(),
      positions: sliders().map((slider) => slider.value),
      checked: controls.CheckBox1.input.defaultChecked,
    };
    inputsLastSeen = inputsAsBuilt;
    replayEarlyInput();
    // The focus starts on the first control in tab order, without scrolling
    // the page; given at the first frame, whose style it needs anyway. A
    // finger's screen shows no focus until the user gives it.
    requestAnimationFrame(() => {
      if (document.activeElement === document.body && !matchMedia('(pointer: coarse)').matches) {
        controls.TrackBar1.element.focus({ preventScroll: true });
      }
    });
  }

  // The core is ready: what it says of the controls, the sections it
  // computes, then what the user did meanwhile.
  function connect() {
    for (const name of FIELDS) {
      const action = document.getElementById(name + '-action');
      action.textContent = core.UTF8ToString(core._lampe_return_action(FIELDS.indexOf(name)));
      if (controls[name].element.title === '') controls[name].element.title = action.textContent;
    }
    controls.TrackBar2.valueText = (position) => String(core._lampe_distance_centimetres(position));
    controls.TrackBar2.refreshAccessibleValue();
    plane = new window.LampePlane(core, {
      locale: window.LampeLanguage.locale,
      lastPosition: () => controls.TrackBar2.max,
      stale: () => ['Edit7', 'Edit8'].some((name) => controls[name].element.classList.contains('out-of-date')),
      showMessage,
      // The luminaire's plane below in these units, as the desktop's window follows them.
      unitsChanged: () => luminaire.refreshPlane(),
      beside: () => luminaire.besideLines(),
      usePower: (power) => {
        pageWindow.setText(FIELDS.indexOf('Edit5'), power);
        announcer.powerFound = true;
        trackBar2Changed();
      },
      choicesChanged: () => share && share.write(),
    });
    share = new window.LampeShare({
      separator,
      after: formElement,
      state: () => Object.assign({
        angle: String(controls.TrackBar1.value), distance: String(controls.TrackBar2.value),
        scale: core._lampe_distance_centimetres(0) >= 100 ? '1' : '0',
        power: edits[FIELDS.indexOf('Edit5')].value, efficacy: edits[FIELDS.indexOf('Edit6')].value,
        cone: controls.CheckBox1.input.checked ? '1' : '0',
      }, plane.addressed()),
      file: (format, date) => core.UTF8ToString(core.ccall('lampe_photometric_file', 'number',
                                                         ['number', 'number', 'string'], [format, outOfDateFields(), date])),
      showMessage,
      readsAsSingle: (text) => core.ccall('lampe_reads_as_single', 'number', ['string'], [text]) === 1,
    });
    // From the inputs as they were built, each action's changes in turn.
    if (waiting.length > 0) {
      putBack(changedSince(inputsNow(), inputsAsBuilt, -1));
      sliders().forEach((slider, i) => slider.store(inputsAsBuilt.positions[i]));
    }
    for (const action of waiting.splice(0)) action();
  }

  // "Utiliser dans le formulaire": the luminaire's lamp typed into the form
  // as a user would type it, the angle slider moved, then Return in the
  // distance field, which recalculates; on the other scale where this one
  // does not reach the height.
  function useLamp({ power, efficacy, angle, centimetres }) {
    for (const [name, text] of [['Edit5', power], ['Edit6', efficacy]]) {
      edits[FIELDS.indexOf(name)].value = text;
      userEdited(FIELDS.indexOf(name));
    }
    const slider = controls.TrackBar1;
    if (angle >= 0) slider.move(Math.min(slider.max, Math.max(slider.min, angle)));
    const enterDistance = () => {
      const edit = edits[FIELDS.indexOf('Edit4')];
      edit.value = centimetres;
      userEdited(FIELDS.indexOf('Edit4'));
      showNote('');
      edit.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
      edit.dispatchEvent(new KeyboardEvent('keyup', { key: 'Enter', bubbles: true, cancelable: true }));
    };
    enterDistance();
    if (note.textContent !== '') {
      controls.Button1.element.click();
      enterDistance();
    }
  }

  // ------------------------------------------------------------------------
  // The results as text and "À propos de lampe": Ctrl+Shift+C, F1 and the
  // form's context menu, as on the desktop.

  // Edit1 ... Edit9 shown out of date, as bits 0 ... 8.
  function outOfDateFields() {
    return FIELDS.reduce((bits, name, i) => bits | (controls[name].element.classList.contains('out-of-date') ? 1 << i : 0), 0);
  }

  function resultsText() {
    return core.UTF8ToString(core._lampe_results_text(controls.TrackBar2.max, outOfDateFields()));
  }

  // Promises, not async: lupdate reads this file for its texts, and its
  // parser knows no async functions.
  const copyResults = whenReady(() => {
    const text = resultsText();
    const copyBySelection = () => {
      // Without the Clipboard API (a page over plain HTTP): a selection, copied.
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    };
    try {
      return navigator.clipboard.writeText(text).catch(copyBySelection);
    } catch (error) {
      copyBySelection();
      return Promise.resolve();
    }
  });

  const about = document.getElementById('about');
  const showAbout = whenReady(() => {
    document.getElementById('about-text').textContent = core.UTF8ToString(core._lampe_about_text());
    if (!about.open) about.showModal();
    document.getElementById('about-ok').focus();
  });

  function bindCommands() {
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F1') {
        event.preventDefault();
        if (!event.repeat && !dialog.open) showAbout();
      } else if (event.ctrlKey && event.shiftKey && event.code === 'KeyC') {
        event.preventDefault();
        copyResults();
      }
    });
    const copy = { label: qsTranslate('TForm1', 'Copier les résultats'), act: copyResults };
    const aboutEntry = { label: qsTranslate('TForm1', 'À propos de lampe'), act: showAbout };
    // The picker opens at once, within the click: a browser opens none later.
    const openEntry = { label: qsTranslate('TForm1', 'Ouvrir un luminaire…'), act: () => luminaire.choose() };
    new window.LampeMenu('menu', [copy, aboutEntry, openEntry]).openOnContextMenu(formElement);
    // The header's menu: every action of the page, in sight.
    const shareAction = (act) => whenReady(() => act(share));
    const languages = window.LampeLanguage.languages.map((code) => ({
      label: LANGUAGE_NAMES[code] || code, lang: code, checked: code === window.LampeLanguage.language,
      act: () => switchLanguage(code),
    }));
    new window.LampeMenu('page-menu', [
      copy,
      { label: qsTranslate('Share', 'Partager le lien'), act: shareAction((s) => s.share()) },
      { label: qsTranslate('Share', 'Exporter (IES)'), act: shareAction((s) => s.export(0, 'ies')) },
      { label: qsTranslate('Share', 'Exporter (EULUMDAT)'), act: shareAction((s) => s.export(1, 'ldt')) },
      openEntry,
      ...languages,
      aboutEntry,
    ]).openFrom(menuButton);
    menuButton.hidden = false;
  }

  // Each language by its own name.
  const LANGUAGE_NAMES = { fr: 'Français', en: 'English', de: 'Deutsch' };
  const menuButton = document.getElementById('menu-button');
  menuButton.textContent = qsTranslate('Page', 'Menu');
  // The same page and state in another language: its address with ?lang=.
  function switchLanguage(code) {
    if (share) share.flush();
    const url = new URL(window.location.href);
    url.searchParams.set('lang', code);
    window.location.assign(url.href);
  }

  // ------------------------------------------------------------------------
  // The script language of `lampe --script`, on the real controls.

  const KEYS = { Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
                 PageUp: 'PageUp', PageDown: 'PageDown', Home: 'Home', End: 'End' };

  function run(text) {
    let stdout = '', stderr = '';
    const lines = text.split('\n');
    if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    messageSink = (message) => { stderr += 'error: ' + message + '\n'; };
    try {
      for (let number = 1; number <= lines.length; ++number) {
        const parsed = core.UTF8ToString(core.ccall('lampe_parse_script_line', 'number', ['string'], [lines[number - 1]]));
        const words = parsed.split('\t');
        const verb = words[0];
        if (verb === 'error') {
          stderr += 'script:' + number + ': ' + words.slice(1).join('\t') + '\n';
          return { stdout, stderr, status: 2 };
        }
        if (verb === 'angle' || verb === 'distance') {
          const slider = verb === 'angle' ? controls.TrackBar1 : controls.TrackBar2;
          const asked = Number(words[1]);
          const clamped = Math.min(slider.max, Math.max(slider.min, asked));
          if (clamped !== asked) {
            const note = core.ccall('lampe_clamp_note', 'number', ['string', 'string', 'number', 'number', 'number'],
                                    [verb, words[2], slider.min, slider.max, clamped]);
            stderr += 'script:' + number + ': ' + core.UTF8ToString(note) + '\n';
          }
          slider.move(clamped);
        } else if (verb === 'click') {
          controls.Button1.element.click();
        } else if (verb === 'cone') {
          const box = controls.CheckBox1.input;
          if (box.checked !== (words[1] === 'on')) box.click();
        } else if (verb === 'type') {
          edits[Number(words[1]) - 1].value = words.slice(2).join('\t').slice(0, MAX_TEXT);
          userEdited(Number(words[1]) - 1);  // as a user's typing
        } else if (verb === 'key' || verb === 'enter') {
          const element = controls[words[1]].element;
          element.focus();
          const key = verb === 'key' ? KEYS[words[2]] : 'Enter';
          showNote('');
          element.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
          element.dispatchEvent(new KeyboardEvent('keyup', { key, bubbles: true, cancelable: true }));
          if (note.textContent !== '') stderr += 'script:' + number + ': ' + note.textContent + '\n';
        } else if (verb === 'copy') {
          stdout += resultsText();
        } else if (verb === 'print') {
          FIELDS.forEach((name, i) => { stdout += name + '\t' + edits[i].value + '\n'; });
        } else if (verb === 'plane') {
          stdout += plane.lines(words[1] === 'table');
        } else if (verb === 'units') {
          plane.setUnits(words[1] === 'imperial');
        } else if (verb === 'target') {
          plane.setWanted(words.slice(1).join('\t'));
        } else if (verb === 'aim') {
          plane.setAim(words[1]);
        } else if (verb === 'plants') {
          plane.setPlants(words[1] === 'on', words[2], words[3]);
        } else if (verb === 'solve') {
          plane.solve(['ppfd', 'dli', 'aim'].indexOf(words[1]), words[2]);
        } else if (verb === 'resize' || verb === 'screenshot' || verb === 'export' || verb === 'open' ||
                   verb === 'luminaire' || verb === 'use') {
          stderr += 'script:' + number + ': ' + verb + ' is not available in the page\n';
          return { stdout, stderr, status: 1 };
        }
      }
      return { stdout, stderr, status: 0 };
    } finally {
      messageSink = null;
    }
  }

  // The state the address holds, made as its script makes it; a refused
  // address says so once, and the page starts as without it.
  function restore() {
    const script = share.restoringScript();
    if (script === null) {
      showMessage(qsTranslate('Share', "Ce lien ne décrit pas un état de la lampe\u00A0; la page démarre sans lui."));
    } else if (script !== '') {
      const said = run(script).stderr.split('\n').find((line) => line.startsWith('error: '));
      if (said) showMessage(said.slice('error: '.length));
    }
  }

  // ------------------------------------------------------------------------
  // Start: the core, then the controls; offline once loaded over HTTP(S).

  build();
  // A file may be opened before the core is there; its lamp goes into the
  // form once it is.
  luminaire = new window.LampeLuminaire({
    separator,
    imperial: () => (plane ? plane.imperial : false),
    showMessage,
    use: whenReady(useLamp),
    cone: () => (core ? {
      state: core.UTF8ToString(core._lampe_cone_state()),
      intensity: edits[FIELDS.indexOf('Edit8')].value,
      stale: ['Edit7', 'Edit8'].some((name) => controls[name].element.classList.contains('out-of-date')),
    } : null),
    planeChanged: () => plane && plane.follow(),
  });
  window.lampe = {
    separator,
    knownSeparators: window.lampeSeparatorOf.known,
    run,
    luminaire,
    ready: formPainted().then(startCore).then((module) => {
      core = module;
      core.lampeWindow = pageWindow;
      core._lampe_start(separator.charCodeAt(0));
      connect();
      restore();
      // An address changed on the open page (edited, or a link to another
      // state of it) is a new address; the page's own writes replace the
      // address without this event.
      window.addEventListener('hashchange', restore);
      window.lampe.readyAt = performance.now();
      document.body.dataset.ready = 'true';
    }, () => {
      // Without WebAssembly (turned off, or too old a browser) nothing computes: said once, above the form.
      const said = document.getElementById('no-core');
      said.textContent = qsTranslate('Page',
        "Ce navigateur n'exécute pas WebAssembly\u00a0: lampe ne peut pas calculer ici. Activez-le, ou ouvrez la page dans un navigateur récent.");
      said.hidden = false;
      document.body.dataset.ready = 'no-core';
    }),
  };

  // Offline once the page is up: the worker's registration takes no part of the start.
  if ('serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    window.lampe.ready.then(register, register);
  }
})();
