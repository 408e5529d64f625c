// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's texts in its language (language.js chooses it). qsTranslate
// looks a French source text up in the tables generated from the desktop's
// translation files (translations.js), as Qt's translate does on the desktop;
// a text without a translation stays French.
(function () {
  'use strict';

  const TABLES = window.LAMPE_TRANSLATIONS;  // {de: {"context\u0004source": translation}}
  const SOURCE_LANGUAGE = window.lampeChooseLanguage.source;
  const languages = [SOURCE_LANGUAGE, ...Object.keys(TABLES).sort()];
  const { language, locale } = window.lampeChooseLanguage(languages);
  const table = TABLES[language] || {};

  window.qsTranslate = function (context, source) {
    const key = context + '\u0004' + source;
    return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : source;
  };
  // A translated pattern with %1 ... %9 replaced by the arguments, in one pass.
  window.lampeFill = (pattern, ...args) =>
    pattern.replace(/%([1-9])/g, (match, number) => (number <= args.length ? String(args[number - 1]) : match));
  // The language of the texts, and the locale whose decimal sign the fields use.
  window.LampeLanguage = { language, locale, languages };

  // The page's own texts: its language, its description and the manifest the
  // browser installs it from, and the elements that say a source text of a
  // context (data-context) in the HTML.
  document.documentElement.lang = language;
  if (language !== SOURCE_LANGUAGE) {
    document.querySelector('link[rel="manifest"]').href = 'manifest.' + language + '.webmanifest';
  }
  const description = document.querySelector('meta[name="description"]');
  description.content = window.qsTranslate('Manifest', description.content);
  for (const element of document.querySelectorAll('[data-context]')) {
    element.textContent = window.qsTranslate(element.dataset.context, element.textContent);
  }
})();
