// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's language: the one ?lang= names, or else the first of the
// browser's languages, that lampe has; else French, the program's own. qsTranslate
// looks a French source text up in the tables generated from the desktop's
// translation files (translations.js), as Qt's translate does on the desktop;
// a text without a translation stays French.
(function () {
  'use strict';

  const SOURCE_LANGUAGE = 'fr';
  const SOURCE_LOCALE = 'fr-FR';
  const TABLES = window.LAMPE_TRANSLATIONS;  // {de: {"context\u0004source": translation}}
  const languageOf = (tag) => tag.split('-')[0].toLowerCase();
  const supported = (tag) => languageOf(tag) === SOURCE_LANGUAGE ||
    Object.prototype.hasOwnProperty.call(TABLES, languageOf(tag));
  // A tag as BCP 47 writes it: "de_CH" is "de-CH".
  const normal = (tag) => String(tag || '').trim().replace(/_/g, '-');
  // The tag that chooses both the texts and the decimal sign: ?lang= when
  // lampe has its language, else the browser's first that it has, else French.
  const asked = normal(new URLSearchParams(window.location.search).get('lang'));
  const wanted = [asked, ...(navigator.languages || []), navigator.language].map(normal);
  const chosen = wanted.find((tag) => tag !== '' && supported(tag));
  const language = chosen ? languageOf(chosen) : SOURCE_LANGUAGE;
  const locale = chosen || SOURCE_LOCALE;
  const table = TABLES[language] || {};

  window.qsTranslate = function (context, source) {
    const key = context + '\u0004' + source;
    return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : source;
  };
  // A translated pattern with %1 ... %9 replaced by the arguments, in one pass.
  window.lampeFill = (pattern, ...args) =>
    pattern.replace(/%([1-9])/g, (match, number) => (number <= args.length ? String(args[number - 1]) : match));
  // The language of the texts, and the locale whose decimal sign the fields use.
  window.LampeLanguage = { language, locale, languages: [SOURCE_LANGUAGE, ...Object.keys(TABLES).sort()] };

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
