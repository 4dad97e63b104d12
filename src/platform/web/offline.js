// The page keeps itself for play without a network: it hands its files to the service worker
// (sw.js). On the first load the worker starts while the game loads; once it runs, the page
// names what it already fetched so that nothing of this load is missing offline.
// window.sudoku.offline resolves to the version of the kept files (null: no service worker here).
"use strict";
(function () {
  const sudoku = window.sudoku = window.sudoku || {};
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    sudoku.offline = Promise.resolve(null);
    return;
  }
  sudoku.offline = new Promise(function (resolve) {
    navigator.serviceWorker.addEventListener("message", function (e) {
      if (e.data && e.data.type === "kept") resolve(e.data.version);
    });
    // After the page's own load, so the worker's downloads do not compete with the game's.
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").then(function () {
        return navigator.serviceWorker.ready;
      }).then(function (registration) {
        const urls = performance.getEntriesByType("resource").map(function (r) { return r.name; });
        registration.active.postMessage({ type: "keep", urls: urls });
      }).catch(function (e) {
        console.warn("sudoku: the page cannot be kept for offline play: " + e);
        resolve(null);
      });
    });
  });
})();
