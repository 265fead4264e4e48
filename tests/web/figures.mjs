// Figures of the web build on this machine (not a test: speed is measured, not asserted):
// the download (wasm, js and data, raw and gzip-compressed), the time from navigation to
// the first frame, and the frames a second headless Chromium plays while a room runs.
//   node tests/web/figures.mjs
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { animationFrames, gameDir, mouseDrag, openBrowser, openGame, waitForFirstFrame } from './support.mjs';

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let rawTotal = 0;
let gzipTotal = 0;
for (const name of ['tidyhouse.wasm', 'tidyhouse.js', 'tidyhouse.data']) {
  const bytes = readFileSync(path.join(gameDir, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  rawTotal += bytes.length;
  gzipTotal += gzipped;
  console.log(`${name}: ${kib(bytes.length)}, gzip ${kib(gzipped)}`);
}
console.log(`download: ${kib(rawTotal)}, gzip ${kib(gzipTotal)}`);

const session = await openBrowser();
const firstFrames = [];
for (let i = 0; i < 5; ++i) {
  const { page, context } = await openGame(session, '');
  await waitForFirstFrame(page);
  firstFrames.push(await page.evaluate(() => window.tidyFirstFrameAt));
  await context.close();
}
console.log(`navigation to first frame: median ${median(firstFrames).toFixed(0)} ms (${firstFrames.map((t) => t.toFixed(0)).join(', ')})`);

const { page, context } = await openGame(session, '?scene=BedRoomScene');
await waitForFirstFrame(page);
await animationFrames(page, 30);
const sample = () => page.evaluate(() => [performance.now(), window.Module._tidy_frame_count()]);
const [t0, f0] = await sample();
await page.waitForTimeout(3000);
const [t1, f1] = await sample();
await mouseDrag(page, [337.61, 66.22], [532.31, 105.35], 60);
const [t2, f2] = await sample();
console.log(`frames a second in the bedroom: ${((1000 * (f1 - f0)) / (t1 - t0)).toFixed(1)} idle, ${((1000 * (f2 - f1)) / (t2 - t1)).toFixed(1)} during a drag`);
await context.close();
await session.close();
