// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Which of lampe's languages the page speaks, and the decimal sign of its
// fields: the one ?lang= names, or else the first of the browser's languages
// that lampe has; else French, the program's own. Asked by the translations (i18n.js) and, before the first
// paint, by the form the page's HTML holds (first_paint.js).
(function () {
  'use strict';

  const SOURCE_LANGUAGE = 'fr';
  const SOURCE_LOCALE = 'fr-FR';
  const languageOf = (tag) => tag.split('-')[0].toLowerCase();
  // A tag as BCP 47 writes it: "de_CH" is "de-CH".
  const normal = (tag) => String(tag || '').trim().replace(/_/g, '-');

  // `languages`: the codes lampe has texts in, French among them. The tag
  // chooses both the texts and the decimal sign: ?lang= when lampe has its
  // language, else the browser's first that it has, else French.
  window.lampeChooseLanguage = (languages) => {
    const supported = (tag) => languages.includes(languageOf(tag));
    const asked = normal(new URLSearchParams(window.location.search).get('lang'));
    const wanted = [asked, ...(navigator.languages || []), navigator.language].map(normal);
    const chosen = wanted.find((tag) => tag !== '' && supported(tag));
    return { language: chosen ? languageOf(chosen) : SOURCE_LANGUAGE, locale: chosen || SOURCE_LOCALE };
  };
  window.lampeChooseLanguage.source = SOURCE_LANGUAGE;

  // The commonest tags' decimal signs, as Intl gives them (a test keeps them
  // so): a browser loads a language's number data on the first Intl call,
  // some twenty milliseconds of the page's start.
  const KNOWN_SEPARATORS = {
    fr: ',', 'fr-FR': ',', 'fr-BE': ',', 'fr-CA': ',', 'fr-CH': ',', 'fr-LU': ',',
    de: ',', 'de-DE': ',', 'de-AT': ',', 'de-BE': ',', 'de-LU': ',', 'de-CH': '.', 'de-LI': '.',
    en: '.', 'en-US': '.', 'en-GB': '.', 'en-IE': '.', 'en-CA': '.', 'en-AU': '.', 'en-NZ': '.', 'en-IN': '.',
  };

  // The decimal sign the fields use under a locale's tag.
  window.lampeSeparatorOf = (locale) => {
    if (Object.prototype.hasOwnProperty.call(KNOWN_SEPARATORS, locale)) return KNOWN_SEPARATORS[locale];
    let decimal = '.';
    try {
      // In Latin digits, which the fields are written in: a tag's numbering
      // extension (de-DE-u-nu-arab) keeps its language's own sign.
      const part = new Intl.NumberFormat(locale, { numberingSystem: 'latn' }).formatToParts(1.5)
        .find((p) => p.type === 'decimal');
      if (part) decimal = part.value;
    } catch (error) {
      decimal = '.';
    }
    // One printable ASCII character, as on the desktop; anything else, a point.
    const code = decimal.length === 1 ? decimal.charCodeAt(0) : 0;
    return code > 0x20 && code < 0x7f ? decimal : '.';
  };
  window.lampeSeparatorOf.known = KNOWN_SEPARATORS;
})();
