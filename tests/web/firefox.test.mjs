// The game in Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi (no
// browser is downloaded): no console error, the menu drawn, the teddy put away by a
// drag, and the page's audio resumed by a click (without a sound device Firefox never
// starts the sound itself, so the resume call is what is checked).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import puppeteer from 'puppeteer-core';
import { startServer } from '../../tools/web/serve.mjs';
import { design, gameDir, pictureRect } from './support.mjs';

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

describe('the game in Firefox', { skip: !existsSync(firefox) && `no ${firefox}` }, () => {
  let browser;
  let server;
  let url;
  before(async () => {
    ({ server, url } = await startServer(gameDir));
    browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true });
  });
  after(async () => {
    await browser?.close();
    await new Promise((resolve) => server.close(resolve));
  });

  async function openPage(query) {
    const page = await browser.newPage();
    await page.setViewport(design);
    const problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    // Records each resume of an audio context (the game's is made by SDL).
    await page.evaluateOnNewDocument(() => {
      window.tidyAudioResumes = 0;
      const resume = AudioContext.prototype.resume;
      AudioContext.prototype.resume = function () {
        window.tidyAudioResumes += 1;
        return resume.call(this);
      };
    });
    await page.goto(`${url}${query}`);
    await page.waitForFunction(() => window.tidyFirstFrameAt !== undefined, { timeout: 60_000 });
    return { page, problems };
  }

  const at = (x, y) => {
    const picture = pictureRect(design.width, design.height);
    return { x: picture.x + x * picture.scale, y: picture.y + picture.height - y * picture.scale };
  };
  const frames = (page, count) => page.evaluate((n) => new Promise((resolve) => {
    const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : resolve());
    next(n);
  }), count);
  const trace = (page) => page.evaluate(() => window.Module.tidyTrace ?? []);

  it('draws the menu and resumes the sound at a click, with no console error', async () => {
    const { page, problems } = await openPage('?trace=1');
    await frames(page, 10);
    const colours = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const copy = new OffscreenCanvas(canvas.width, canvas.height);
      const context2d = copy.getContext('2d');
      context2d.drawImage(canvas, 0, 0);
      const { data } = context2d.getImageData(0, 0, copy.width, copy.height);
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    });
    assert.ok(colours > 50, `only ${colours} colours on the canvas`);
    const point = at(700, 500);  // the wall: no button
    await page.mouse.click(point.x, point.y);
    await page.waitForFunction(() => window.tidyAudioResumes > 0, { timeout: 10_000 });
    assert.ok((await trace(page)).includes('0 scene MainScene'));
    await frames(page, 10);
    assert.deepEqual(problems, []);
    await page.close();
  });

  it('puts the teddy away by a drag', async () => {
    const { page, problems } = await openPage('?trace=1&scene=BedRoomScene');
    const sparkles = async () => (await trace(page)).filter((line) => line.endsWith(' sound sound/sparkle.wav')).length;
    const before = await sparkles();
    const [from, to] = [at(337.61, 66.22), at(532.31, 105.35)];
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await frames(page, 1);
    for (let i = 1; i <= 8; ++i) {
      await page.mouse.move(from.x + ((to.x - from.x) * i) / 8, from.y + ((to.y - from.y) * i) / 8);
      await frames(page, 1);
    }
    await page.mouse.up();
    await page.waitForFunction(
      (count) => (window.Module.tidyTrace ?? []).filter((line) => line.endsWith(' sound sound/sparkle.wav')).length > count,
      { timeout: 10_000 }, before);
    assert.ok((await sparkles()) > before);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
