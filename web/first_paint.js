// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's HTML holds the form as its script builds it (written there when
// the site is built, web/tools/prerender.js): in French as designed, and as
// text beside it (read only where taken) each other language and the column.
// Before the first paint, the page takes the copy of its language and
// arrangement; the script then attaches to it.
(function () {
  'use strict';

  const script = document.currentScript;
  const copies = [...document.querySelectorAll('script[type="text/html"][data-lang]')];
  const own = document.documentElement.lang;
  const languages = [...new Set([own, ...copies.map((copy) => copy.dataset.lang)])];
  const { language, locale } = window.lampeChooseLanguage(languages);
  // The column's copy where its media match, else the designed one (the HTML's own in its language).
  const copy = copies.find((c) => c.dataset.lang === language && c.dataset.media && matchMedia(c.dataset.media).matches) ||
    (language === own ? null : copies.find((c) => c.dataset.lang === language && !c.dataset.media));
  if (copy) {
    const parts = document.createRange().createContextualFragment(copy.textContent);
    document.documentElement.lang = language;
    document.title = copy.dataset.title;
    document.body.className = copy.dataset.bodyClass;
    for (const id of ['menu-button', 'form']) document.getElementById(id).replaceWith(parts.getElementById(id));
    const summary = parts.getElementById('summary');
    if (summary) document.body.append(summary);
  }
  // Each copy's fields are written in its language's own decimal sign; the
  // page's locale may have another (de-CH).
  const written = (copy || script).dataset.separator;
  const separator = window.lampeSeparatorOf(locale);
  if (separator !== written) {
    for (const field of document.querySelectorAll('#form input[type="text"]')) {
      field.setAttribute('value', field.defaultValue.split(written).join(separator));
    }
  }

  // The script attaches to it (lampe.js); the focus starts where the script
  // would put it, at the first frame.
  window.lampePrerendered = true;
  requestAnimationFrame(() => {
    const first = document.getElementById(script.dataset.focus);
    if (first && document.activeElement === document.body && !matchMedia('(pointer: coarse)').matches) {
      first.focus({ preventScroll: true });
    }
  });
})();
