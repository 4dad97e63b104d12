// The page as an app a phone keeps: its manifest is linked, valid and installable, with icons
// that load; its service worker runs after the first load and keeps every file; with the
// network gone a reload starts the game, plays and keeps a digit over another reload; and a new
// build's worker replaces the kept files and leaves the saved game alone.
//
// Called by browser_tests.js with its helpers: require('./app_tests')(browser, helpers).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

// The page's files in a folder of their own on a server of this test's (the folder can be
// changed as a new build would change it); resolves to { url, dir, close }.
function servePageCopy(buildDir) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sudoku-page-'));
  for (const f of fs.readdirSync(buildDir)) {
    if (/\.(html|js|wasm|data|json|png)$/.test(f) && f !== 'compile_commands.json') fs.copyFileSync(path.join(buildDir, f), path.join(dir, f));
  }
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.json': 'application/json', '.png': 'image/png', '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.basename(name));
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    dir,
    close: () => { server.close(); fs.rmSync(dir, { recursive: true, force: true }); },
  })));
}

// The names of the caches and, for the page's, the files it holds.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    const files = {};
    for (const n of names) files[n] = (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname);
    return files;
  });
}

module.exports = async function appTests(browser, h) {
  const { test, openPage, play, touch, startClassic, outDir } = h;
  const buildDir = path.dirname(outDir);

  await test('the manifest is linked, valid and installable, and its icons load', browser, async (context) => {
    const page = await openPage(context);
    const href = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
    const manifest = await page.evaluate(async (u) => (await fetch(u)).json(), href);
    const want = { name: 'Sudoku', short_name: 'Sudoku', display: 'standalone', orientation: 'portrait', start_url: './' };
    for (const [k, v] of Object.entries(want)) {
      if (manifest[k] !== v) throw new Error(`manifest ${k} is ${JSON.stringify(manifest[k])}, not ${JSON.stringify(v)}`);
    }
    for (const k of ['theme_color', 'background_color']) {
      if (!/^#[0-9A-F]{6}$/i.test(manifest[k] || '')) throw new Error(`manifest ${k}: ${manifest[k]}`);
    }
    // Every icon loads at the size it claims; the two sizes a phone asks for are there.
    const sizes = [];
    for (const icon of manifest.icons) {
      const got = await page.evaluate(async (src) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        return `${img.naturalWidth}x${img.naturalHeight}`;
      }, new URL(icon.src, href).href);
      if (got !== icon.sizes) throw new Error(`${icon.src} is ${got}, not ${icon.sizes}`);
      if (icon.purpose.split(' ').includes('any')) sizes.push(icon.sizes);
    }
    for (const s of ['192x192', '512x512']) if (!sizes.includes(s)) throw new Error(`no ${s} icon among ${sizes}`);
    // The browser's own reading of it: no error, nothing that keeps it from installing.
    const cdp = await context.newCDPSession(page);
    const read = await cdp.send('Page.getAppManifest');
    if (read.errors.length) throw new Error('manifest errors: ' + JSON.stringify(read.errors));
    await page.evaluate(() => window.sudoku.offline);
    // (A test's browser context is a private window, which never installs anything.)
    const errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .filter((e) => e.errorId !== 'in-incognito');
    if (errors.length) throw new Error('not installable: ' + JSON.stringify(errors));
  });

  await test('the service worker runs after the first load and keeps every file of the page', browser, async (context) => {
    const page = await openPage(context);
    const version = await page.evaluate(() => window.sudoku.offline);
    if (!/^[0-9a-f]{16}$/.test(version || '')) throw new Error(`the worker kept nothing (version ${version})`);
    const state = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return { active: r && r.active && r.active.state, controlled: !!navigator.serviceWorker.controller };
    });
    if (state.active !== 'activated' || !state.controlled) throw new Error(`worker ${JSON.stringify(state)}`);
    const kept = await keptFiles(page);
    const files = kept['sudoku-' + version] || [];
    for (const f of ['/', '/game.js', '/game.wasm', '/game.data', '/manifest.json', '/icon-192.png', '/icon-512.png']) {
      if (!files.includes(f)) throw new Error(`${f} is not kept: ${files}`);
    }
    if (Object.keys(kept).length !== 1) throw new Error(`caches: ${Object.keys(kept)}`);
  });

  await test('offline a reload starts the game, plays a digit and keeps it over another offline reload', browser, async (context) => {
    const page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00');
    await page.evaluate(() => window.sudoku.offline);
    await context.setOffline(true);
    const fromWorker = [];
    page.on('response', (r) => { if (r.fromServiceWorker()) fromWorker.push(new URL(r.url()).pathname); });
    await page.reload();
    await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0, null, { timeout: 20000 });
    if (!(await page.evaluate(() => navigator.onLine === false))) throw new Error('the browser is not offline');
    for (const f of ['/', '/game.js', '/game.wasm']) {
      if (!fromWorker.includes(f)) throw new Error(`${f} did not come from the worker: ${fromWorker}`);
    }
    await page.screenshot({ path: path.join(outDir, 'offline-start.png') });
    await startClassic(page);
    await touch(page, 'Board/Boxes/Box0/02');
    await touch(page, 'NumberPad/Num2');
    await play(page, 'expect 02/lbl text "2"');
    await page.evaluate(() => window.sudoku.saved());
    await page.reload();
    await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0, null, { timeout: 20000 });
    await startClassic(page, false);
    await play(page, 'expect 02/lbl text "2"');
    await page.screenshot({ path: path.join(outDir, 'offline-kept.png') });
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('a new build\'s worker replaces the kept files and leaves the saved game', browser, async (context) => {
    const copy = await servePageCopy(buildDir);
    try {
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', (e) => page.errors.push(e.message));
      await page.goto(copy.url + '?ad=0');
      await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0, null, { timeout: 20000 });
      const before = await page.evaluate(() => window.sudoku.offline);
      await startClassic(page);
      await touch(page, 'Board/Boxes/Box0/02');
      await touch(page, 'NumberPad/Num2');
      await page.evaluate(() => window.sudoku.saved());
      // The next build: another hash in its worker.
      const sw = path.join(copy.dir, 'sw.js');
      const next = 'feedfacefeedface';
      fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const VERSION = "[0-9a-f]+"/, `const VERSION = "${next}"`));
      // The browser looks for a new worker (as it does when the page opens); the new one
      // takes over once it has kept every file and dropped the older caches.
      await page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        await r.update();
        const worker = r.installing || r.waiting;
        if (!worker) throw new Error('no new worker');
        await new Promise((resolve) => {
          if (worker.state === 'activated') resolve();
          worker.addEventListener('statechange', () => { if (worker.state === 'activated') resolve(); });
        });
      });
      const kept = Object.keys(await keptFiles(page));
      if (kept.join() !== 'sudoku-' + next) throw new Error(`caches after the update: ${kept} (before: sudoku-${before})`);
      await page.reload();
      await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0, null, { timeout: 20000 });
      await startClassic(page, false);
      await play(page, 'expect 02/lbl text "2"');
      if (page.errors.length) throw new Error(page.errors.join('\n'));
    } finally {
      copy.close();
    }
  });
};
