// The player's settings in the page's local storage: read at start-up, written back whole
// when something changes (here: a room finished).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mouseDrag, openBrowser, openGame, traceLines, waitForFirstFrame, waitForTrace } from './support.mjs';

const kKey = 'tidyhouse.settings';
// The clothes hanging's six cloths, from the basket to just below their pegs.
const kPegs = [[148.74, 387], [267, 373], [375.4, 362], [497.35, 355], [619.3, 354], [752.02, 351]];

describe('the settings in local storage', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(() => session.close());

  it('starts with the stored music off and stores a finished room beside it', async () => {
    const { page, context, problems } = await openGame(session, '', {});
    await page.evaluate((key) => localStorage.setItem(key, 'music = off\n'), kKey);
    await page.goto(`${session.url}?trace=1&scene=HangingScene`);
    await waitForFirstFrame(page);
    for (const peg of kPegs) await mouseDrag(page, [777, 140], peg, 5);
    await page.waitForFunction((key) => (localStorage.getItem(key) ?? '').includes('HangingScene'), kKey);
    const stored = await page.evaluate((key) => localStorage.getItem(key), kKey);
    assert.match(stored, /^music = off$/m);
    assert.match(stored, /^finished = HangingScene$/m);
    const trace = await traceLines(page);
    assert.equal(trace.filter((line) => / music /.test(line)).length, 0, trace.join('\n'));
    assert.deepEqual(problems, []);
    await context.close();
  });

  // The page's error channel is the console.
  it('reads a damaged entry as the defaults with one error line', async () => {
    const { page, context, problems } = await openGame(session, '', {});
    await page.evaluate((key) => localStorage.setItem(key, 'music = loud\n\u0001'), kKey);
    problems.length = 0;
    await page.goto(`${session.url}?trace=1`);
    await waitForTrace(page, /^music /);
    const errors = problems.filter((line) => /settings/.test(line));
    assert.equal(errors.length, 1, problems.join('\n'));
    await context.close();
  });
});
