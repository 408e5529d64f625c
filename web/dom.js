// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// What the page's sections build their elements and downloads with.
(function () {
  'use strict';

  // An element with attributes and, when given, its text (never HTML).
  function element(tag, attributes, text) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) made.setAttribute(name, value);
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A labelled field for a number, taken by Return (or a phone's Go), as
  // `take` takes its text: {row, label, input}.
  function numberField(id, take) {
    const row = element('div', { class: 'plane-wanted' });
    const label = element('label', { for: id });
    const input = element('input', { id, type: 'text', inputmode: 'decimal', enterkeyhint: 'go',
                                     autocomplete: 'off', spellcheck: 'false' });
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.repeat) return;
      event.preventDefault();
      take(input.value);
    });
    row.append(label, input);
    return { row, label, input };
  }

  // The blob saved as a file of that name, as a link's download.
  function download(blob, name) {
    const link = element('a', { href: URL.createObjectURL(blob), download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  window.LampeDom = { element, numberField, download };
})();
