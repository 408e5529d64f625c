// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The beam sketch on one canvas: the paper in the form's colour and, once an
// angle has been drawn, the two rays where the core puts them for the
// canvas's size. The rays are one pixel wide and unblended at a pixel ratio
// of 1, as on the desktop; at a higher ratio the canvas is backed at the
// device's pixels and the pen grows with it, so that phones see them sharp.
// The sketch is kept as a state (drawn or cleared), so that a change of
// theme, size or pixel ratio paints it again; a hidden canvas is painted when
// it is shown. A ray is kept as the runs of pixels it inked: the next angle
// paints the paper over those runs and inks its own, never reading the
// canvas back and never filling the whole of it.
(function () {
  'use strict';

  // A line between integer pixels, both ends included, as the desktop's
  // aliased pen draws it: one pixel for each step along the longer axis, the
  // other coordinate the exact one rounded down. Pushed to `runs` as
  // rectangles [x, y, width, height]: the pixels that share the other
  // coordinate, side by side, each `pen` device pixels square.
  function line(x0, y0, x1, y1, pen, runs) {
    const steep = Math.abs(y1 - y0) > Math.abs(x1 - x0);
    const [a0, b0, a1, b1] = steep ? [y0, x0, y1, x1] : [x0, y0, x1, y1];
    const step = a1 >= a0 ? 1 : -1;
    let start = a0, at = b0;
    const flush = (end) => {
      const low = Math.min(start, end), length = Math.abs(end - start) + pen;
      runs.push(steep ? [at, low, pen, length] : [low, at, length, pen]);
    };
    for (let a = a0; ; a += step) {
      const b = a1 === a0 ? b0 : b0 + Math.floor(((b1 - b0) * (a - a0)) / (a1 - a0));
      if (b !== at) {
        flush(a - step);
        start = a;
        at = b;
      }
      if (a === a1) {
        flush(a);
        return;
      }
    }
  }

  // The runs filled as one path: whole pixels, so no edge is blended.
  function fillRuns(context, runs) {
    context.beginPath();
    for (const [x, y, width, height] of runs) context.rect(x, y, width, height);
    context.fill();
  }

  class Sketch {
    // `frame`: what the outer size of the form adds to the canvas's size.
    // `endsFor(outerWidth, outerHeight)`: the apex and both ends, six integers.
    // `describe(drawn)`: what the sketch shows, for screen readers.
    // `thumbnail`: {width, left}, to show in small the part right of `left`
    // of the sketch of a form `width` wide, in this canvas's proportions.
    constructor(canvas, frame, endsFor, describe, thumbnail = null) {
      this.canvas = canvas;
      this.thumbnail = thumbnail;
      this.frame = frame;
      this.endsFor = endsFor;
      this.describe = describe;
      this.context = null;  // made at the first paint that inks
      this.runs = null;  // what the rays inked, or null when the paper is to be laid whole
      this.blank = true;  // the backing as made, transparent over the canvas's own background
      this.drawn = false;
      this.shown = true;
      this.stale = false;
      this.colours = null;
      this.width = 0;
      this.height = 0;
      this.ratio = 1;
      this.painting = 0;  // a paint asked for the next frame
    }

    // Takes a size in CSS pixels and backs it at the device's pixel ratio.
    resize(width, height) {
      const ratio = window.devicePixelRatio || 1;
      if (width === this.width && height === this.height && ratio === this.ratio) return;
      this.width = width;
      this.height = height;
      this.ratio = ratio;
      this.canvas.width = Math.max(1, Math.round(width * ratio));
      this.canvas.height = Math.max(1, Math.round(height * ratio));
      this.runs = null;
      this.blank = true;
      // Until then the new backing is transparent over the canvas's own
      // background, the paper's colour: the page need not wait for the paint.
      if (!this.painting) this.painting = requestAnimationFrame(() => this.paint());
    }

    show(shown) {
      this.shown = shown;
      if (shown && this.stale) this.paint();
    }

    // Drawn: the rays of the angle just stored; not drawn: the paper alone.
    setDrawn(drawn) {
      this.drawn = drawn;
      this.paint();
    }

    // The theme changed: the colours are read again.
    recolour() {
      this.colours = null;
      this.runs = null;
      this.paint();
    }

    paint() {
      cancelAnimationFrame(this.painting);
      this.painting = 0;
      if (!this.shown) {
        this.stale = true;
        return;
      }
      this.stale = false;
      const { canvas } = this;
      const label = this.describe(this.drawn);
      if (canvas.getAttribute('aria-label') !== label) canvas.setAttribute('aria-label', label);
      // A blank backing shows the paper already: laid once there are rays.
      if (this.blank && !this.drawn) return;
      this.blank = false;
      if (!this.colours) {
        const style = getComputedStyle(canvas);
        this.colours = { paper: style.backgroundColor, ink: style.color };
      }
      const context = this.context || (this.context = canvas.getContext('2d'));
      context.fillStyle = this.colours.paper;
      if (this.runs) fillRuns(context, this.runs);
      else context.fillRect(0, 0, canvas.width, canvas.height);
      this.runs = [];
      if (!this.drawn) return;
      const ends = this.thumbnail ? this.thumbnailEnds() : this.endsFor(this.width + this.frame.width,
                                                                         this.height + this.frame.height);
      const ratio = this.ratio;
      const pen = Math.max(1, Math.round(ratio));
      const at = (value) => Math.round(value * ratio);
      line(at(ends[0]), at(ends[1]), at(ends[2]), at(ends[3]), pen, this.runs);
      line(at(ends[0]), at(ends[1]), at(ends[4]), at(ends[5]), pen, this.runs);
      context.fillStyle = this.colours.ink;
      fillRuns(context, this.runs);
    }

    // The end points of the whole sketch's window [left, width] scaled to this canvas.
    thumbnailEnds() {
      const { width, left } = this.thumbnail;
      const scale = this.width / (width - left);
      const ends = this.endsFor(width, Math.round(this.height / scale));
      return ends.map((value, i) => (i % 2 === 0 ? (value - left) * scale : value * scale));
    }
  }

  window.LampeSketch = Sketch;
})();
