// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The beam sketch on one canvas: the paper in the form's colour and, once an
// angle has been drawn, the two rays where the core puts them for the
// canvas's size. The rays are one pixel wide and unblended at a pixel ratio
// of 1, as on the desktop; at a higher ratio the canvas is backed at the
// device's pixels and the pen grows with it, so that phones see them sharp.
// The sketch is kept as a state (drawn or cleared), so that a change of
// theme, size or pixel ratio paints it again; a hidden canvas is painted when
// it is shown.
(function () {
  'use strict';

  // "rgb(1, 2, 3)" or "rgba(1, 2, 3, 0.5)" as [1, 2, 3, 255].
  function channels(colour) {
    const [r, g, b, a] = (colour.match(/[\d.]+/g) || ['0', '0', '0']).map(Number);
    return [r, g, b, a === undefined ? 255 : Math.round(a * 255)];
  }

  // A line between integer pixels, both ends included, as the desktop's
  // aliased pen draws it: one pixel for each step along the longer axis, the
  // other coordinate the exact one rounded down; `plot` inks each.
  function line(x0, y0, x1, y1, plot) {
    const steep = Math.abs(y1 - y0) > Math.abs(x1 - x0);
    const [a0, b0, a1, b1] = steep ? [y0, x0, y1, x1] : [x0, y0, x1, y1];
    const step = a1 >= a0 ? 1 : -1;
    for (let a = a0; ; a += step) {
      const b = a1 === a0 ? b0 : b0 + Math.floor(((b1 - b0) * (a - a0)) / (a1 - a0));
      if (steep) plot(b, a); else plot(a, b);
      if (a === a1) return;
    }
  }

  class Sketch {
    // `frame`: what the outer size of the form adds to the canvas's size.
    // `endsFor(outerWidth, outerHeight)`: the apex and both ends, six integers.
    // `describe(drawn)`: what the sketch shows, for screen readers.
    constructor(canvas, frame, endsFor, describe) {
      this.canvas = canvas;
      this.frame = frame;
      this.endsFor = endsFor;
      this.describe = describe;
      this.context = canvas.getContext('2d', { willReadFrequently: true });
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
      if (!this.colours) {
        const style = getComputedStyle(this.canvas);
        this.colours = { paper: style.backgroundColor, ink: channels(style.color) };
      }
      const { canvas, context } = this;
      this.canvas.setAttribute('aria-label', this.describe(this.drawn));
      context.fillStyle = this.colours.paper;
      context.fillRect(0, 0, canvas.width, canvas.height);
      if (!this.drawn) return;
      const ends = this.endsFor(this.width + this.frame.width, this.height + this.frame.height);
      const image = context.getImageData(0, 0, canvas.width, canvas.height);
      const ink = this.colours.ink, ratio = this.ratio;
      const pen = Math.max(1, Math.round(ratio));
      const plot = (x, y) => {
        for (let py = y; py < y + pen; ++py) {
          for (let px = x; px < x + pen; ++px) {
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            image.data.set(ink, (py * image.width + px) * 4);
          }
        }
      };
      const at = (value) => Math.round(value * ratio);
      line(at(ends[0]), at(ends[1]), at(ends[2]), at(ends[3]), plot);
      line(at(ends[0]), at(ends[1]), at(ends[4]), at(ends[5]), plot);
      context.putImageData(image, 0, 0);
    }
  }

  window.LampeSketch = Sketch;
})();
