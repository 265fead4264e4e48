// The asset pack in bundles: the main menu's first frame comes before any room's files are
// fetched, and a room opened before its bundle is in waits behind the loading bar, then opens.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mouseTap, openBrowser, openGame, traceLines, waitForFirstFrame, waitForTrace } from './support.mjs';

describe('the pack in bundles', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('draws the menu before the rooms\' files, and opens a room once its bundle is in', async () => {
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    const { page, context, problems } = await openGame(session, '?trace=1');
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.route('**/pack-bedroom.*', async (route) => {
      await held;
      await route.continue();
    });
    await page.reload();
    await waitForFirstFrame(page);
    // Only the menu's bundle was asked for before the first frame.
    const early = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((entry) => entry.startTime < window.tidyFirstFrameAt)
      .map((entry) => new URL(entry.name).pathname.split('.')[0].slice(1))
      .filter((name) => name.startsWith('pack-')));
    assert.deepEqual(early, ['pack-menu']);

    await mouseTap(page, 333, 258);  // play
    await waitForTrace(page, /^scene SelectionScene$/);
    await mouseTap(page, 867, 277);  // the next page of rooms
    await page.waitForTimeout(1200);
    await mouseTap(page, 480, 263);  // the bedroom, whose bundle is held back
    for (let tries = 0; !logged.includes('waiting for the files of Bed room'); ++tries) {
      assert.ok(tries < 100, `no wait for the bedroom's files: ${logged.slice(-8).join(' / ')} ${(await traceLines(page)).slice(-5).join(' / ')}`);
      await page.waitForTimeout(100);
    }
    await page.waitForTimeout(1000);
    assert.ok(!(await traceLines(page)).some((line) => line.endsWith(' scene BedRoomScene')), 'opened without its files');

    release();
    await waitForTrace(page, /^scene BedRoomScene$/);
    await page.waitForFunction(() => window.tidyPackInAt !== undefined);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
