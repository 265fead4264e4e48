// Installable and offline: the manifest and its icons; a second visit with the network
// switched off plays into a room; a new build replaces the old cache whole; a download
// that fails leaves no cache behind; and the server's compressed transfers and 304s.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { startServer } from '../../tools/web/serve.mjs';
import { gameDir, mouseTap, openBrowser, openGame, repo, waitForFirstFrame, waitForTrace } from './support.mjs';

// Until the page's worker controls it and its build's cache is complete.
async function waitForOfflineCopy(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 0 &&
      navigator.serviceWorker.controller !== null;
  }, null, { timeout: 30_000, polling: 200 });
  return page.evaluate(async () => {
    const [name] = await caches.keys();
    const keys = await (await caches.open(name)).keys();
    return { name, files: keys.map((request) => new URL(request.url).pathname.slice(1)).sort() };
  });
}

const servedFiles = (dir) => readdirSync(dir).filter((name) => !/\.(br|gz)$/.test(name) && name !== 'sw.js').sort();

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

  // Open: the cache left after the new build's install is seen as the old build's one here
  // (the failed download's part holds); reported until the cause is found.
  it('replaces the cache whole with a new build, and keeps none of a failed download', {
    todo: 'after a reload the old build\'s cache is seen again',
  }, async () => {
    const work = mkdtempSync(path.join(os.tmpdir(), 'tidy-builds-'));
    let server;
    let context;
    try {
      // A second build: the same game with a changed style sheet.
      const pageDir = path.join(work, 'page');
      cpSync(path.join(repo, 'app/web/page'), pageDir, { recursive: true });
      appendFileSync(path.join(pageDir, 'page.css'), '\n/* the next build */\n');
      const nextBuild = path.join(work, 'next');
      const emscripten = path.join(path.dirname(gameDir), 'emscripten');
      execFileSync('node', [path.join(repo, 'tools/web/package-game.mjs'), nextBuild, emscripten, pageDir,
        path.join(repo, 'build/web-icons')]);
      const served = path.join(work, 'served');
      cpSync(gameDir, served, { recursive: true });
      let url;
      ({ server, url } = await startServer(served));
      context = await session.browser.newContext({ viewport: { width: 960, height: 640 } });
      const page = await context.newPage();
      await page.goto(url);
      await waitForFirstFrame(page);
      const first = await waitForOfflineCopy(page);

      // A broken next build: its new style sheet does not arrive. The worker does not install.
      rmSync(served, { recursive: true });
      cpSync(nextBuild, served, { recursive: true });
      const missing = readdirSync(served).filter((name) => /^page\..*\.css$/.test(name) && !first.files.includes(name));
      assert.equal(missing.length, 1, 'the next build has a style sheet of its own');
      const gone = readdirSync(served).filter((name) => name.startsWith(missing[0]));  // with its .br and .gz
      const kept = gone.map((name) => [name, readFileSync(path.join(served, name))]);
      gone.forEach((name) => rmSync(path.join(served, name)));
      await page.reload();
      await waitForFirstFrame(page);  // the old build, from its cache
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        // The new worker's install fails, and it is dropped.
        while (registration.installing || registration.waiting) await new Promise((resolve) => setTimeout(resolve, 100));
      });
      assert.deepEqual(await page.evaluate(() => caches.keys()), [first.name], 'no cache of the broken build');

      // The file arrives: the next visit picks the new build up, in a cache of its own.
      for (const [name, bytes] of kept) writeFileSync(path.join(served, name), bytes);
      await page.reload();
      await page.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
      }, first.name, { timeout: 30_000, polling: 200 });
      const second = await waitForOfflineCopy(page);
      assert.deepEqual(second.files, servedFiles(nextBuild));
      await page.reload();
      await waitForFirstFrame(page);
      const style = await page.evaluate(() => document.querySelector('link[rel=stylesheet]').getAttribute('href'));
      assert.ok(second.files.includes(style) && !first.files.includes(style), style);
    } finally {
      await context?.close();
      if (server) await new Promise((resolve) => server.close(resolve));
      rmSync(work, { recursive: true, force: true });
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
