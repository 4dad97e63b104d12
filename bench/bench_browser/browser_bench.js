// The page's speed beside its floor, in the same run of Debian's headless Chromium on a
// 390x844 touch screen at device scale 3, both watched by the same probe (probe.js):
// - first painted frame: from navigation to the end of the first animation frame after which
//   the canvas shows three or more colours, each load in a fresh context (nothing cached), the
//   game's page and a page that only paints a canvas (canvas.html) in turns;
// - tap to repaint: from a tap's touchend event time (the game acts when the finger lifts) to the
//   end of the first animation frame after which the canvas around the finger changed, 20 taps
//   on the board's cells and 20 on the canvas page's square in turns, both pages open, each tap
//   after a second of rest (the game's frame loop is paused by then).
// Budgets: first frame at most 4 times the canvas page's and under 150 ms; median tap at most
// 1.2 times the canvas page's, no tap later than two frames. Exits 1 when one is missed.
//
//   node browser_bench.js GAME_URL CANVAS_URL OUT_DIR [LOADS]   (LOADS 0: the taps only)
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const [gameUrl, canvasUrl, outDir, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg || 9);
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const probe = fs.readFileSync(path.join(__dirname, 'probe.js'), 'utf8');
fs.mkdirSync(outDir, { recursive: true });

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const round = (x) => Math.round(x * 10) / 10;
let failed = false;
function budget(name, value, limit, unit) {
  const kept = value <= limit;
  if (!kept) failed = true;
  console.log(`  ${kept ? 'budget kept' : 'BUDGET MISSED'}: ${name} ${round(value)} ${unit} ${kept ? '<=' : '>'} ${round(limit)} ${unit}`);
}

async function open(browser, url) {
  const context = await browser.newContext(phone);
  await context.addInitScript(probe);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.__probe.firstFrame > 0, null, { timeout: 20000, polling: 50 });
  return { context, page };
}

// One tap at a point after a second of rest; returns the lag the probe saw.
async function tap(page, at) {
  await page.waitForTimeout(1000);
  await page.evaluate(([x, y]) => window.__probe.arm(x, y), [at.x, at.y]);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction(() => !window.__probe.pending, null, { timeout: 5000, polling: 20 });
  return page.evaluate(() => window.__probe.lags[window.__probe.lags.length - 1]);
}

async function frameInterval(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const t = [];
    const step = (now) => { t.push(now); if (t.length < 31) requestAnimationFrame(step); else resolve(t.slice(1).map((x, i) => x - t[i])); };
    requestAnimationFrame(step);
  })).then(median);
}

async function play(page, text) {
  const r = await page.evaluate((t) => window.sudoku.run(t), text);
  if (r.status !== 'done') throw new Error(`script failed: ${r.message}`);
}

(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const first = { game: [], canvas: [] };
  for (let i = 0; i < loads; i++) {
    for (const [name, url] of i % 2 ? [['game', gameUrl], ['canvas', canvasUrl]] : [['canvas', canvasUrl], ['game', gameUrl]]) {
      const { context, page } = await open(browser, url);
      first[name].push(await page.evaluate(() => window.__probe.firstFrame));
      await context.close();
    }
  }
  if (loads > 0) {
    const fg = median(first.game), fc = median(first.canvas);
    console.log(`first painted frame, game page: ${round(fg)} ms after navigation (runs: ${first.game.map(round).join(' ')})`);
    console.log(`first painted frame, canvas page (floor): ${round(fc)} ms (runs: ${first.canvas.map(round).join(' ')})`);
    console.log(`first frame ratio, game / canvas page: ${(fg / fc).toFixed(2)}`);
    budget('first frame ratio', fg / fc, 4, 'x');
    budget('first frame', fg, 150, 'ms');
  }

  // Taps: the board's cells in a game and the canvas page's square, in turns (both pages stay
  // open, so each pair of taps meets the machine in the same state).
  const floor = await open(browser, canvasUrl);
  const frame = await frameInterval(floor.page);
  const box = await floor.page.evaluate(() => ({ x: innerWidth / 3 + innerWidth / 18, y: innerHeight / 3 + innerWidth / 18 }));
  const game = await open(browser, gameUrl);
  await game.page.waitForFunction(() => window.sudoku.locate('StartScreen/ClassicButton'), null, { timeout: 10000 });
  await play(game.page, 'tap StartScreen/ClassicButton\nwait 2.4\ntap NewbieGuidePanel/SkipButton\nwait 1.7');
  const cells = [];
  for (const name of ['40', '08', '72', '80', '00']) cells.push(await game.page.evaluate((p) => window.sudoku.locate(p), name));
  const gameLags = [], floorLags = [];
  for (let i = 0; i < 20; i++) {
    gameLags.push(await tap(game.page, cells[i % cells.length]));
    floorLags.push(await tap(floor.page, box));
  }
  const errors = await game.page.evaluate(() => document.getElementById('message').textContent);
  await game.context.close();
  await floor.context.close();
  await browser.close();

  const tg = median(gameLags), tc = median(floorLags);
  console.log(`tap to repaint, game page: ${round(tg)} ms median, ${round(Math.max(...gameLags))} ms at most (runs: ${gameLags.map(round).join(' ')})`);
  console.log(`tap to repaint, canvas page (floor): ${round(tc)} ms median, ${round(Math.max(...floorLags))} ms at most (runs: ${floorLags.map(round).join(' ')})`);
  console.log(`animation frame interval: ${round(frame)} ms`);
  budget('tap ratio', tg / tc, 1.2, 'x');
  budget('slowest tap', Math.max(...gameLags), 2 * frame, 'ms');
  if (errors) console.log(`page message: ${errors}`);
  fs.writeFileSync(path.join(outDir, 'bench.json'), JSON.stringify({ first, gameLags, floorLags, frame }, null, 1));
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(2);
});
