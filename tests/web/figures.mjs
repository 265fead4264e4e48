// The web game's goals, measured in headless Chromium on this machine and printed against
// each goal (a benchmark, not a test: speed is measured, never asserted):
//   - navigation to the first drawn frame, on an emulated link of 10 Mbit/s and 40 ms
//   - the bytes transferred before the first frame, on that link
//   - a second visit with the network off (the service worker's copy) to the first frame
//   - frames a second in every room, the game's own count over a few seconds, with the
//     main thread's script time a frame (the game's own work: when it is well under the
//     frame's 16.7 ms and the rate still falls short, the page's drawing holds it back)
// Each time is the median of several runs; first and second visits are interleaved.
//   node tests/web/figures.mjs [RUNS]
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { gameDir, openBrowser, waitForFirstFrame } from './support.mjs';

const runs = Number(process.argv[2] ?? 5);
const kLink = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const rooms = ['Garden', 'BedRoomScene', 'kitchenScene', 'washRoomScene', 'laundaryScene', 'HangingScene', 'TvLoungeScene'];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const verdict = (value, goal) => (value <= goal ? 'met' : 'NOT met');
const report = (what, value, shown, goal, goalShown) =>
  console.log(`${what}: ${shown} (goal ≤ ${goalShown}: ${verdict(value, goal)})`);

// Bytes on the wire up to the first frame: the page and every resource it had by then.
const bytesBeforeFirstFrame = (page) => page.evaluate(() => {
  const first = window.tidyFirstFrameAt;
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.filter((entry) => entry.responseEnd <= first).reduce((sum, entry) => sum + entry.transferSize, 0);
});

const session = await openBrowser();
const firstVisits = [];
const firstBytes = [];
const offlineVisits = [];
for (let i = 0; i < runs; ++i) {
  const context = await session.browser.newContext({ viewport: { width: 960, height: 640 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', kLink);
  await page.goto(session.url);
  await waitForFirstFrame(page);
  firstVisits.push(await page.evaluate(() => window.tidyFirstFrameAt));
  firstBytes.push(await bytesBeforeFirstFrame(page));
  // The worker keeps its copy after the first frame; then the network goes away.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
  await context.setOffline(true);
  await page.goto(session.url);
  await waitForFirstFrame(page);
  offlineVisits.push(await page.evaluate(() => window.tidyFirstFrameAt));
  await context.close();
}

const served = readdirSync(gameDir).filter((name) => !/\.(br|gz)$/.test(name));
const rawBytes = served.reduce((sum, name) => sum + statSync(path.join(gameDir, name)).size, 0);
console.log(`the served game: ${megabytes(rawBytes)} uncompressed in ${served.length} files`);
console.log(`on ${kLink.downloadThroughput * 8 / 1e6} Mbit/s with ${kLink.latency} ms, median of ${runs}:`);
report('navigation to the first frame', median(firstVisits), `${(median(firstVisits) / 1000).toFixed(2)} s`, 1500, '1.5 s');
report('bytes before the first frame', median(firstBytes), megabytes(median(firstBytes)), 1.2e6, '1.2 MB');
report('second visit offline to the first frame', median(offlineVisits),
  `${(median(offlineVisits) / 1000).toFixed(2)} s`, 500, '0.5 s');

// The rooms on the machine's own speed: frames the game played over three seconds.
const context = await session.browser.newContext({ viewport: { width: 960, height: 640 } });
for (const room of rooms) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  await page.goto(`${session.url}?scene=${room}`);
  await waitForFirstFrame(page);
  await page.waitForTimeout(500);
  const scriptSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((metric) => metric.name === 'ScriptDuration').value;
  const sample = async () => [...await page.evaluate(() => [performance.now(), window.Module._tidy_frame_count()]),
    await scriptSeconds()];
  const [t0, f0, s0] = await sample();
  await page.waitForTimeout(3000);
  const [t1, f1, s1] = await sample();
  const rate = (1000 * (f1 - f0)) / (t1 - t0);
  const scriptPerFrame = (1000 * (s1 - s0)) / Math.max(1, f1 - f0);
  console.log(`frames a second in ${room}: ${rate.toFixed(1)} (goal 60: ${rate >= 59 ? 'met' : 'NOT met'}), ` +
    `script ${scriptPerFrame.toFixed(1)} ms a frame`);
  await page.close();
}
await context.close();
await session.close();
