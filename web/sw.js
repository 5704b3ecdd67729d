// The offline cache of the web build. The first visit stores every file the game needs; from
// then on the game starts from the cache, with or without a network. Each build stamps its
// own version here, so a new build replaces the old cache as soon as the page sees it.
const VERSION = '@VERSION@';
const CACHE = `race-home-${VERSION}`;
// The page and the files it needs; after "./", in the order whose digest is the build's version
// (scripts/web-assets checks that it takes them in this order).
const FILES = [
  './',
  'index.html',
  'ludo.js',
  'ludo.wasm',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
  'ludo-sans.woff2',
];

// A file of the list, whole, or an error naming it.
async function fetchFile(file, mode) {
  const response = await fetch(file, { cache: mode });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return response;
}

// Whether the files are this build's: the digest of all but the first ("./", the same page
// as index.html), in order, begins with VERSION, as the build computed it.
async function isThisBuild(responses) {
  const bodies = await Promise.all(responses.slice(1).map((r) => r.clone().arrayBuffer()));
  const all = new Uint8Array(bodies.reduce((n, b) => n + b.byteLength, 0));
  let at = 0;
  for (const body of bodies) {
    all.set(new Uint8Array(body), at);
    at += body.byteLength;
  }
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', all));
  const hex = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  return hex.startsWith(VERSION);
}

// The page has just downloaded these files, so they are taken from the browser's own cache
// where they are ("force-cache") and a first visit downloads each once. They are kept only
// if together they are this build; otherwise all are fetched again from the network, and a
// set that is still not this build (a server half-way through an update) is not kept.
self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      let responses = await Promise.all(FILES.map((f) => fetchFile(f, 'force-cache')));
      if (!(await isThisBuild(responses))) {
        responses = await Promise.all(FILES.map((f) => fetchFile(f, 'reload')));
        if (!(await isThisBuild(responses))) throw new Error('the files are not one build');
      }
      const cache = await caches.open(CACHE);
      await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
      await self.skipWaiting();
    })(),
  );
});

// Older builds' caches go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((key) => key.startsWith('race-home-') && key !== CACHE)
            .map((key) => caches.delete(key)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The game server's own addresses on the page's origin: the link to the rooms and the figures,
// always the server's answer of the moment, never the worker's.
const SERVER_PATHS = ['/ws', '/metrics'];

// Cache first; the address's query (a test's settings, say) does not make another file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin === self.location.origin && SERVER_PATHS.includes(url.pathname)) return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
  );
});
