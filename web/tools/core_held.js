// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page with its core held back, for the build's first paint and the
// tests: the core's script that the HTML runs comes empty, so that the
// page's script runs without it and loads it again, and that second load
// waits until release() is called (never, if it is not).
async function holdCore(page) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  let requests = 0;
  await page.route('**/core-bytes.js', async (route) => {
    if (++requests === 1) {
      await route.fulfill({ contentType: 'text/javascript', headers: { 'Cache-Control': 'no-store' }, body: '' });
      return;
    }
    await released;
    await route.continue();
  });
  return () => release();
}

module.exports = { holdCore };
