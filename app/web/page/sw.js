// The service worker that keeps the game for offline play. The build writes in the cache's
// name (from the content hash of the whole build) and every file with its SHA-256.
//
// Installing fetches every file, checks each against its hash and only then fills the
// build's cache: a failed or partial download leaves no cache behind, and the worker does
// not install (the one before it stays). Activating deletes every other build's cache.
//
// A new build is picked up on the first visit after it is deployed: the page (its address
// with any query, and any navigation in scope) and this build's other files without a
// content hash in their names are asked of the network first, the cache answering when the
// network cannot (a page answered from the cache would show the old build once more after
// every deploy). A new build's page asks for its own content-hashed files, which this
// worker leaves to the network until the new build's worker has cached them, so old and
// new files never mix; this build's content-hashed files come from the cache.
const kCache = '@cache@';
const kFiles = @files@;
const kPrefix = 'tidyhouse-';
const kHashed = new Set(kFiles.filter((file) => file.hashed).map((file) => file.name));
const kPlain = new Set(kFiles.filter((file) => !file.hashed).map((file) => file.name));

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

async function fetchChecked({ name, sha256, hashed }) {
  // A content-hashed file may come from the HTTP cache; the others are asked afresh.
  const response = await fetch(name, { cache: hashed ? 'default' : 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const body = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', body)) !== sha256) throw new Error(`${name}: not this build's file`);
  const headers = new Headers(response.headers);
  headers.delete('Content-Encoding');
  headers.set('Content-Length', String(body.byteLength));
  return [name, new Response(body, { status: 200, headers })];
}

async function install() {
  const responses = await Promise.all(kFiles.map(fetchChecked));
  await caches.delete(kCache);  // what a broken earlier attempt may have left
  try {
    const cache = await caches.open(kCache);
    await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// A file without a content hash in its name, the page among them, from the network; this
// build's copy when the network fails or the server errs.
async function networkFirst(request, cached) {
  const response = await fetch(request).catch(() => null);
  if (response && response.status < 500) return response;
  return (await cached()) ?? response ?? Response.error();
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  const page = request.mode === 'navigate' || url.pathname === scope.pathname;
  const name = page ? 'index.html' : url.pathname.slice(scope.pathname.length);
  // caches.match with a cache name opens nothing: a worker that a newer one has replaced
  // never brings its deleted cache back.
  const cached = () => caches.match(name, { cacheName: kCache });
  if (kHashed.has(name)) event.respondWith(cached().then((response) => response ?? fetch(request)));
  else if (kPlain.has(name)) event.respondWith(networkFirst(request, cached));
});
