// The offline cache of the web build. The first visit stores every file the game needs; from
// then on the game starts from the cache, with or without a network. Each build stamps its
// own version here, so a new build replaces the old cache as soon as the page sees it.
const VERSION = "@VERSION@";
const CACHE = `race-home-${VERSION}`;
const FILES = [
  "./",
  "index.html",
  "ludo.js",
  "ludo.wasm",
  "manifest.webmanifest",
  "icon-192.png",
  "icon-512.png",
  "ludo-sans.woff2",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

// Older builds' caches go once this one is in charge.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((key) => key.startsWith("race-home-") && key !== CACHE)
            .map((key) => caches.delete(key)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// Cache first; the address's query (a test's settings, say) does not make another file.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches
      .match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(event.request)),
  );
});
