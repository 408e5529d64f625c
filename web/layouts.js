// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form's two arrangements. As designed: every control at its rectangle of
// the layout, over the sketch that covers the client area, in tab order. In a
// column, where the viewport is narrower than the design or the pointer is a
// finger: the order of arrangement.js, each field under its caption, the
// sliders across, and the sketch on a canvas of its own. The page follows the
// viewport from one to the other, keeps both canvases backed at the device's
// pixel ratio, and repaints the sketches when the theme changes.
(function () {
  'use strict';

  const SIDES = ['left', 'top', 'width', 'height'];
  const SKETCH_ASPECT = 0.6;     // the column's sketch: height for its width
  const SKETCH_MAX_HEIGHT = 360;
  // The note on a figure beyond a slider's reach: under the distance
  // slider's ticks, as the desktop window has it.
  const NOTE_GEOMETRY = { x: 110, y: 208, width: 490, height: 42 };

  function place(element, geometry) {
    element.style.left = geometry.x + 'px';
    element.style.top = geometry.y + 'px';
    element.style.width = geometry.width + 'px';
    element.style.height = geometry.height + 'px';
  }
  const unplace = (element) => { for (const side of SIDES) element.style.removeProperty(side); };

  function div(className, children) {
    const element = document.createElement('div');
    element.className = className;
    element.append(...children);
    return element;
  }

  // Moves the form's children without losing the focus.
  function keepingFocus(action) {
    const focused = document.activeElement;
    action();
    if (focused && focused !== document.activeElement && document.contains(focused)) {
      focused.focus({ preventScroll: true });
    }
  }

  // Two boxes that share more than a sliver.
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;

  // Where the page takes the column: narrower than the design, or a finger.
  const columnMedia = (layout) => '(max-width: ' + (layout.client.width - 0.02) + 'px), (pointer: coarse)';

  function start({ layout, arrangement, form, controls, sketches, summary }) {
    const title = document.getElementById('title');
    const note = document.getElementById('note');
    // Heard, never seen: the live region and the words that describe a field
    // ("périmé", the typed mark, what Return does), whatever the page holds of
    // them. Each arrangement puts them back, so that no description names an
    // element a layout dropped.
    const unseen = [...form.children].filter((child) =>
      child !== title && child !== note && child.matches('.visually-hidden, [hidden]'));
    const designs = Object.fromEntries(layout.controls.map((c) => [c.name, c]));
    const element = (name) => controls[name].element;
    const sliders = arrangement.sliders.map((group) => controls[group.slider]);
    // Focusable controls in the layout's tab order, then the labels.
    const designedOrder = [...layout.tabOrder,
      ...layout.controls.map((c) => c.name).filter((name) => !layout.tabOrder.includes(name))];
    const holder = sketches.column.canvas.parentElement;
    const sketchPanel = holder && holder.matches('.sketch-panel') ? holder
      : div('panel sketch-panel', [sketches.column.canvas]);
    const columnQuery = matchMedia(columnMedia(layout));
    const captions = layout.controls.filter((c) => c.kind === 'TStaticText').map((c) => element(c.name));
    const placed = designedOrder.map(element).filter((e) => !captions.includes(e));
    // The designed form is crowded when a caption's text, as the user's
    // style spaces it (wider letters, taller lines), runs into another
    // caption or a control: the page then takes the column, which has room.
    let crowded = false;
    function crowdedNow() {
      const texts = captions.map((caption) => caption.firstElementChild.getBoundingClientRect());
      const others = placed.map((e) => e.getBoundingClientRect());
      return texts.some((text, i) => texts.some((other, j) => j > i && overlap(text, other)) ||
                                     others.some((other) => overlap(text, other)));
    }

    // `there`: the form is in this arrangement already, as the page's HTML
    // holds it; only what the page keeps of it is set up.
    function arrangeDesigned(there) {
      if (!there) {
        form.classList.remove('column');
        document.body.classList.remove('column');
        form.style.width = layout.client.width + 'px';
        form.style.height = layout.client.height + 'px';
        keepingFocus(() => form.replaceChildren(title, sketches.designed.canvas,
                                                ...designedOrder.map(element), note, ...unseen));
        for (const name of designedOrder) place(element(name), designs[name].geometry);
        place(note, NOTE_GEOMETRY);
        const canvas = sketches.designed.canvas;
        canvas.style.width = layout.client.width + 'px';
        canvas.style.height = layout.client.height + 'px';
      }
      for (const slider of sliders) slider.setVertical(slider.designedVertical);
      sketches.column.show(false);
      sketches.summary.show(false);
      sketches.designed.show(true);
      sketches.designed.resize(layout.client.width, layout.client.height);
      summary.remove();
    }

    function arrangeColumn(there) {
      if (!there) {
        form.classList.add('column');
        document.body.classList.add('column');
        unplace(form);
        const row = (input) => div('row', [element(input.caption), element(input.field)]);
        const sliderRow = (group) => div('row', [
          element(group.caption),
          div('pair', [element(group.slider), element(group.readout)]),
          ...group.buttons.map(element),
        ]);
        keepingFocus(() => form.replaceChildren(
          title,
          div('panel', [...arrangement.inputs.map(row), ...arrangement.sliders.map(sliderRow),
                        ...arrangement.options.map(element), note]),
          div('panel', arrangement.results.map(row)),
          sketchPanel,
          sketches.designed.canvas,
          ...unseen));
        for (const name of designedOrder) unplace(element(name));
        unplace(note);
      }
      for (const slider of sliders) slider.setVertical(false);
      sketches.designed.show(false);
      sketches.column.show(true);
      sketches.summary.show(true);
      if (!there || !summary.isConnected) document.body.append(summary);
      sizeSummary();
    }

    // The column's canvas as wide as its panel, in whole CSS pixels; asked by
    // the panel's resize observer once the column is laid out, so that
    // arranging the page never forces a layout of its own.
    function sizeColumnSketch() {
      if (!form.classList.contains('column')) return;
      const width = Math.max(1, Math.floor(sketchPanel.clientWidth));
      const height = Math.min(SKETCH_MAX_HEIGHT, Math.round(width * SKETCH_ASPECT));
      const canvas = sketches.column.canvas;
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      sketches.column.resize(width, height);
    }

    // The summary's beam, 80 by 48 pixels, in the column sketch's
    // proportions; the summary kept above the on-screen keyboard, which
    // shrinks the visual viewport and not always the layout's.
    const SUMMARY_SKETCH = { width: 80, height: 48 };
    function sizeSummary() {
      const canvas = sketches.summary.canvas;
      canvas.style.width = SUMMARY_SKETCH.width + 'px';
      canvas.style.height = SUMMARY_SKETCH.height + 'px';
      sketches.summary.resize(SUMMARY_SKETCH.width, SUMMARY_SKETCH.height);
    }
    // Its height, for what must stay clear of it: a field scrolled into
    // view, a status.
    new ResizeObserver(() => document.documentElement.style.setProperty(
      '--summary-height', (summary.isConnected ? summary.offsetHeight : 0) + 'px')).observe(summary);
    const viewport = window.visualViewport;
    function keepSummaryInSight() {
      const below = viewport ? Math.max(0, window.innerHeight - viewport.height - viewport.offsetTop) : 0;
      summary.style.bottom = below + 'px';
    }
    if (viewport) {
      viewport.addEventListener('resize', keepSummaryInSight);
      viewport.addEventListener('scroll', keepSummaryInSight);
    }

    // Whether the designed form is crowded is asked once it is laid out, by
    // the observer of its captions below, before it is painted.
    // The first arrangement of a form the page's HTML holds is there already.
    let held = Boolean(window.lampePrerendered);
    const arrange = () => {
      const column = columnQuery.matches || crowded;
      const there = held && form.classList.contains('column') === column;
      held = false;
      if (column) arrangeColumn(there);
      else arrangeDesigned(there);
    };
    columnQuery.addEventListener('change', () => {
      crowded = false;
      arrange();
    });
    arrange();
    new ResizeObserver(sizeColumnSketch).observe(sketchPanel);
    // A caption's text that grows in the designed form (a user's text
    // spacing, the font arriving) asks again whether it has room. Once
    // crowded, the page keeps the column until the viewport changes.
    const texts = new ResizeObserver(() => {
      if (!form.classList.contains('column') && crowdedNow()) {
        crowded = true;
        arrangeColumn();
      }
    });
    for (const caption of captions) texts.observe(caption.firstElementChild);

    // A new pixel ratio (a zoom, another screen) backs both canvases again.
    (function followPixelRatio() {
      matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', () => {
        sketches.designed.resize(layout.client.width, layout.client.height);
        sizeColumnSketch();
        if (form.classList.contains('column')) sizeSummary();
        followPixelRatio();
      }, { once: true });
    })();
    for (const theme of ['(prefers-color-scheme: dark)', '(forced-colors: active)']) {
      matchMedia(theme).addEventListener('change', () => {
        for (const sketch of Object.values(sketches)) sketch.recolour();
      });
    }
  }

  window.LampeLayouts = { start, columnMedia };
})();
