// Playing by touch as on a tablet: a finger's drag puts a thing away, also while a second
// finger rests on the screen; leaving the tab pauses the game and coming back resumes it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, canvasPoint, openBrowser, openGame, traceLines, waitForFirstFrame } from './support.mjs';

const sparkleCount = async (page) => (await traceLines(page)).filter((line) => line.endsWith(' sound sound/sparkle.wav')).length;

// Touch events through the browser's own input (as a touch screen sends them), each
// point a design point with its finger's id.
async function touch(cdp, page, type, fingers) {
  const touchPoints = fingers.map(({ id, at }) => ({ id, ...canvasPoint(page, ...at) }));
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  await animationFrames(page);
}

async function fingerDrag(cdp, page, from, to, { restingFinger } = {}) {
  const resting = restingFinger ? [{ id: 2, at: restingFinger }] : [];
  await touch(cdp, page, 'touchStart', [{ id: 1, at: from }]);
  if (restingFinger) await touch(cdp, page, 'touchStart', [{ id: 1, at: from }, ...resting]);
  const steps = 8;
  let at = from;
  for (let i = 1; i <= steps; ++i) {
    at = [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps];
    await touch(cdp, page, 'touchMove', [{ id: 1, at }, ...resting]);
  }
  // The resting finger lifts first, then the dragging one.
  if (restingFinger) await touch(cdp, page, 'touchEnd', [{ id: 1, at }]);
  await touch(cdp, page, 'touchEnd', []);
  await animationFrames(page, 2);
}

describe('playing by touch', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  const cases = [
    { name: 'one finger drags the teddy into the toy box', restingFinger: undefined },
    { name: 'a second finger resting on the floor does not break the drag', restingFinger: [880, 560] },
  ];
  for (const { name, restingFinger } of cases) {
    it(name, async () => {
      const { page, context, problems } = await openGame(session, '?trace=1&scene=BedRoomScene&seed=3', {
        hasTouch: true, isMobile: true,
      });
      await waitForFirstFrame(page);
      const cdp = await context.newCDPSession(page);
      const before = await sparkleCount(page);
      await fingerDrag(cdp, page, [337.61, 66.22], [532.31, 105.35], { restingFinger });
      await page.waitForFunction((count) => (window.Module.tidyTrace ?? [])
        .filter((line) => line.endsWith(' sound sound/sparkle.wav')).length > count, before, { timeout: 5000 });
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  it('starts the suspended audio at the first tap', async () => {
    const { page, context, problems } = await openGame(session, '', { hasTouch: true, isMobile: true });
    await waitForFirstFrame(page);
    await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    const cdp = await context.newCDPSession(page);
    await touch(cdp, page, 'touchStart', [{ id: 1, at: [100, 600] }]);
    await touch(cdp, page, 'touchEnd', []);
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('pauses while the tab is hidden and plays on when it is shown again', async () => {
    const { page, context, problems } = await openGame(session, '?scene=BedRoomScene');
    await waitForFirstFrame(page);
    const frames = () => page.evaluate(() => window.Module._tidy_frame_count());
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await animationFrames(page, 3);
    const hiddenAt = await frames();
    await animationFrames(page, 20);
    assert.equal(await frames(), hiddenAt);
    await setHidden(false);
    await animationFrames(page, 20);
    assert.ok((await frames()) > hiddenAt + 5);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
