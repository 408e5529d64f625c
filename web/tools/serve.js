// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The built site served on the loopback as a web host serves it: each file
// with its type, and its precompressed copy (.br, then .gz) to a browser that
// accepts one. Used by the browser tests, the screenshots and the benchmark.
//   node web/tools/serve.js [PORT]     serves build-web/site/ until killed
const fs = require('fs');
const http = require('http');
const path = require('path');

const SITE = path.resolve(__dirname, '..', '..', 'build-web', 'site');
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.wasm': 'application/wasm', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function createServer(site = SITE) {
  return http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const file = path.join(site, url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    const accepted = String(request.headers['accept-encoding'] || '').split(/\s*,\s*/).map((e) => e.split(';')[0]);
    let body = file;
    for (const [encoding, suffix] of ENCODINGS) {
      if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        headers['Content-Encoding'] = encoding;
        body = file + suffix;
        break;
      }
    }
    headers['Content-Length'] = fs.statSync(body).size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(body).pipe(response);
  });
}

// Listens on `port` (0: a free one); resolves to the server, its address in `url`.
function serve(port = 0, site = SITE) {
  const server = createServer(site);
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
    server.url = 'http://127.0.0.1:' + server.address().port + '/';
    resolve(server);
  }));
}

if (require.main === module) {
  serve(Number(process.argv[2] || 0)).then((server) => console.log('serving ' + server.url));
}

module.exports = { serve, SITE };
