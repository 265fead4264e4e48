// The page: it loads without a console error, shows its progress while the pack
// downloads, and draws the main menu's first frame.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, traceLines, waitForFirstFrame } from './support.mjs';

describe('the page', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('loads without a console error and draws the main menu', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1');
    await waitForFirstFrame(page);
    assert.equal(await page.locator('#progress').isHidden(), true);
    const trace = await traceLines(page);
    assert.ok(trace.includes('0 scene MainScene'), trace.join('\n'));
    // The drawn menu is a picture, not one flat colour.
    const shot = await page.locator('#canvas').screenshot();
    const colours = await page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context2d = canvas.getContext('2d');
      context2d.drawImage(image, 0, 0);
      const { data } = context2d.getImageData(0, 0, image.width, image.height);
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    }, shot.toString('base64'));
    assert.ok(colours > 50, `only ${colours} colours on the canvas`);
    await page.waitForTimeout(500);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('shows the download progress of the pack on a slow line', async () => {
    const context = await session.browser.newContext({ viewport: { width: 960, height: 640 } });
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.tidyProgress = [];
      new MutationObserver(() => {
        const bar = document.getElementById('progress');
        if (bar) window.tidyProgress.push(Number(bar.getAttribute('aria-valuenow')));
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['aria-valuenow'] });
    });
    const cdp = await context.newCDPSession(page);
    // About 4 MB a second: the pack takes about a second.
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 20, downloadThroughput: 4_000_000, uploadThroughput: 1_000_000,
    });
    await page.goto(session.url);
    await waitForFirstFrame(page);
    const seen = await page.evaluate(() => window.tidyProgress);
    const between = seen.filter((percent) => percent > 0 && percent < 100);
    assert.ok(between.length >= 3, `progress values seen: ${seen.join(' ')}`);
    assert.deepEqual([...between].sort((a, b) => a - b), between, 'the bar only moves forward');
    assert.equal(await page.locator('#progress').isHidden(), true);
    await context.close();
  });

  it('shows no ads unless the address asks for the placeholders', async () => {
    // The bottom strip of the main menu's first frame, where a banner would be.
    const bottomStrip = async (query) => {
      const { page, context, problems } = await openGame(session, `?clock=stepped&seed=1${query}`);
      await page.waitForFunction(() => window.Module.calledRun);
      await page.evaluate(() => window.Module._tidy_step_frames(2));
      await page.addStyleTag({ content: '#fullscreen { display: none; }' });
      const shot = await page.screenshot({ clip: { x: 0, y: 560, width: 960, height: 80 } });
      assert.deepEqual(problems, []);
      await context.close();
      return shot;
    };
    const none = await bottomStrip('');
    assert.deepEqual(await bottomStrip('&ads=none'), none);
    assert.notDeepEqual(await bottomStrip('&ads=placeholder'), none);
  });

  it('goes full screen and back with its button, the canvas filling the screen', async () => {
    const { page, context, problems } = await openGame(session, '');
    await waitForFirstFrame(page);
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.clientWidth, canvas.clientHeight, window.innerWidth, window.innerHeight];
    });
    assert.deepEqual(size.slice(0, 2), size.slice(2));
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
