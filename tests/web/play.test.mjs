// Playing with the mouse: from the main menu through the loading scene and the room
// selection into the bedroom, a thing put away by a drag; and sound that starts at the
// first click, as browsers allow.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  mouseDrag, mouseTap, openBrowser, openGame, traceLines, waitForFirstFrame, waitForTrace,
} from './support.mjs';

const sparkles = async (page) => (await traceLines(page)).filter((line) => line.endsWith(' sound sound/sparkle.wav')).length;

describe('playing with the mouse', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('goes from the main menu into a room and puts the teddy away', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1');
    await waitForFirstFrame(page);
    await mouseTap(page, 333, 258);  // play
    await waitForTrace(page, /^scene LoadingScene$/);
    await waitForTrace(page, /^scene SelectionScene$/);
    await mouseTap(page, 867, 277);  // the next page of rooms
    await page.waitForTimeout(1200);
    await mouseTap(page, 480, 263);  // the bedroom
    await waitForTrace(page, /^scene BedRoomScene$/);
    const before = await sparkles(page);
    await mouseDrag(page, [337.61, 66.22], [532.31, 105.35], 8);  // the teddy into the toy box
    await waitForTrace(page, /^sound sound\/sparkle\.wav$/);
    await page.waitForFunction((count) => (window.Module.tidyTrace ?? [])
      .filter((line) => line.endsWith(' sound sound/sparkle.wav')).length > count, before);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('answers the exit dialogue\'s Yes with the main menu, the tab staying open', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1&scene=SelectionScene');
    await waitForFirstFrame(page);
    await page.keyboard.press('Escape');  // the back key
    await page.waitForTimeout(200);
    await mouseTap(page, 375, 268);  // Yes
    await waitForTrace(page, /^scene MainScene$/);
    assert.equal(page.isClosed(), false);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('starts the audio at the first click, not before', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1');
    await waitForFirstFrame(page);
    // Headless Chromium lets pages play without a gesture: the context is put where a
    // browser keeps it before the first gesture, suspended.
    await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'suspended');
    await mouseTap(page, 100, 600);  // anywhere on the menu
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
    // The music was started at once; it plays from the unlock on, and effects with it.
    assert.ok((await traceLines(page)).includes('0 music sound/bgmusic(Chillvolution).mp3 loop'));
    await mouseTap(page, 333, 258);
    await waitForTrace(page, /^sound sound\/btnclick\.wav$/);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
