// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form is painted from the page's HTML before its script has arrived:
// what the user does to it meanwhile is kept here, each action with the
// inputs as they were when it was done, for the script to make again in
// order (lampe.js). The keys the form would take are kept from the browser
// (an arrow on a slider would scroll the page, F1 open the browser's help).
(function () {
  'use strict';

  const SLIDER_KEYS = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
  const actions = [];

  // The form's texts and boxes, by id.
  function inputs() {
    const values = {};
    for (const input of document.querySelectorAll('#form input')) {
      values[input.id] = input.type === 'checkbox' ? input.checked : input.value;
    }
    return values;
  }
  function putBack(values) {
    for (const [id, value] of Object.entries(values)) {
      const input = document.getElementById(id);
      if (!input) continue;
      if (typeof value === 'boolean') input.checked = value;
      else input.value = value;
    }
  }

  // The target the script will give the action to, or null for one it ignores.
  function targetOf(event) {
    const element = event.target instanceof Element ? event.target : null;
    if (event.type === 'keydown') {
      const command = event.key === 'F1' || (event.ctrlKey && event.shiftKey && event.code === 'KeyC');
      const slider = element && element.matches('#form .slider') && SLIDER_KEYS.includes(event.key);
      const enter = element && element.matches('#form input[type="text"]') && event.key === 'Enter' && !event.repeat;
      if (!command && !slider && !enter) return null;
      event.preventDefault();
      return element && element.id ? element.id : '';
    }
    if (event.type === 'change') return element && element.matches('#form input[type="checkbox"]') ? element.id : null;
    const button = element && element.closest('button[id]');  // a click
    return button ? button.id : null;
  }

  function keep(event) {
    const target = targetOf(event);
    if (target === null) return;
    actions.push({ type: event.type, target, key: event.key, code: event.code, ctrl: event.ctrlKey,
                   shift: event.shiftKey, inputs: inputs() });
  }
  const TYPES = ['keydown', 'change', 'click'];
  for (const type of TYPES) document.addEventListener(type, keep, true);

  window.lampeEarlyInput = {
    inputs,
    putBack,
    // The actions kept, in order; nothing is kept after.
    stop() {
      for (const type of TYPES) document.removeEventListener(type, keep, true);
      return actions.splice(0);
    },
  };
})();
