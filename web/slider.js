// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// A slider with the desktop's keys, wheel and mouse, and a finger's touch.
// Keys: Left/Up one line towards the minimum, Right/Down one line towards the
// maximum, PageUp/PageDown a page, Home and End the ends; the wheel, once the
// slider has the focus, as the arrow keys of its direction. A vertical slider has its minimum at the top.
// A press on the thumb drags it; a press on the groove moves a page towards
// the pointer and, held, goes on until it gets there, as the desktop's does.
// A finger takes the thumb when it lands near it, and a tap on the groove is
// the press on the groove.
(function () {
  'use strict';

  const FINGER_REACH = 22;     // px from the thumb's centre along the groove
  const TAP_SLOP = 10;         // px a tap may wander and still be a tap
  const REPEAT_DELAY = 500;    // ms before a held press on the groove repeats
  const REPEAT_INTERVAL = 50;  // ms between its repeats
  // A notch of the wheel in the event's unit (deltaMode pixels, lines,
  // pages): Chromium's 100 pixels, Firefox's 3 lines, one page. Counted, as on
  // the desktop, in 120ths of a notch.
  const NOTCH = [100, 3, 1];
  const NOTCH_UNITS = 120;

  class Slider {
    // `gestures` hears when a press starts and when it is over (settled).
    constructor(design, onChange, gestures) {
      this.name = design.name;
      this.min = design.minimum;
      this.max = design.maximum;
      this.value = design.value;
      this.line = design.singleStep || 1;
      this.page = design.pageStep || 2;
      this.designedVertical = design.orientation === 'Qt::Vertical';
      this.onChange = onChange;
      this.gestures = gestures;
      this.valueText = (position) => String(position);
      this.unit = '';  // said after the value, as in "50 °"
      this.press = null;  // the press in progress: {end()}
      this.wheelRemainder = 0;  // 120ths of a notch not yet moved, towards the maximum when positive
      // The page's HTML may hold it already, drawn at its designed position.
      const element = document.getElementById(design.name) || Slider.make(design.name);
      this.groove = element.querySelector('.groove');
      this.thumb = element.querySelector('.thumb');
      this.element = element;
      // The focus ring is the keyboard's: a slider a finger or the mouse
      // took shows none until a key moves it.
      element.addEventListener('keydown', (event) => {
        element.classList.remove('pointer-focus');
        this.key(event);
      });
      element.addEventListener('blur', () => element.classList.remove('pointer-focus'));
      element.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
      element.addEventListener('pointerdown', (event) => this.pointerDown(event));
      // As the page's HTML draws it, or as designed.
      this.setVertical(element.isConnected ? element.classList.contains('vertical') : this.designedVertical);
    }

    static make(id) {
      const element = document.createElement('div');
      element.id = id;
      element.className = 'slider';
      element.tabIndex = 0;
      element.setAttribute('role', 'slider');
      const groove = document.createElement('div');
      groove.className = 'groove';
      const thumb = document.createElement('div');
      thumb.className = 'thumb';
      element.append(groove, thumb);
      return element;
    }

    setVertical(vertical) {
      this.vertical = vertical;
      this.element.classList.toggle('vertical', vertical);
      this.element.setAttribute('aria-orientation', vertical ? 'vertical' : 'horizontal');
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
      this.moveBy(() => position);
    }

    // The same for a gesture, from the position it starts at to the one it
    // gives; the last is kept for a change handler that runs later (the
    // page's, while its core is not there yet), to give it again from
    // wherever the slider is by then.
    moveBy(gesture) {
      this.lastGesture = gesture;
      if (this.store(gesture(this.value))) this.onChange();
    }

    // A page towards `target`, as a press on the groove there moves.
    pageTowards(target) {
      this.moveBy((value) => (value === target ? value : value + (target > value ? this.page : -this.page)));
    }

    render() {
      this.element.style.setProperty('--fraction', String((this.value - this.min) / (this.max - this.min)));
      this.refreshAccessibleValue();
    }

    refreshAccessibleValue() {
      const e = this.element;
      e.setAttribute('aria-valuemin', this.valueText(this.min));
      e.setAttribute('aria-valuemax', this.valueText(this.max));
      e.setAttribute('aria-valuenow', this.valueText(this.value));
      e.setAttribute('aria-valuetext', this.valueText(this.value) + (this.unit ? ' ' + this.unit : ''));
    }

    key(event) {
      const steps = {
        ArrowLeft: -this.line, ArrowUp: -this.line, ArrowRight: this.line, ArrowDown: this.line,
        PageUp: -this.page, PageDown: this.page,
      };
      if (event.key in steps) this.moveBy((value) => value + steps[event.key]);
      else if (event.key === 'Home') this.move(this.min);
      else if (event.key === 'End') this.move(this.max);
      else return;
      event.preventDefault();
    }

    // One line a notch, up or left lowering, as the desktop's: smaller deltas
    // add up to a notch, larger ones move several lines in one change, and a
    // turn the other way starts again from nothing. Only with the focus: a
    // wheel that passes over a slider on its way down the page scrolls it.
    wheel(event) {
      if (document.activeElement !== this.element) return;
      const delta = event.deltaY !== 0 ? event.deltaY : event.deltaX;
      if (delta === 0) return;
      event.preventDefault();
      const units = Math.round((delta * NOTCH_UNITS) / (NOTCH[event.deltaMode] || NOTCH[0]));
      if (Math.sign(units) === -Math.sign(this.wheelRemainder)) this.wheelRemainder = 0;
      this.wheelRemainder += units;
      const notches = Math.trunc(this.wheelRemainder / NOTCH_UNITS);
      this.wheelRemainder -= notches * NOTCH_UNITS;
      if (notches !== 0) this.moveBy((value) => value + notches * this.line);
    }

    // ----------------------------------------------------------------------
    // Pointer geometry, from the boxes as laid out now.

    along(event) {
      const box = this.element.getBoundingClientRect();
      return this.vertical ? event.clientY - box.top : event.clientX - box.left;
    }

    // The position whose thumb centre is nearest to `centre`, px along the groove.
    positionAtCentre(centre) {
      const box = this.element.getBoundingClientRect();
      const thumb = this.thumb.getBoundingClientRect();
      const length = this.vertical ? box.height : box.width;
      const size = this.vertical ? thumb.height : thumb.width;
      const fraction = Math.min(1, Math.max(0, (centre - size / 2) / (length - size)));
      return Math.round(this.min + fraction * (this.max - this.min));
    }

    thumbCentre() {
      const box = this.element.getBoundingClientRect();
      const thumb = this.thumb.getBoundingClientRect();
      return this.vertical ? thumb.top + thumb.height / 2 - box.top : thumb.left + thumb.width / 2 - box.left;
    }

    pointerDown(event) {
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      this.endPress();
      this.element.classList.add('pointer-focus');
      this.element.focus({ preventScroll: true });
      event.preventDefault();
      const along = this.along(event);
      const offset = along - this.thumbCentre();
      const finger = event.pointerType === 'touch';
      const onThumb = event.target === this.thumb || (finger && Math.abs(offset) <= FINGER_REACH);
      this.gestures.started();
      if (onThumb) this.drag(event, offset);
      else if (finger) this.tap(event);
      else this.pressGroove(event);
    }

    // Follows the pointer, keeping the thumb where it was taken.
    drag(event, offset) {
      this.element.setPointerCapture(event.pointerId);
      this.listen(event.pointerId, {
        pointermove: (e) => this.move(this.positionAtCentre(this.along(e) - offset)),
      });
    }

    // A page towards the pointer now, then, held, again until it gets there.
    pressGroove(event) {
      let target = this.positionAtCentre(this.along(event));
      const forward = target > this.value;
      const step = () => {
        if (forward ? this.value >= target : this.value <= target) return false;
        this.pageTowards(target);
        return true;
      };
      let timer = 0;
      const repeat = () => { if (this.press && step()) timer = setTimeout(repeat, REPEAT_INTERVAL); };
      this.element.setPointerCapture(event.pointerId);
      this.listen(event.pointerId, {
        pointermove: (e) => { target = this.positionAtCentre(this.along(e)); },
      }, () => clearTimeout(timer));
      if (step() && this.press) timer = setTimeout(repeat, REPEAT_DELAY);
    }

    // The press on the groove, once the finger lifts without having wandered.
    tap(event) {
      const x = event.clientX, y = event.clientY;
      const target = this.positionAtCentre(this.along(event));
      let wandered = false;
      this.listen(event.pointerId, {
        pointermove: (e) => { wandered = wandered || Math.hypot(e.clientX - x, e.clientY - y) > TAP_SLOP; },
        pointerup: () => {
          if (wandered || target === this.value) return;
          this.pageTowards(target);
        },
      });
    }

    // Listens to one pointer until it is lifted or cancelled, or the press is ended.
    listen(pointerId, handlers, cleanUp) {
      const element = this.element;
      const own = (handler) => (e) => { if (e.pointerId === pointerId) handler(e); };
      const listeners = Object.entries(handlers).map(([type, handler]) => [type, own(handler)]);
      const finish = own(() => this.endPress());
      for (const [type, listener] of listeners) element.addEventListener(type, listener);
      element.addEventListener('pointerup', finish);
      element.addEventListener('pointercancel', finish);
      this.press = {
        end: () => {
          for (const [type, listener] of listeners) element.removeEventListener(type, listener);
          element.removeEventListener('pointerup', finish);
          element.removeEventListener('pointercancel', finish);
          if (element.hasPointerCapture(pointerId)) element.releasePointerCapture(pointerId);
          if (cleanUp) cleanUp();
        },
      };
    }

    // Ends the press in progress, if any: nothing more moves until the next one.
    endPress() {
      const press = this.press;
      if (!press) return;
      this.press = null;
      press.end();
      this.gestures.ended();
    }
  }

  window.LampeSlider = Slider;
})();
