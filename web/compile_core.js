// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The core, fetched from the top of the page's HTML (data-core), compiles as
// it streams in, from the page's first moment, while the form is painted and
// the script arrives; lampe.js instantiates it. Null where it cannot: the
// script then loads the core itself.
(function () {
  'use strict';

  const core = document.currentScript.dataset.core;
  window.lampeCoreCompiled = typeof WebAssembly === 'object' && WebAssembly.compileStreaming &&
    window.location.protocol !== 'file:' ? WebAssembly.compileStreaming(fetch(core)).catch(() => null) : null;
})();
