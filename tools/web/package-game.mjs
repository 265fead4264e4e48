// Puts the web game together from Emscripten's output, the page's sources, the icons and
// the native build's asset pack:
//   node tools/web/package-game.mjs GAME_DIR EMSCRIPTEN_DIR PAGE_DIR ICON_DIR [PACK_DIR]
// PACK_DIR is the native build's pack, build/assets of this tree unless given.
// GAME_DIR is emptied (compressed files of its earlier contents are kept where a file is
// unchanged), then receives:
//   index.html, sw.js                 the page and its service worker (never renamed: a
//                                     server revalidates them on every visit)
//   NAME.HASH.EXT                     the script, WebAssembly, the pack's bundles and the
//                                     page's own script and style, named by their content
//                                     (immutable)
//   manifest.webmanifest, icons       the web app manifest and its pictures
//   FILE.br, FILE.gz                  beside every file that compresses (brotli, gzip),
//                                     for a server to send when the browser accepts them
import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, brotliDecompressSync, constants, gunzipSync, gzipSync } from 'node:zlib';

const [gameDir, emscriptenDir, pageDir, iconDir,
  packDir = fileURLToPath(new URL('../../build/assets', import.meta.url))] = process.argv.slice(2);
if (!iconDir) {
  console.error('usage: node tools/web/package-game.mjs GAME_DIR EMSCRIPTEN_DIR PAGE_DIR ICON_DIR [PACK_DIR]');
  process.exit(2);
}

// The asset pack in bundles, by the folders and files of the pack each holds (a file goes to
// the first bundle that names it or a folder of it). The first is in place before the game
// starts: what the main menu draws and plays, with the loading bar that shows while anything
// else is on its way. The page fetches the others after the first frame, in this order: the
// rest of the front end, what the rooms share, then the rooms in the selection's order.
const kBundles = [
  ['pack-menu', ['manifest.txt', 'Main menu', 'fonts', 'ParticalSystem', 'LoadingScene/bar', 'sound/btnclick.wav',
    'sound/sparkle.wav']],
  ['pack-front', ['LoadingScene', 'Selection scene', 'sound/bgmusic(Chillvolution).mp3']],
  ['pack-shared', ['Home', 'Garden/next-button1.png', 'sound']],
  ['pack-garden', ['Garden']],
  ['pack-bedroom', ['Bed room']],
  ['pack-kitchen', ['Kitchen']],
  ['pack-washroom', ['bath room', 'sprayWhite.plist']],
  ['pack-laundry', ['Lanudry sceen', 'hanging sceen']],
  ['pack-tvlounge', ['T.v room']],
];

// Named by content: [logical name, folder it comes from].
const hashedFiles = [
  ['tidyhouse.js', emscriptenDir],
  ['tidyhouse.wasm', emscriptenDir],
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

// What GAME_DIR held before: a file that comes out the same keeps its compressed copies
// from there (checked by decompressing them), as brotli at its best is most of the
// packaging's time and most files do not change from one build to the next.
const previousDir = `${gameDir}.previous`;

async function previousCompressed(name, bytes) {
  const read = (file) => fs.readFile(path.join(previousDir, file)).catch(() => null);
  const before = await read(name);
  if (!before?.equals(bytes)) return null;
  const [brotli, gzip] = await Promise.all([read(`${name}.br`), read(`${name}.gz`)]);
  const holds = (compressed, decompress) => {
    try {
      return compressed === null || decompress(compressed).equals(bytes);
    } catch {
      return false;
    }
  };
  return holds(brotli, brotliDecompressSync) && holds(gzip, gunzipSync) ? { brotli, gzip } : null;
}

function compress(bytes) {
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gzip = gzipSync(bytes, { level: 9 });
  return { brotli: brotli.length < bytes.length ? brotli : null, gzip: gzip.length < bytes.length ? gzip : null };
}

async function writeWithCompressed(name, bytes) {
  const file = path.join(gameDir, name);
  await fs.writeFile(file, bytes);
  if (bytes.length <= kCompressAbove || kIncompressible.has(path.extname(name))) return;
  const { brotli, gzip } = await previousCompressed(name, bytes) ?? compress(bytes);
  if (brotli) await fs.writeFile(`${file}.br`, brotli);
  if (gzip) await fs.writeFile(`${file}.gz`, gzip);
}

const isUnder = (file, part) => file === part || file.startsWith(`${part}/`);

// The pack's files (its manifest and every file it lists) sorted into kBundles.
async function sortPack() {
  const manifest = await fs.readFile(path.join(packDir, 'manifest.txt'), 'utf8');
  const files = ['manifest.txt', ...manifest.split('\n').filter(Boolean).map((line) => line.split('\t')[0])];
  const bundles = kBundles.map(([name, parts]) => ({ name, parts, files: [] }));
  for (const file of files) {
    const bundle = bundles.find(({ parts }) => parts.some((part) => isUnder(file, part)));
    if (!bundle) throw new Error(`no bundle holds the pack's file "${file}"`);
    bundle.files.push(file);
  }
  // In each bundle, the files in the order of the parts that hold them.
  for (const bundle of bundles) {
    const rank = (file) => bundle.parts.findIndex((part) => isUnder(file, part));
    bundle.files.sort((a, b) => rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0));
  }
  return bundles;
}

// A bundle's bytes: a 4-byte little-endian length, that many bytes of JSON listing its
// files as [path, bytes] in order, then the files' bytes one after the other.
async function bundleBytes(files) {
  const contents = await Promise.all(files.map((file) => fs.readFile(path.join(packDir, file))));
  const listing = Buffer.from(JSON.stringify(files.map((file, i) => [file, contents[i].length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(listing.length);
  return Buffer.concat([length, listing, ...contents]);
}

await fs.rm(previousDir, { recursive: true, force: true });
await fs.rename(gameDir, previousDir).catch((error) => {
  if (error.code !== 'ENOENT') throw error;
});
await fs.mkdir(gameDir, { recursive: true });

const files = {};  // logical name -> served name
const sizes = {};  // logical name -> bytes
const cached = [];  // what the service worker keeps: { name, sha256, hashed }
async function writeHashed(name, bytes) {
  const hash = sha256(bytes);
  const extension = path.extname(name);
  const served = `${path.basename(name, extension)}.${hash.slice(0, 12)}${extension}`;
  files[name] = served;
  sizes[name] = bytes.length;
  cached.push({ name: served, sha256: hash, hashed: true });
  await writeWithCompressed(served, bytes);
}
for (const [name, dir] of hashedFiles) await writeHashed(name, await fs.readFile(path.join(dir, name)));
const bundles = [];  // logical names, in the order the page fetches them
for (const bundle of await sortPack()) {
  const name = `${bundle.name}.data`;
  await writeHashed(name, await bundleBytes(bundle.files));
  bundles.push(name);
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
  build: JSON.stringify({ files, sizes, bundles }),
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
await fs.rm(previousDir, { recursive: true, force: true });
console.log(`web game: build ${buildHash} in ${gameDir}`);
