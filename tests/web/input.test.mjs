// Playing without dragging in the browser: the address's ?input= chooses taps only or the
// keyboard pointer, and the teddy then goes into the toy box without a drag.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  animationFrames, canvasPoint, mouseTap, openBrowser, openGame, waitForFirstFrame, waitForTrace,
} from './support.mjs';

const teddy = [337.61, 66.22];
const toyBox = [532.31, 105.35];

describe('playing without dragging', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('with taps only, a press takes the teddy and a tap on the toy box carries it there', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1&scene=BedRoomScene&seed=3&input=taps');
    await waitForFirstFrame(page);
    const at = canvasPoint(page, ...teddy);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.waitForTimeout(700);
    await page.mouse.up();
    await animationFrames(page, 2);
    await mouseTap(page, ...toyBox);
    await waitForTrace(page, /^sound sound\/sparkle\.wav$/, 5000);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('with the keyboard pointer, Space held while the arrows move carries the teddy', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1&scene=BedRoomScene&seed=3&input=keys');
    await waitForFirstFrame(page);
    await page.locator('#canvas').focus();
    // From the middle (480, 320) to the teddy, 16 points a press, then on to the toy box.
    const press = async (key, times) => {
      for (let i = 0; i < times; ++i) {
        await page.keyboard.press(key);
        await animationFrames(page);
      }
    };
    await press('ArrowLeft', 9);
    await press('ArrowDown', 16);
    await page.keyboard.down('Space');
    await animationFrames(page);
    await press('ArrowRight', 12);
    await press('ArrowUp', 3);
    await page.keyboard.up('Space');
    await waitForTrace(page, /^sound sound\/sparkle\.wav$/, 5000);
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the keys do not scroll the page');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
