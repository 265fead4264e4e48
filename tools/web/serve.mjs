// Serves a folder on 127.0.0.1 only, for the web game and its browser tests.
//   node tools/web/serve.mjs DIR [PORT]     (PORT 0 or none: any free port)
// Prints "serving http://127.0.0.1:PORT/" once it listens. Imported, startServer(dir, port)
// resolves to { server, url }.
//
// What any static server should do for the game (see the README):
// - a file's precompressed FILE.br or FILE.gz, when there is one and the request accepts
//   that encoding, with Content-Encoding and Vary: Accept-Encoding;
// - application/wasm for .wasm, so the browser compiles it while it downloads;
// - a strong ETag per encoded file (a hash of its bytes), a conditional request for the
//   same one answered 304 Not Modified;
// - Cache-Control: files named by their content (NAME.HASH.EXT) immutable for a year,
//   everything else (the page, the worker, the manifest, the icons) revalidated each time.
import { createReadStream, promises as fs } from 'node:fs';
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
// Preferred first.
const encodings = [['br', '.br'], ['gzip', '.gz']];
const contentHashed = /\.[0-9a-f]{12}\.[a-z]+$/;

// Strong validators: a hash of the bytes, remembered while the file stays the same.
const etags = new Map();
async function etagOf(file, stat) {
  const key = `${file}\0${stat.size}\0${stat.mtimeMs}`;
  if (!etags.has(key)) {
    const hash = createHash('sha256').update(await fs.readFile(file)).digest('base64url').slice(0, 27);
    etags.set(key, `"${hash}"`);
  }
  return etags.get(key);
}

async function statFile(file) {
  try {
    const stat = await fs.stat(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

const accepted = (request) =>
  new Set(String(request.headers['accept-encoding'] ?? '').split(',').map((part) => part.split(';')[0].trim()));

// The file to send for `file`: its best accepted precompressed form, or itself.
async function representation(file, request) {
  const accepts = accepted(request);
  for (const [encoding, suffix] of encodings) {
    if (!accepts.has(encoding)) continue;
    const stat = await statFile(file + suffix);
    if (stat) return { path: file + suffix, stat, encoding };
  }
  const stat = await statFile(file);
  return stat && { path: file, stat, encoding: null };
}

const matches = (ifNoneMatch, etag) =>
  ifNoneMatch !== undefined && ifNoneMatch.split(',').some((tag) => tag.trim() === etag || tag.trim() === '*');

async function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const { pathname } = new URL(request.url, 'http://127.0.0.1');
  let relative;
  try {
    relative = decodeURIComponent(pathname).replace(/^\/+/, '');
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (relative === '' || relative.endsWith('/')) relative += 'index.html';
  const file = path.resolve(root, relative);
  // Nothing outside the served folder, whatever the path says.
  if (file !== root && !file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  const chosen = await representation(file, request);
  if (!chosen) {
    response.writeHead(404).end();
    return;
  }
  const headers = {
    'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
    'Cache-Control': contentHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    ETag: await etagOf(chosen.path, chosen.stat),
    Vary: 'Accept-Encoding',
  };
  if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
  for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
  if (matches(request.headers['if-none-match'], headers.ETag)) {
    response.writeHead(304).end();
    return;
  }
  response.writeHead(200, { 'Content-Length': chosen.stat.size });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(chosen.path).pipe(response);
}

export function startServer(dir, port = 0) {
  const root = path.resolve(dir);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => response.destroy());
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node tools/web/serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const { url } = await startServer(dir, Number(port ?? 0));
  console.log(`serving ${url}`);
}
