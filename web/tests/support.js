// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// What the browser tests share: the built site, served on 127.0.0.1 for the
// tests that need HTTP, and the desktop program to compare with.
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const playwright = require('@playwright/test');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build-web', 'site');
const desktop = process.env.LAMPE_BINARY || path.join(root, 'build', 'app', 'lampe');

// The desktop program's answer to a script, under a locale and in its
// language (LANGUAGE too, which would otherwise choose before the locale).
function runDesktop(script, locale) {
  const env = { ...process.env, LC_ALL: locale, LANG: locale, LANGUAGE: locale.split('_')[0] };
  const result = spawnSync(desktop, ['--script', '-'], { input: script, env, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (result.error) throw result.error;
  return { stdout: result.stdout, stderr: result.stderr, status: result.status };
}

// The site as a web host serves it (web/tools/serve.js): the one server the
// configuration starts for every test, or one of a test's own on a free port.
const { serve } = require('../tools/serve');
const PORT = Number(process.env.LAMPE_WEB_PORT || 8771);
const serveSite = () => serve(0, site);

function pageUrl(lang) {
  return 'http://127.0.0.1:' + PORT + '/index.html' + (lang ? '?lang=' + lang : '');
}

// The page ready, and its first frame laid out and painted.
async function openPage(page, lang) {
  await page.goto(pageUrl(lang));
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The screens the page is laid out for: a phone and a tablet worked by touch,
// and a desktop browser with a mouse.
const SCREENS = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 900, height: 700 } },
};

// A page of the site on one of SCREENS (or any context options).
async function openOn(browser, screen, options = {}) {
  const context = await browser.newContext({ ...(SCREENS[screen] || screen), locale: 'fr-FR', ...options });
  const page = await context.newPage();
  await openPage(page, 'fr-FR');
  return { context, page };
}

// A finger from one point to another in `steps` moves, held still there a
// moment (as a finger that stops; lifted at speed, it would fling), then lifted.
async function touchDrag(page, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [{ x: from.x, y: from.y }]);
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', [{ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }]);
  }
  await page.waitForTimeout(200);
  await touch('touchMove', [{ x: to.x, y: to.y }]);
  await touch('touchEnd', []);
  await cdp.detach();
}

// The fields as a script's print writes them, from the page.
function printFields(page) {
  return page.evaluate(() => window.lampe.run('print\n').stdout);
}

// Every test fails on an error its pages did not catch, in whatever context
// it opened them: a fault that only the console shows is still a fault.
const test = playwright.test.extend({
  uncaughtErrors: [async ({ browser }, use) => {
    const errors = [];
    const newContext = browser.newContext;
    browser.newContext = async function (...args) {
      const context = await newContext.apply(this, args);
      context.on('page', (page) => page.on('pageerror', (error) => errors.push(error.stack || String(error))));
      return context;
    };
    await use(errors);
    browser.newContext = newContext;
    playwright.expect(errors, 'errors the page did not catch').toEqual([]);
  }, { auto: true }],
});
const { expect } = playwright;

module.exports = { test, expect, root, site, desktop, runDesktop, PORT, serveSite, pageUrl, openPage, SCREENS, openOn,
                   touchDrag, printFields };
