// The page's own files, kept so that the game starts without a network: one cache a build, named
// by a hash of its files (src/web/finish.mjs writes both lines below). It holds those files and
// nothing else; the player's progress stays in IndexedDB, which this never touches.
const version = '@VERSION@';
const files = '@FILES@';

const prefix = 'tapforge-';
const cacheName = prefix + version;
const kept = new Set(files.map((file) => new URL(file, self.registration.scope).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

// A new build's worker waits while a page of the old one is open, so a game in play keeps the
// files it started with; it takes over at the next start and drops the earlier builds' caches.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(prefix) && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's files from the cache (the page's query, ?seed=N and the like, aside); anything
// else goes to the network untouched.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (!kept.has(url.href)) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((found) => found || fetch(request)));
});
