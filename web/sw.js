// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Keeps the page's files, so that a page loaded once works with the network
// gone: the cache answers first, and each answer from the network refreshes it.
// The luminaire's module is answered as application/wasm whatever the host
// said, so that the browser compiles it while it streams in.
const CACHE = 'lampe-v7';
// The luminaire's module too, which the page loads only when a file is opened:
// a file opened offline opens all the same.
const FILES = ['./', 'index.html', 'style.css', 'page.js', 'core-bytes.js', 'wine-tahoma.woff2', 'manifest.webmanifest',
               'icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'luminaire-core.js',
               'luminaire-core.wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const url = new URL(event.request.url);
    url.search = '';  // ?lang=... is the same page
    const cached = await cache.match(url.href);
    const fresh = fetch(event.request).then((response) => {
      if (response.ok) cache.put(url.href, response.clone());
      return response;
    }).catch(() => cached);
    const answer = await (cached || fresh);
    return url.pathname.endsWith('.wasm') ? asWasm(answer) : answer;
  }));
});

function asWasm(response) {
  if (!response || response.headers.get('Content-Type') === 'application/wasm') return response;
  const headers = new Headers(response.headers);
  headers.set('Content-Type', 'application/wasm');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}
