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

  // The core compiles while the page reads its language and builds its controls.
  const coreLoading = createLampeCore();
  const LAYOUT = window.LAMPE_LAYOUT;
  // The desktop window's frame at the design size: the sketch's apex sits at
  // half the outer height and the rays are as long as the outer width, so the
  // page takes the same outer size to put them on the same pixels.
  const FRAME = { width: 4, height: 4 };
  // The longest text an edit field holds, in UTF-16 units, as the desktop's does.
  const MAX_TEXT = 32767;

  // ------------------------------------------------------------------------
  // The decimal separator: the browser's language, or ?lang=fr-FR.

  function separatorOf(language) {
    let decimal = '.';
    try {
      const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === 'decimal');
      if (part) decimal = part.value;
    } catch (error) {
      decimal = '.';
    }
    // One printable ASCII character, as on the desktop; anything else, a point.
    const code = decimal.length === 1 ? decimal.charCodeAt(0) : 0;
    return code > 0x20 && code < 0x7f ? decimal : '.';
  }
  const language = new URLSearchParams(window.location.search).get('lang') || navigator.language;
  const separator = separatorOf(language);

  // ------------------------------------------------------------------------
  // The controls.

  const formElement = document.getElementById('form');
  const canvas = document.getElementById('sketch');
  const controls = {};  // by name: {kind, element, ...}
  const edits = [];     // Edit1 ... Edit9 by field number - 1
  let messageSink = null;  // a script run collects messages instead of showing them

  function place(element, geometry) {
    element.style.left = geometry.x + 'px';
    element.style.top = geometry.y + 'px';
    element.style.width = geometry.width + 'px';
    element.style.height = geometry.height + 'px';
  }

  // A slider with the desktop's keys: Left/Up one line towards the minimum,
  // Right/Down one line towards the maximum, PageUp/PageDown a page, Home and
  // End the ends; the wheel as the arrow keys of its direction. A vertical
  // slider has its minimum at the top.
  class Slider {
    constructor(design, onChange) {
      this.name = design.name;
      this.min = design.minimum;
      this.max = design.maximum;
      this.value = design.value;
      this.line = design.singleStep || 1;
      this.page = design.pageStep || 2;
      this.vertical = design.orientation === 'Qt::Vertical';
      this.onChange = onChange;
      this.valueText = (position) => String(position);
      const element = document.createElement('div');
      element.id = design.name;
      element.className = 'slider';
      element.tabIndex = 0;
      element.setAttribute('role', 'slider');
      element.setAttribute('aria-orientation', this.vertical ? 'vertical' : 'horizontal');
      this.groove = document.createElement('div');
      this.groove.className = 'groove';
      this.thumb = document.createElement('div');
      this.thumb.className = 'thumb';
      element.append(this.groove, this.thumb);
      place(element, design.geometry);
      this.element = element;
      this.length = this.vertical ? design.geometry.height : design.geometry.width;
      this.breadth = this.vertical ? design.geometry.width : design.geometry.height;
      element.addEventListener('keydown', (event) => this.key(event));
      element.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
      element.addEventListener('pointerdown', (event) => this.press(event));
      this.render();
    }

    // Stores a position, clamped; true when it changed. Raises nothing.
    store(position) {
      const clamped = Math.min(this.max, Math.max(this.min, position));
      if (clamped === this.value) return false;
      this.value = clamped;
      this.render();
      return true;
    }

    // A user's move: stored, then the change handler when it changed.
    move(position) {
      if (this.store(position)) this.onChange();
    }

    render() {
      const travel = this.length - 14;
      const offset = Math.round(((this.value - this.min) / (this.max - this.min)) * travel);
      const across = Math.round(this.breadth / 2) - 7;
      if (this.vertical) {
        Object.assign(this.groove.style, { left: across + 5 + 'px', top: '0px', width: '4px', height: this.length + 'px' });
        Object.assign(this.thumb.style, { left: across + 'px', top: offset + 'px' });
      } else {
        Object.assign(this.groove.style, { top: across + 5 + 'px', left: '0px', height: '4px', width: this.length + 'px' });
        Object.assign(this.thumb.style, { top: across + 'px', left: offset + 'px' });
      }
      this.refreshAccessibleValue();
    }

    refreshAccessibleValue() {
      const e = this.element;
      e.setAttribute('aria-valuemin', this.valueText(this.min));
      e.setAttribute('aria-valuemax', this.valueText(this.max));
      e.setAttribute('aria-valuenow', this.valueText(this.value));
    }

    key(event) {
      const steps = {
        ArrowLeft: -this.line, ArrowUp: -this.line, ArrowRight: this.line, ArrowDown: this.line,
        PageUp: -this.page, PageDown: this.page,
      };
      if (event.key in steps) this.move(this.value + steps[event.key]);
      else if (event.key === 'Home') this.move(this.min);
      else if (event.key === 'End') this.move(this.max);
      else return;
      event.preventDefault();
    }

    wheel(event) {
      const delta = event.deltaY !== 0 ? event.deltaY : event.deltaX;
      if (delta === 0) return;
      event.preventDefault();
      this.move(this.value + (delta < 0 ? -this.line : this.line));  // up or left lowers
    }

    positionAt(event) {
      const box = this.element.getBoundingClientRect();
      const along = this.vertical ? event.clientY - box.top : event.clientX - box.left;
      const fraction = Math.min(1, Math.max(0, (along - 7) / (this.length - 14)));
      return Math.round(this.min + fraction * (this.max - this.min));
    }

    // On the thumb a drag; on the groove one page towards the pointer.
    press(event) {
      if (event.button !== 0) return;
      this.element.focus();
      if (event.target === this.thumb) {
        this.element.setPointerCapture(event.pointerId);
        const follow = (moveEvent) => this.move(this.positionAt(moveEvent));
        const stop = () => {
          this.element.removeEventListener('pointermove', follow);
          this.element.removeEventListener('pointerup', stop);
          this.element.removeEventListener('pointercancel', stop);
        };
        this.element.addEventListener('pointermove', follow);
        this.element.addEventListener('pointerup', stop);
        this.element.addEventListener('pointercancel', stop);
      } else {
        const target = this.positionAt(event);
        if (target > this.value) this.move(this.value + this.page);
        else if (target < this.value) this.move(this.value - this.page);
      }
      event.preventDefault();
    }
  }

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
  const cut = new Set();
  function showWholeTextIfCut(edit) {
    if (cut.size === 0) {
      requestAnimationFrame(() => {
        for (const field of cut) field.title = field.scrollWidth > field.clientWidth ? field.value : '';
        cut.clear();
      });
    }
    cut.add(edit);
  }

  const pageWindow = {
    position: (slider) => (slider === 0 ? controls.TrackBar1 : controls.TrackBar2).value,
    setTrackBar2: (position) => controls.TrackBar2.store(position),
    text: (field) => edits[field].value,
    setText: (field, text) => {
      edits[field].value = text.slice(0, MAX_TEXT);
      edits[field].setSelectionRange(0, 0);  // the start of a long number stays in view
      showWholeTextIfCut(edits[field]);
    },
    caption: (field) => captionOf(FIELDS[field]),
  };

  // ------------------------------------------------------------------------
  // Messages: a modal alert, OK focused, Enter or Escape dismisses it.

  const dialog = document.getElementById('message');
  function showMessage(text) {
    if (messageSink) {
      messageSink(text);
      return;
    }
    document.getElementById('message-text').textContent = text;
    if (!dialog.open) dialog.showModal();
    document.getElementById('message-ok').focus();
  }

  // Runs one handler of the core; at most one message for the action.
  function dispatch(handler) {
    const message = core.UTF8ToString(handler());
    if (message !== '') showMessage(message);
    return message === '';
  }

  // ------------------------------------------------------------------------
  // The sketch: cleared before the angle's recalculation, drawn after it,
  // one pixel wide and unblended as on the desktop, from the core's ends.

  const context = canvas.getContext('2d', { willReadFrequently: true });
  const BACKGROUND = '#efefef';  // the form's colour in style.css
  function clearSketch() {
    context.fillStyle = BACKGROUND;
    context.fillRect(0, 0, canvas.width, canvas.height);
  }

  function plot(image, x, y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const i = (y * image.width + x) * 4;
    image.data[i] = 0;
    image.data[i + 1] = 0;
    image.data[i + 2] = 0;
    image.data[i + 3] = 255;
  }

  // A line between integer pixels, both ends included, as the desktop's
  // aliased pen draws it: one pixel for each step along the longer axis, the
  // other coordinate the exact one rounded down.
  function line(image, x0, y0, x1, y1) {
    const steep = Math.abs(y1 - y0) > Math.abs(x1 - x0);
    const [a0, b0, a1, b1] = steep ? [y0, x0, y1, x1] : [x0, y0, x1, y1];
    const step = a1 >= a0 ? 1 : -1;
    for (let a = a0; ; a += step) {
      const b = a1 === a0 ? b0 : b0 + Math.floor(((b1 - b0) * (a - a0)) / (a1 - a0));
      if (steep) plot(image, b, a); else plot(image, a, b);
      if (a === a1) return;
    }
  }

  const ends = new Int32Array(6);
  function drawSketch() {
    const pointer = core._malloc(6 * 4);
    core._lampe_sketch(canvas.width + FRAME.width, canvas.height + FRAME.height, pointer);
    ends.set(core.HEAP32.subarray(pointer >> 2, (pointer >> 2) + 6));
    core._free(pointer);
    const image = context.getImageData(0, 0, canvas.width, canvas.height);
    line(image, ends[0], ends[1], ends[2], ends[3]);
    line(image, ends[0], ends[1], ends[4], ends[5]);
    context.putImageData(image, 0, 0);
  }

  // ------------------------------------------------------------------------
  // The form's handlers.

  function TrackBar1Change() {
    clearSketch();
    if (dispatch(core._lampe_trackbar1_change)) drawSketch();
  }
  function TrackBar2Change() { dispatch(core._lampe_trackbar2_change); }
  function Button1Click() {
    dispatch(core._lampe_button1_click);
    controls.TrackBar2.refreshAccessibleValue();  // the scale changed under it
  }

  function build() {
    document.title = LAYOUT.caption;
    formElement.style.width = LAYOUT.client.width + 'px';
    formElement.style.height = LAYOUT.client.height + 'px';
    formElement.style.fontSize = LAYOUT.font.pixels + 'px';
    canvas.width = LAYOUT.client.width;
    canvas.height = LAYOUT.client.height;
    const designs = Object.fromEntries(LAYOUT.controls.map((c) => [c.name, c]));
    // Focusable controls in the layout's tab order, then the labels.
    const order = [...LAYOUT.tabOrder, ...LAYOUT.controls.map((c) => c.name).filter((n) => !LAYOUT.tabOrder.includes(n))];
    for (const name of order) {
      const design = designs[name];
      let element;
      if (design.kind === 'TTrackBar') {
        const slider = new Slider(design, name === 'TrackBar1' ? TrackBar1Change : TrackBar2Change);
        controls[name] = slider;
        element = slider.element;
      } else if (design.kind === 'TEdit') {
        element = document.createElement('input');
        element.type = 'text';
        element.id = name;
        element.spellcheck = false;
        element.autocomplete = 'off';
        element.maxLength = MAX_TEXT;
        element.value = (design.text || '').replace(/,/g, separator);
        edits[Number(name.slice(4)) - 1] = element;
        controls[name] = { element };
        if (name === 'Edit5' || name === 'Edit6') {
          element.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter') return;
            event.preventDefault();
            TrackBar2Change();
          });
        }
      } else if (design.kind === 'TStaticText') {
        element = document.createElement('label');
        element.id = name;
        element.textContent = design.text;
        if (design.buddy) element.htmlFor = design.buddy;
        controls[name] = { element };
      } else if (design.kind === 'TButton') {
        element = document.createElement('button');
        element.type = 'button';
        element.id = name;
        element.textContent = design.text;
        element.addEventListener('click', Button1Click);
        element.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;  // Space clicks on its own
          event.preventDefault();
          if (!event.repeat) element.click();
        });
        controls[name] = { element };
      }
      place(element, design.geometry);
      formElement.append(element);
    }
    // The sliders are named by the captions of what they set.
    controls.TrackBar1.element.setAttribute('aria-labelledby', 'StaticText3');
    controls.TrackBar2.element.setAttribute('aria-labelledby', 'StaticText8');
    controls.TrackBar2.valueText = (position) => String(core._lampe_distance_centimetres(position));
    controls.TrackBar2.refreshAccessibleValue();
    clearSketch();
    controls.TrackBar1.element.focus();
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
            const note = core.ccall('lampe_clamp_note', 'number', ['string', 'number', 'number', 'number', 'number'],
                                    [verb, asked, slider.min, slider.max, clamped]);
            stderr += 'script:' + number + ': ' + core.UTF8ToString(note) + '\n';
          }
          slider.move(clamped);
        } else if (verb === 'click') {
          controls.Button1.element.click();
        } else if (verb === 'type') {
          edits[Number(words[1]) - 1].value = words.slice(2).join('\t').slice(0, MAX_TEXT);
        } else if (verb === 'key' || verb === 'enter') {
          const element = controls[words[1]].element;
          element.focus();
          const key = verb === 'key' ? KEYS[words[2]] : 'Enter';
          element.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
          element.dispatchEvent(new KeyboardEvent('keyup', { key, bubbles: true, cancelable: true }));
        } else if (verb === 'print') {
          FIELDS.forEach((name, i) => { stdout += name + '\t' + edits[i].value + '\n'; });
        } else if (verb === 'resize' || verb === 'screenshot') {
          stderr += 'script:' + number + ': ' + verb + ' is not available in the page\n';
          return { stdout, stderr, status: 1 };
        }
      }
      return { stdout, stderr, status: 0 };
    } finally {
      messageSink = null;
    }
  }

  // ------------------------------------------------------------------------
  // Start: the core, then the controls; offline once loaded over HTTP(S).

  window.lampe = {
    separator,
    run,
    ready: coreLoading.then((module) => {
      core = module;
      core.lampeWindow = pageWindow;
      core._lampe_start(separator.charCodeAt(0));
      build();
      window.lampe.readyAt = performance.now();
      document.body.dataset.ready = 'true';
    }),
  };

  if ('serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
