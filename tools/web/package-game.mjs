// Puts the web game together from Emscripten's output, the page's sources and the icons:
//   node tools/web/package-game.mjs GAME_DIR EMSCRIPTEN_DIR PAGE_DIR ICON_DIR
// GAME_DIR is emptied, then receives:
//   index.html, sw.js                 the page and its service worker (never renamed: a
//                                     server revalidates them on every visit)
//   NAME.HASH.EXT                     the script, WebAssembly, pack and the page's own
//                                     script and style, named by their content (immutable)
//   manifest.webmanifest, icons       the web app manifest and its pictures
//   FILE.br, FILE.gz                  beside every file that compresses (brotli, gzip),
//                                     for a server to send when the browser accepts them
import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [gameDir, emscriptenDir, pageDir, iconDir] = process.argv.slice(2);
if (!iconDir) {
  console.error('usage: node tools/web/package-game.mjs GAME_DIR EMSCRIPTEN_DIR PAGE_DIR ICON_DIR');
  process.exit(2);
}

// Named by content: [logical name, folder it comes from].
const hashedFiles = [
  ['tidyhouse.js', emscriptenDir],
  ['tidyhouse.wasm', emscriptenDir],
  ['tidyhouse.data', emscriptenDir],
  ['page.js', pageDir],
  ['page.css', pageDir],
];
const plainFiles = [
  ['manifest.webmanifest', pageDir],
  ['icon-192.png', iconDir],
  ['icon-512.png', iconDir],
  ['icon-maskable-512.png', iconDir],
  ['apple-touch-icon.png', iconDir],
  ['favicon.png', iconDir],
];
// Pictures are compressed already; anything else of this size is worth compressing.
const kCompressAbove = 1024;
const kIncompressible = new Set(['.png']);

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

async function writeWithCompressed(name, bytes) {
  const file = path.join(gameDir, name);
  await fs.writeFile(file, bytes);
  if (bytes.length <= kCompressAbove || kIncompressible.has(path.extname(name))) return;
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gzip = gzipSync(bytes, { level: 9 });
  if (brotli.length < bytes.length) await fs.writeFile(`${file}.br`, brotli);
  if (gzip.length < bytes.length) await fs.writeFile(`${file}.gz`, gzip);
}

await fs.rm(gameDir, { recursive: true, force: true });
await fs.mkdir(gameDir, { recursive: true });

const files = {};  // logical name -> served name
const sizes = {};  // logical name -> bytes
const cached = [];  // what the service worker keeps: { name, sha256, hashed }
for (const [name, dir] of hashedFiles) {
  const bytes = await fs.readFile(path.join(dir, name));
  const hash = sha256(bytes);
  const extension = path.extname(name);
  const served = `${path.basename(name, extension)}.${hash.slice(0, 12)}${extension}`;
  files[name] = served;
  sizes[name] = bytes.length;
  cached.push({ name: served, sha256: hash, hashed: true });
  await writeWithCompressed(served, bytes);
}
for (const [name, dir] of plainFiles) {
  const bytes = await fs.readFile(path.join(dir, name));
  cached.push({ name, sha256: sha256(bytes), hashed: false });
  await writeWithCompressed(name, bytes);
}

const fill = (template, values) => template.replace(/@([a-z.]+)@/g, (whole, key) => values[key] ?? whole);
const pageTemplate = await fs.readFile(path.join(pageDir, 'index.html'), 'utf8');
const page = Buffer.from(fill(pageTemplate, {
  'page.css': files['page.css'],
  'page.js': files['page.js'],
  build: JSON.stringify({ files, sizes }),
}));
cached.push({ name: 'index.html', sha256: sha256(page), hashed: false });
await writeWithCompressed('index.html', page);

// The build's hash: of every file the worker keeps, so any change makes a new cache.
const buildHash = sha256(cached.map((file) => `${file.name} ${file.sha256}`).join('\n')).slice(0, 16);
const worker = fill(await fs.readFile(path.join(pageDir, 'sw.js'), 'utf8'), {
  cache: `tidyhouse-${buildHash}`,
  files: JSON.stringify(cached, null, 2),
});
await writeWithCompressed('sw.js', Buffer.from(worker));
console.log(`web game: build ${buildHash} in ${gameDir}`);
