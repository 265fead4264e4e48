// The browser draws what the headless binary draws: one replay played by the headless
// binary (software renderer) and, on the page's stepped clock, by real mouse events in
// the browser (WebGL); the two pictures of its last frame agree within a small tolerance
// (edges and blending differ between the renderers). On failure both pictures and their
// difference stay in the artifact folder.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { artifactDir, canvasPoint, headlessBinary, openBrowser, openGame, waitForFirstFrame } from './support.mjs';

const scene = 'BedRoomScene';
const seed = 5;
const replay = [
  'frames 1',                            // the room is on the canvas before the first touch
  'drag 337.61 66.22 532.31 105.35 5',  // the teddy into the toy box
  'drag 800.70 136.11 269.92 176.24 5',  // the T-shirt into the laundry basket
  'down 459.85 249.92',                  // the light remote
  'up 459.85 249.92',
  'frames 45',
];

// A pixel differs when a channel is off by more than this from each pixel around its place
// in the other picture; at most kMaxDiffering of the pixels may.
const kChannelTolerance = 48;
const kMaxDiffering = 0.002;

// Plays the replay's lines in the page, each input event followed by exactly one frame.
async function playInBrowser(page, lines) {
  const step = (count) => page.evaluate((n) => window.Module._tidy_step_frames(n), count);
  const at = (x, y) => canvasPoint(page, Number(x), Number(y));
  for (const line of lines) {
    const [command, ...args] = line.split(/\s+/);
    if (command === 'frames') {
      await step(Number(args[0]));
    } else if (command === 'down' || command === 'up' || command === 'move') {
      const point = at(args[0], args[1]);
      await page.mouse.move(point.x, point.y);
      if (command !== 'move') await page.mouse[command]();
      await step(1);
    } else if (command === 'drag') {
      const [x1, y1, x2, y2, steps] = args.map(Number);
      await playInBrowser(page, [`down ${x1} ${y1}`]);
      for (let i = 1; i <= steps; ++i) {
        await playInBrowser(page, [`move ${x1 + ((x2 - x1) * i) / steps} ${y1 + ((y2 - y1) * i) / steps}`]);
      }
      await playInBrowser(page, [`up ${x2} ${y2}`]);
    } else {
      throw new Error(`the browser replay does not know "${line}"`);
    }
  }
}

// Pixel statistics of two PNGs of one size, and a picture of where they differ.
function compareInPage(page, first, second, tolerance) {
  return page.evaluate(async ([a, b, limit]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.width !== two.width || one.height !== two.height) return { sizes: [one.width, one.height, two.width, two.height] };
    const diff = new ImageData(one.width, one.height);
    let differing = 0;
    let total = 0;
    const { width, height } = one;
    const delta = (i, j) => Math.max(...[0, 1, 2].map((c) => Math.abs(one.data[i + c] - two.data[j + c])));
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = 4 * (y * width + x);
        total += delta(i, i);
        // An edge drawn a pixel aside still matches: the nearest of the 3 × 3 neighbours counts.
        let nearest = Infinity;
        for (let dy = -1; dy <= 1; ++dy) {
          for (let dx = -1; dx <= 1; ++dx) {
            const nx = x + dx;
            const ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < width && ny < height) nearest = Math.min(nearest, delta(i, 4 * (ny * width + nx)));
          }
        }
        const off = nearest > limit;
        if (off) ++differing;
        diff.data.set(off ? [255, 0, 0, 255] : [one.data[i] / 3, one.data[i + 1] / 3, one.data[i + 2] / 3, 255], i);
      }
    }
    const canvas = new OffscreenCanvas(one.width, one.height);
    canvas.getContext('2d').putImageData(diff, 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/png' });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    const count = one.width * one.height;
    return { fraction: differing / count, meanDelta: total / count, diff: btoa(binary) };
  }, [first.toString('base64'), second.toString('base64'), tolerance]);
}

describe('the browser draws as the headless binary does', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it(`matches the headless screenshot of a ${scene} replay`, async () => {
    mkdirSync(artifactDir, { recursive: true });
    const headlessShot = path.join(artifactDir, 'replay-headless.png');
    const replayFile = path.join(artifactDir, 'replay.replay');
    writeFileSync(replayFile, [...replay, `screenshot ${headlessShot}`, ''].join('\n'));
    execFileSync(headlessBinary, ['--headless', '--scene', scene, '--seed', String(seed), '--replay', replayFile], {
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy' },
    });

    const { page, context, problems } = await openGame(session, `?clock=stepped&scene=${scene}&seed=${seed}`);
    await page.waitForFunction(() => typeof window.Module._tidy_step_frames === 'function' && window.Module.calledRun);
    await playInBrowser(page, replay);
    await waitForFirstFrame(page);
    // The page's full-screen button is not the game's.
    await page.addStyleTag({ content: '#fullscreen { display: none; }' });
    const browserShot = await page.locator('#canvas').screenshot();
    const result = await compareInPage(page, readFileSync(headlessShot), browserShot, kChannelTolerance);
    const failed = result.sizes !== undefined || result.fraction > kMaxDiffering;
    if (failed) {
      writeFileSync(path.join(artifactDir, 'replay-browser.png'), browserShot);
      if (result.diff) writeFileSync(path.join(artifactDir, 'replay-difference.png'), Buffer.from(result.diff, 'base64'));
    }
    console.log(`differing pixels: ${(100 * (result.fraction ?? 1)).toFixed(3)} %, mean channel difference ${result.meanDelta?.toFixed(2)}`);
    assert.equal(result.sizes, undefined, `picture sizes differ: ${result.sizes}`);
    assert.ok(!failed, `${(100 * result.fraction).toFixed(2)} % of the pixels differ (see ${artifactDir})`);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
