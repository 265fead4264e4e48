// Installable and offline: the manifest and its icons; a second visit with the network
// switched off plays into a room; a new build plays on the next visit and replaces the old
// cache whole (in Chromium and, where it is installed, Firefox ESR); a download that fails
// leaves no cache behind; and the server's compressed transfers and 304s.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { startServer } from '../../tools/web/serve.mjs';
import { gameDir, mouseTap, openBrowser, openGame, repo, waitForFirstFrame, waitForTrace } from './support.mjs';

// Polls `condition` (which may be asynchronous) in the page until it gives a truthy value.
// Playwright's waitForFunction takes a synchronous predicate only: a promise counts as
// true at once.
async function pollPage(page, condition, arg, what, timeout = 30_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(condition, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// The worker's copy once it controls the page, is activated (the other builds' caches are
// deleted by then) and no other worker installs: the one cache's name and files. Opening a
// cache by name makes it anew if it is gone, so it is opened only then. With `other`, waits
// for a copy of another name.
const waitForOfflineCopy = (page, other = null) => pollPage(page, async (previous) => {
  const registration = await navigator.serviceWorker.getRegistration();
  if (!navigator.serviceWorker.controller || registration?.active?.state !== 'activated' ||
    registration.installing || registration.waiting) return null;
  const names = await caches.keys();
  if (names.length !== 1 || names[0] === previous) return null;
  const keys = await (await caches.open(names[0])).keys();
  return { name: names[0], files: keys.map((request) => new URL(request.url).pathname.slice(1)).sort() };
}, other, 'the service worker\'s offline copy');

// The page's style sheet, and every file of its origin it has loaded.
const loadedFiles = (page) => page.evaluate(() => ({
  style: document.querySelector('link[rel=stylesheet]').getAttribute('href'),
  styled: document.styleSheets.length > 0 && document.styleSheets[0].cssRules.length > 0,
  files: performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((name) => name.startsWith(`${location.origin}/`)).map((name) => new URL(name).pathname.slice(1)),
}));
// The files of `loaded` that are not among `files`.
const strangers = (loaded, files) => loaded.files.filter((name) => !files.includes(name));

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

const servedFiles = (dir) => readdirSync(dir).filter((name) => !/\.(br|gz)$/.test(name) && name !== 'sw.js').sort();

// A copy of this tree's game, served, and a next build beside it: the same game with a
// changed style sheet. `deploy` puts the next build in the first one's place.
function twoBuilds() {
  const work = mkdtempSync(path.join(os.tmpdir(), 'tidy-builds-'));
  const pageDir = path.join(work, 'page');
  cpSync(path.join(repo, 'app/web/page'), pageDir, { recursive: true });
  appendFileSync(path.join(pageDir, 'page.css'), '\n/* the next build */\n');
  const next = path.join(work, 'next');
  // Packaged over a copy of this build, as a rebuild is: unchanged files keep their compressed copies.
  cpSync(gameDir, next, { recursive: true });
  execFileSync('node', [path.join(repo, 'tools/web/package-game.mjs'), next, path.join(path.dirname(gameDir), 'emscripten'),
    pageDir, path.join(repo, 'build/web-icons')]);
  const served = path.join(work, 'served');
  cpSync(gameDir, served, { recursive: true });
  return {
    served,
    nextFiles: servedFiles(next),
    deploy() {
      rmSync(served, { recursive: true });
      cpSync(next, served, { recursive: true });
    },
    remove: () => rmSync(work, { recursive: true, force: true }),
  };
}

// The page's console errors and uncaught exceptions, as they come (Playwright and Puppeteer alike).
function problemsOf(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  return problems;
}

const stopServer = (server) => new Promise((resolve) => {
  server.closeAllConnections();
  server.close(resolve);
});

describe('installable and offline', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('has a manifest with its icons, relative to any folder', async () => {
    const manifest = JSON.parse(readFileSync(path.join(gameDir, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.scope, './');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    const sizes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
    assert.deepEqual(sizes, ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
      const png = readFileSync(path.join(gameDir, icon.src));
      const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    const { page, context } = await openGame(session, '');
    const links = await page.evaluate(() => [...document.querySelectorAll('link[rel~=icon], link[rel=apple-touch-icon]')]
      .map((link) => `${link.rel} ${new URL(link.href).pathname}`));
    assert.deepEqual(links, ['icon /favicon.png', 'apple-touch-icon /apple-touch-icon.png']);
    await context.close();
  });

  it('plays into a room on a second visit with the network off', async () => {
    const { page, context, problems } = await openGame(session, '');
    await waitForFirstFrame(page);
    const copy = await waitForOfflineCopy(page);
    assert.deepEqual(copy.files, servedFiles(gameDir));
    await context.setOffline(true);
    await page.goto(`${session.url}?trace=1&scene=SelectionScene`);
    await waitForFirstFrame(page);
    await mouseTap(page, 480, 263);  // the middle room
    await waitForTrace(page, /^scene Garden$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('plays a new build on the first visit after it is deployed, its cache replacing the old one whole, and keeps '
    + 'none of a failed download', async () => {
    const builds = twoBuilds();
    const { server, url } = await startServer(builds.served);
    let context;
    try {
      context = await session.browser.newContext({ viewport: { width: 960, height: 640 } });
      const page = await context.newPage();
      const problems = problemsOf(page);
      const visit = async ({ offline }) => {
        await context.setOffline(offline);
        await page.reload();
        await waitForFirstFrame(page);
        await context.setOffline(false);
        return loadedFiles(page);
      };
      await page.goto(url);
      await waitForFirstFrame(page);
      const first = await waitForOfflineCopy(page);
      const firstStyle = (await loadedFiles(page)).style;

      // A broken next build: its new style sheet does not arrive. Its worker does not install,
      // and the first build's cache stays whole: offline, the first build plays.
      builds.deploy();
      const { served, nextFiles } = builds;
      const missing = readdirSync(served).filter((name) => /^page\..*\.css$/.test(name) && !first.files.includes(name));
      assert.equal(missing.length, 1, 'the next build has a style sheet of its own');
      const gone = readdirSync(served).filter((name) => name.startsWith(missing[0]));  // with its .br and .gz
      const kept = gone.map((name) => [name, readFileSync(path.join(served, name))]);
      gone.forEach((name) => rmSync(path.join(served, name)));
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        // The new worker's install fails, and it is dropped.
        while (registration.installing || registration.waiting) await new Promise((resolve) => setTimeout(resolve, 100));
      });
      assert.deepEqual(await page.evaluate(() => caches.keys()), [first.name], 'no cache of the broken build');
      const offlineAfterFailure = await visit({ offline: true });
      assert.equal(offlineAfterFailure.style, firstStyle);
      assert.ok(offlineAfterFailure.styled, 'the first build\'s style sheet from its cache');

      // The file arrives: the very next visit plays the new build, every file of it; its
      // worker's cache then replaces the old one, and the next offline visit plays from it.
      for (const [name, bytes] of kept) writeFileSync(path.join(served, name), bytes);
      const online = await visit({ offline: false });
      assert.equal(online.style, missing[0]);
      assert.ok(online.styled, 'the new style sheet applied');
      assert.deepEqual(strangers(online, nextFiles), [], 'only the new build\'s files');
      const second = await waitForOfflineCopy(page, first.name);
      assert.deepEqual(second.files, nextFiles);
      const offline = await visit({ offline: true });
      assert.equal(offline.style, missing[0]);
      assert.deepEqual(strangers(offline, nextFiles), [], 'only the new build\'s files');
      assert.deepEqual(problems, []);
    } finally {
      await context?.close();
      await stopServer(server);
      builds.remove();
    }
  });

  it('sends compressed files with validators, and 304 for what the browser has', async () => {
    const wasm = readdirSync(gameDir).find((name) => name.endsWith('.wasm'));
    const original = readFileSync(path.join(gameDir, wasm));
    for (const [accept, encoding, decode] of [['br', 'br', brotliDecompressSync], ['gzip', 'gzip', gunzipSync],
      ['identity', undefined, (bytes) => bytes]]) {
      const response = await fetch(`${session.url}${wasm}`, { headers: { 'Accept-Encoding': accept } });
      assert.equal(response.status, 200);
      assert.equal(response.headers.get('content-type'), 'application/wasm');
      assert.equal(response.headers.get('content-encoding') ?? undefined, encoding);
      assert.equal(response.headers.get('cache-control'), 'public, max-age=31536000, immutable');
      // Node's fetch decodes what it asked for itself; read the bytes as sent.
      const raw = Buffer.from(await response.arrayBuffer());
      assert.ok(raw.equals(original) || decode(raw).equals(original), accept);
    }
    const page = await fetch(session.url, { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(page.headers.get('cache-control'), 'no-cache');
    const again = await fetch(session.url, {
      headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': page.headers.get('etag') },
    });
    assert.equal(again.status, 304);

    // In the browser, without the worker: the big files come compressed, the page's
    // revalidation answers 304 (as the server saw it).
    const { server, url } = await startServer(gameDir);
    const seen = [];
    server.on('request', (request, response) => response.on('finish', () => {
      seen.push([request.url, response.statusCode, response.getHeader('content-encoding')]);
    }));
    const context = await session.browser.newContext({ viewport: { width: 960, height: 640 }, serviceWorkers: 'block' });
    const browserPage = await context.newPage();
    await browserPage.goto(url);
    await waitForFirstFrame(browserPage);
    const big = seen.filter(([name]) => /^\/(tidyhouse|pack-menu)\..*\.(wasm|data|js)$/.test(name));
    assert.equal(big.length, 3, JSON.stringify(seen));
    for (const [name, status, encoding] of big) assert.ok(status === 200 && ['br', 'gzip'].includes(encoding), `${name} ${status} ${encoding} in ${JSON.stringify(seen)}`);
    seen.length = 0;
    await browserPage.reload();
    await waitForFirstFrame(browserPage);
    assert.deepEqual(seen.find(([name]) => name === '/')?.slice(0, 2), ['/', 304], JSON.stringify(seen));
    assert.ok(!seen.some(([name]) => /^\/(tidyhouse|pack-menu)\./.test(name)),
      `immutable files asked again: ${JSON.stringify(seen)}`);
    await context.close();
    await new Promise((resolve) => server.close(resolve));
  });
});

describe('a new build in Firefox', { skip: !existsSync(firefox) && `no ${firefox}` }, () => {
  it('plays the new build on the next visit, then from its own cache with the server gone', async () => {
    const builds = twoBuilds();
    const { server, url } = await startServer(builds.served);
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true });
    try {
      const page = await browser.newPage();
      const problems = problemsOf(page);
      const firstFrame = () => pollPage(page, () => window.tidyFirstFrameAt !== undefined, null, 'the first frame', 60_000);
      await page.goto(url);
      await firstFrame();
      const first = await waitForOfflineCopy(page);

      builds.deploy();
      await page.reload();
      await firstFrame();
      const online = await loadedFiles(page);
      assert.ok(builds.nextFiles.includes(online.style) && !first.files.includes(online.style), online.style);
      assert.deepEqual(strangers(online, builds.nextFiles), [], 'only the new build\'s files');
      assert.deepEqual((await waitForOfflineCopy(page, first.name)).files, builds.nextFiles);
      // The browser's own update check may have installed the worker while the page still
      // fetched the pack's later bundles: they are all in before the server goes.
      await pollPage(page, () => window.tidyPackInAt !== undefined, null, 'the rest of the pack');

      await stopServer(server);
      await page.reload();
      await firstFrame();
      assert.equal((await loadedFiles(page)).style, online.style);
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
      await stopServer(server);
      builds.remove();
    }
  });
});
