// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Headless Debian Chromium (or CHROMIUM=path); Playwright downloads no browser.
// The site is served on 127.0.0.1:LAMPE_WEB_PORT (8771) by web/tools/serve.js;
// service workers are blocked but in the tests that ask for them, so that
// every test sees the network as the page loads it the first time.
const { defineConfig } = require('@playwright/test');
const port = Number(process.env.LAMPE_WEB_PORT || 8771);

module.exports = defineConfig({
  testDir: 'tests',
  timeout: 120000,
  workers: 2,
  reporter: [['list']],
  webServer: {
    command: 'node tools/serve.js ' + port,
    url: 'http://127.0.0.1:' + port + '/index.html',
    reuseExistingServer: false,
  },
  use: {
    headless: true,
    serviceWorkers: 'block',
    viewport: { width: 900, height: 700 },
    launchOptions: {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    },
  },
});
