// The offline copy: the build (page, code, fonts, shared content) is kept
// when the worker installs; an edition's content package is kept when a page
// running that edition asks for it. Everything of this site is answered from
// the copy first, so the game plays without a network after the first visit.
// scripts/web stamps the build's id below, so a new build replaces the copy.
"use strict";

const BUILD = "@BUILD_ID@";
const CACHE = "wordgame-" + BUILD;
const SHELL = @SHELL_FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("wordgame-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A page asks to keep its edition's files: {type: "keep", files: [...]}.
self.addEventListener("message", (event) => {
  const message = event.data || {};
  if (message.type !== "keep" || !Array.isArray(message.files)) return;
  const files = message.files.filter((file) => /^content-[A-Za-z]+\.(js|data)$/.test(file));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((found) => found || cache.add(file))))).then(() => {
    if (event.source) event.source.postMessage({ type: "kept", files });
  }).catch(() => {}));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    // The page is the same whatever edition its query names.
    cache.match(request, { ignoreSearch: request.mode === "navigate" }).then((found) => found ||
      fetch(request).then((response) => {
        if (response.ok && /\/content-[A-Za-z]+\.(js|data)$/.test(url.pathname)) cache.put(request, response.clone());
        return response;
      }))));
});
