// Every browser test file in one process, so that they share one Chromium (support.mjs):
//   node --test tests/web/all-files.mjs
import { readdirSync } from 'node:fs';

const here = new URL('.', import.meta.url);
for (const file of readdirSync(here).filter((name) => name.endsWith('.test.mjs')).sort()) {
  await import(new URL(file, here));
}
