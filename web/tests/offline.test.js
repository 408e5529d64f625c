// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Installable and offline: loaded once over HTTP, the page still computes
// with the network gone.
const { test, expect, serveSite } = require('./support');

test('loaded once, it works offline', async ({ browser }) => {
  const server = await serveSite();
  const url = server.url + '?lang=fr-FR';
  const context = await browser.newContext({ serviceWorkers: 'allow' });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    expect(manifest.icons.length).toBeGreaterThan(0);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    const result = await page.evaluate(() => window.lampe.run('angle 30\nprint\n'));
    expect(result.stdout).toContain('Edit7\t8,00000012715657\n');
  } finally {
    await context.close();
    server.close();
  }
});
