// The picture on the screens children hold: proportions kept between the plum bars on
// five screen shapes, the bars taking no touch, the full-screen button in a bar or small
// in a corner, and the turn-the-device card over an upright page, the game paused behind
// it and going on where it was when the page is turned back.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { animationFrames, canvasPoint, openBrowser, openGame, pictureRect, traceLines, waitForFirstFrame } from './support.mjs';

const kBars = [0x6b, 0x4a, 0x5a];
const screens = [[1280, 800], [1024, 768], [768, 1024], [390, 844], [844, 390]];

// The rectangle of the screenshot that is not bar colour.
async function drawnRect(page) {
  const shot = await page.screenshot();
  return page.evaluate(async ([base64, bars]) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0);
    const { data } = context2d.getImageData(0, 0, image.width, image.height);
    const isBar = (x, y) => {
      const i = 4 * (y * image.width + x);
      return [0, 1, 2].every((c) => Math.abs(data[i + c] - bars[c]) <= 2);
    };
    let [left, right, top, bottom] = [image.width, -1, image.height, -1];
    for (let y = 0; y < image.height; y += 1)
      for (let x = 0; x < image.width; x += 1)
        if (!isBar(x, y)) {
          left = Math.min(left, x);
          right = Math.max(right, x);
          top = Math.min(top, y);
          bottom = Math.max(bottom, y);
        }
    return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  }, [shot.toString('base64'), kBars]);
}

// The main menu logs the end of every touch that reaches it, on the console.
const countMenuTouches = (page) => {
  const seen = { count: 0 };
  page.on('console', (message) => {
    if (message.text().includes('X: ')) seen.count += 1;
  });
  return seen;
};

describe('the picture on every screen shape', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  for (const [width, height] of screens) {
    it(`keeps its proportions at ${width} × ${height}, and the bars take no touch`, async () => {
      const { page, context, problems } = await openGame(session, '', { viewport: { width, height } });
      const touches = countMenuTouches(page);
      await waitForFirstFrame(page);
      // What the card covers on an upright screen is the same picture.
      await page.addStyleTag({ content: '#turn, #fullscreen { display: none !important; }' });
      await animationFrames(page, 3);
      const drawn = await drawnRect(page);
      const expected = pictureRect(width, height);
      assert.ok(Math.abs(drawn.width / drawn.height / 1.5 - 1) < 0.02, `drawn ${JSON.stringify(drawn)}`);
      assert.ok(Math.abs(drawn.width - expected.width) <= 2 && Math.abs(drawn.height - expected.height) <= 2,
        `drawn ${JSON.stringify(drawn)}, expected ${JSON.stringify(expected)}`);

      if (height > width) return;  // paused behind the card: no touch would reach it anyway
      const bar = expected.x >= 2 ? { x: expected.x / 2, y: height / 2 } : { x: width / 2, y: expected.y / 2 };
      if (expected.x >= 2 || expected.y >= 2) {
        await page.mouse.click(bar.x, bar.y);
        await animationFrames(page, 3);
        assert.equal(touches.count, 0, 'a click in a bar reached the menu');
      }
      const centre = canvasPoint(page, 480, 320);
      await page.mouse.click(centre.x, centre.y);
      await animationFrames(page, 3);
      assert.equal(touches.count, 1, 'a click on the picture reached the menu');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  it('puts the full-screen button in a bar when there is room, else small in a corner', async () => {
    const placements = {};
    for (const [width, height] of [[1280, 800], [1024, 768], [844, 390], [960, 640]]) {
      const { page, context } = await openGame(session, '', { viewport: { width, height } });
      await waitForFirstFrame(page);
      const box = await page.locator('#fullscreen').boundingBox();
      const inBar = await page.locator('#fullscreen').evaluate((button) => button.classList.contains('in-bar'));
      const picture = pictureRect(width, height);
      const overPicture = box.x + box.width > picture.x && box.x < picture.x + picture.width &&
        box.y + box.height > picture.y && box.y < picture.y + picture.height;
      placements[`${width}x${height}`] = { inBar, overPicture, size: Math.round(box.width) };
      await context.close();
    }
    assert.deepEqual(placements, {
      '1280x800': { inBar: true, overPicture: false, size: 32 },
      '1024x768': { inBar: true, overPicture: false, size: 34 },
      '844x390': { inBar: true, overPicture: false, size: 44 },
      '960x640': { inBar: false, overPicture: true, size: 32 },
    });
  });

  it('shows the turn card upright, pausing the game, and goes on where it was sideways', async () => {
    const { page, context, problems } = await openGame(session, '?trace=1&scene=BedRoomScene',
      { viewport: { width: 844, height: 390 } });
    await waitForFirstFrame(page);
    const card = page.getByRole('alertdialog', { name: 'Turn your tablet sideways to play' });
    assert.equal(await card.isVisible(), false);
    const frames = () => page.evaluate(() => window.Module._tidy_frame_count());

    await page.setViewportSize({ width: 390, height: 844 });
    await card.waitFor({ state: 'visible' });
    await animationFrames(page, 3);
    const paused = await frames();
    await animationFrames(page, 20);
    assert.equal(await frames(), paused, 'frames played behind the card');

    await page.setViewportSize({ width: 844, height: 390 });
    await card.waitFor({ state: 'hidden' });
    await page.waitForFunction((count) => window.Module._tidy_frame_count() > count + 10, paused);
    const scenes = (await traceLines(page)).filter((line) => / scene /.test(line));
    assert.deepEqual(scenes, ['0 scene BedRoomScene'], 'the same room, not a new one');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
