// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// What the browser tests share: the built site, served on 127.0.0.1 for the
// tests that need HTTP, and the desktop program to compare with.
const { spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build-web', 'site');
const desktop = process.env.LAMPE_BINARY || path.join(root, 'build', 'app', 'lampe');

// The desktop program's answer to a script, under a locale.
function runDesktop(script, locale) {
  const result = spawnSync(desktop, ['--script', '-'], {
    input: script, env: { ...process.env, LC_ALL: locale, LANG: locale }, encoding: 'utf8', maxBuffer: 1 << 28,
  });
  if (result.error) throw result.error;
  return { stdout: result.stdout, stderr: result.stderr, status: result.status };
}

// A static server of the site on a free loopback port, for service-worker tests.
function serveSite() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
                  '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const file = path.join(site, url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname));
    if (!file.startsWith(site) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function pageUrl(lang) {
  return 'file://' + path.join(site, 'index.html') + (lang ? '?lang=' + lang : '');
}

async function openPage(page, lang) {
  await page.goto(pageUrl(lang));
  await page.waitForSelector('body[data-ready="true"]');
}

module.exports = { root, site, desktop, runDesktop, serveSite, pageUrl, openPage };
