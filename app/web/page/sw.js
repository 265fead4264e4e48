// The service worker that keeps the game for offline play. The build writes in the cache's
// name (from the content hash of the whole build) and every file with its SHA-256.
//
// Installing fetches every file, checks each against its hash and only then fills the
// build's cache: a failed or partial download leaves no cache behind, and the worker does
// not install (the one before it stays). Activating deletes every other build's cache, so
// old and new files never mix; the files but the page carry their content hash in their
// names, so a page of one build never asks for another's. Requests are answered from the
// cache, the page's address (with any query) by the cached page, and anything else from
// the network.
const kCache = '@cache@';
const kFiles = @files@;
const kPrefix = 'tidyhouse-';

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

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  const page = request.mode === 'navigate' || url.pathname === scope.pathname;
  const name = page ? 'index.html' : url.pathname.slice(scope.pathname.length);
  // caches.match with a cache name opens nothing: a worker that a newer one has replaced
  // never brings its deleted cache back.
  event.respondWith(caches.match(name, { cacheName: kCache }).then((cached) => cached ?? fetch(request)));
});
