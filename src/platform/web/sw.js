// The page's service worker: the game plays with no network. On its first load the page, its
// script, the wasm, the packed data, the manifest and the icons are kept in a cache named after
// a hash of those files; from then on they come from the cache, whatever the network does. A new
// build has a new hash: its worker fills a cache of its own and, once that is whole, drops the
// older ones. The saved game lives in IndexedDB, which this worker never opens.
"use strict";
const VERSION = "@SUDOKU_PAGE_VERSION@";
const CACHE = "sudoku-" + VERSION;
const FILES = @SUDOKU_PAGE_FILES@;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's HTTP cache: the files of this build, not older copies of them.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: "reload" }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("sudoku-") && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page, whatever its query (?lang=, ?p=, ...), is the one kept; everything else of this
// origin is kept once fetched.
self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const page = request.mode === "navigate";
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? "./" : request, { ignoreSearch: page }).then(function (kept) {
      if (kept) return kept;
      return fetch(request).then(function (response) {
        if (response.ok && !page && response.type === "basic") cache.put(request, response.clone());
        return response;
      });
    });
  }));
});

// The page names what it loaded before this worker took it over; whatever of it is not kept yet
// is fetched into the cache.
self.addEventListener("message", function (event) {
  const data = event.data || {};
  if (data.type !== "keep" || !Array.isArray(data.urls)) return;
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(data.urls.map(function (url) {
      if (new URL(url, self.location).origin !== self.location.origin) return null;
      return cache.match(url, { ignoreSearch: true }).then(function (kept) {
        return kept || cache.add(new Request(url, { cache: "reload" })).catch(function () { /* gone */ });
      });
    }));
  }).then(function () {
    if (event.source) event.source.postMessage({ type: "kept", version: VERSION });
  }));
});
