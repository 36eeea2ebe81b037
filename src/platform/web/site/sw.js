// The offline copy: the build (page, code, fonts, the shared package, the
// list of clips) is kept when the worker installs; the pictures, clips and an
// edition's files (its packages, dictionary and pictures) are kept when a page
// running that edition asks for them. Everything of this site is answered from
// the copy first, and what is fetched meanwhile is kept too, so the game plays
// without a network after the first visit. scripts/web stamps the build's id
// below, so a new build replaces the copy.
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

// Only files of this site, named as the build names them.
function siteFile(file) {
  return typeof file === "string" && /^[A-Za-z0-9_][A-Za-z0-9_ .\/-]*$/.test(file) && !file.includes("..") &&
    !file.includes("//");
}

// A page asks to keep files: {type: "keep", files: [...]}; it hears "kept" once they all are.
self.addEventListener("message", (event) => {
  const message = event.data || {};
  if (message.type !== "keep" || !Array.isArray(message.files)) return;
  const files = message.files.filter(siteFile).map((file) => encodeURI(file));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((found) => found || cache.add(file))))).then(() => {
    if (event.source) event.source.postMessage({ type: "kept", count: files.length });
  }).catch((error) => console.warn("wordgame: keeping the offline copy failed: " + error)));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin || request.headers.has("range")) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    // The page is the same whatever edition its query names.
    cache.match(request, { ignoreSearch: request.mode === "navigate" }).then((found) => found ||
      fetch(request).then((response) => {
        if (response.ok && request.mode !== "navigate") cache.put(request, response.clone());
        return response;
      }))));
});
