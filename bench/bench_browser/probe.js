// Injected into a page before its own scripts: watches the page's canvas from the outside, the
// same way for the game and for the canvas floor.
// Each check runs right after an animation frame's callbacks (a message posted from the probe's
// own callback), so it sees what every callback of that frame painted, whatever their order.
// - window.__probe.firstFrame: the time (ms after navigation) at the end of the first animation
//   frame after which the canvas shows three or more colours;
// - window.__probe.arm(x, y): watch the square of 40 CSS pixels around (x, y); the next tap's
//   lag is the time from its touchend's event time (a tap acts when the finger lifts) to the end
//   of the first animation frame after which that square differs from what it showed when armed
//   (window.__probe.lags).
(() => {
  'use strict';
  const probe = window.__probe = { firstFrame: 0, lags: [], pending: null };
  const small = document.createElement('canvas');
  small.width = 45;
  small.height = 97;
  const sg = small.getContext('2d', { willReadFrequently: true });
  sg.imageSmoothingEnabled = false;  // nearest pixels: no blended colours at edges

  function colours(canvas) {
    if (!canvas.width || !canvas.height) return 0;
    sg.clearRect(0, 0, small.width, small.height);
    sg.drawImage(canvas, 0, 0, small.width, small.height);
    const d = sg.getImageData(0, 0, small.width, small.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length && seen.size < 3; i += 4) seen.add((d[i] << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3]);
    return seen.size;
  }
  // check() after each animation frame until it returns true.
  const channel = new MessageChannel();
  let checks = [];
  channel.port1.onmessage = () => {
    const due = checks;
    checks = [];
    for (const check of due) if (!check()) afterFrame(check);
  };
  function afterFrame(check) {
    requestAnimationFrame(() => {
      if (!checks.length) channel.port2.postMessage(0);
      checks.push(check);
    });
  }

  afterFrame(() => {
    const canvas = document.querySelector('canvas');
    if (!canvas || colours(canvas) < 3) return false;
    probe.firstFrame = performance.now();
    return true;
  });

  // The watched square, read straight from the canvas (device pixels).
  function square(canvas, x, y) {
    const r = canvas.getBoundingClientRect();
    const sx = canvas.width / r.width, sy = canvas.height / r.height;
    const w = Math.round(40 * sx), h = Math.round(40 * sy);
    const left = Math.max(0, Math.round((x - r.left) * sx - w / 2)), top = Math.max(0, Math.round((y - r.top) * sy - h / 2));
    const copy = document.createElement('canvas');
    copy.width = w;
    copy.height = h;
    const g = copy.getContext('2d', { willReadFrequently: true });
    g.drawImage(canvas, left, top, w, h, 0, 0, w, h);
    return g.getImageData(0, 0, w, h).data;
  }
  function same(a, b) {
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }
  probe.arm = (x, y) => {
    const canvas = document.querySelector('canvas');
    probe.pending = { canvas, x, y, before: square(canvas, x, y), t0: 0 };
  };
  function watch() {
    const p = probe.pending;
    if (!p) return true;
    const changed = !same(p.before, square(p.canvas, p.x, p.y));
    if (!changed && performance.now() - p.t0 < 1000) return false;
    probe.lags.push(changed ? performance.now() - p.t0 : Infinity);
    probe.pending = null;
    return true;
  }
  window.addEventListener('touchend', (e) => {
    const p = probe.pending;
    if (!p || p.t0) return;
    p.t0 = e.timeStamp;
    afterFrame(watch);
  }, { capture: true, passive: true });
})();
