// What the browser tests share: the system's Chromium driven by playwright-core, a server
// on 127.0.0.1 for the built page, the page's console and trace, and design points
// turned into canvas pixels.
import { chromium } from 'playwright-core';
import { startServer } from '../../tools/web/serve.mjs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const gameDir = process.env.TIDY_WEB_GAME ?? path.join(repo, 'build-web/build/game');
export const headlessBinary = process.env.TIDY_BINARY ?? path.join(repo, 'build/tidyhouse');
export const artifactDir = process.env.TIDY_WEB_ARTIFACTS ?? path.join(repo, 'build-web/test-artifacts');
export const design = { width: 960, height: 640 };

// Debian's Chromium, drawing WebGL in software.
const chromiumArgs = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

// One Chromium serves the test files of a process one after another (every test opens
// contexts of its own): it closes a moment after the last session does, unless the next
// file's session takes it over first, so a run of all files launches it once.
const kBrowserLinger = 1000;
let browserLaunch = null;
let sessions = 0;
let closeTimer = null;

async function sharedChromium() {
  clearTimeout(closeTimer);
  if (browserLaunch && !(await browserLaunch).isConnected()) browserLaunch = null;
  browserLaunch ??= chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: chromiumArgs });
  return browserLaunch;
}

function releaseChromium() {
  sessions -= 1;
  if (sessions > 0) return;
  const launch = browserLaunch;
  closeTimer = setTimeout(() => {
    browserLaunch = null;
    launch.then((browser) => browser.close());
  }, kBrowserLinger);
}

// A browser and a server for one test file.
export async function openBrowser() {
  const { server, url } = await startServer(gameDir);
  const browser = await sharedChromium();
  sessions += 1;
  return {
    browser,
    url,
    async close() {
      await new Promise((resolve) => server.close(resolve));
      releaseChromium();
    },
  };
}

// A page of the game at `query`, its console errors and uncaught exceptions collected.
export async function openGame(session, query = '', contextOptions = {}) {
  const context = await session.browser.newContext({ viewport: design, ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.goto(`${session.url}${query}`);
  return { page, context, problems };
}

export const waitForFirstFrame = (page) =>
  page.waitForFunction(() => window.tidyFirstFrameAt !== undefined, null, { timeout: 60_000 });

export const traceLines = (page) => page.evaluate(() => window.Module.tidyTrace ?? []);

// Waits for a trace line whose text after the frame number matches `pattern`.
export async function waitForTrace(page, pattern, timeout = 20_000) {
  await page.waitForFunction(
    (source) => (window.Module.tidyTrace ?? []).some((line) => new RegExp(source).test(line.replace(/^\d+ /, ''))),
    pattern.source,
    { timeout },
  );
}

// Where the game's picture is in a canvas of `width` × `height` pixels: letterboxed, the
// largest 3:2 rectangle that fits, centred.
export function pictureRect(width, height) {
  const scale = Math.min(width / design.width, height / design.height);
  const w = design.width * scale;
  const h = design.height * scale;
  return { x: (width - w) / 2, y: (height - h) / 2, width: w, height: h, scale };
}

// The canvas pixel of a design point (y up from the bottom left), for a canvas that fills
// the viewport and letterboxes the picture.
export function canvasPoint(page, x, y) {
  const { width, height } = page.viewportSize();
  const picture = pictureRect(width, height);
  return { x: picture.x + x * picture.scale, y: picture.y + picture.height - y * picture.scale };
}

// Waits for the browser's next animation frames (the game's frames under its own clock).
export const animationFrames = (page, count = 1) =>
  page.evaluate(
    (n) => new Promise((resolve) => {
      const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : resolve());
      next(n);
    }),
    count,
  );

// A mouse drag between design points in `steps` moves, a browser frame after each event.
export async function mouseDrag(page, from, to, steps = 10) {
  const start = canvasPoint(page, ...from);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await animationFrames(page);
  for (let i = 1; i <= steps; ++i) {
    const point = canvasPoint(page, from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
    await page.mouse.move(point.x, point.y);
    await animationFrames(page);
  }
  await page.mouse.up();
  await animationFrames(page, 2);
}

export async function mouseTap(page, x, y) {
  const point = canvasPoint(page, x, y);
  await page.mouse.click(point.x, point.y);
  await animationFrames(page, 2);
}
