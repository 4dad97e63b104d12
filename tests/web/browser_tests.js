// The game's page in headless Chromium on a phone-sized touch screen (390x844 CSS pixels at
// device scale 3): it loads and paints, fills the screen to its edges upright and turned (the
// board as wide as the phone allows, or beside the column of the other controls), fingers enter
// digits and notes, undo works, a reload continues the game, and the board looks like the
// native game's. Prints the page's figures
// (load, sizes, tap to repaint) and writes them to FIGURES.json.
//
//   node browser_tests.js URL NATIVE_BINARY OUT_DIR
// Needs playwright-core on NODE_PATH; drives the system's /usr/bin/chromium (no browser download).
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const [url, nativeBinary, outDir] = process.argv.slice(2).map((a, i) => (i ? path.resolve(a) : a));
fs.mkdirSync(outDir, { recursive: true });
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const figures = {};
const results = [];

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : NaN;
}

async function openPage(context, query = '?ad=0') {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url + query);
  await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0, null, { timeout: 20000 });
  return page;
}

// Plays script lines on the page's frame loop; fails the test on a failing line.
async function play(page, text) {
  const r = await page.evaluate((t) => window.sudoku.run(t), text);
  if (r.status !== 'done') throw new Error(`script failed: ${r.message}\n${text}`);
}

// A real finger on the widget at PATH (a touch event through the browser, not a script tap),
// then the frames the game needs to follow it.
async function touch(page, widgetPath, settle = 0.3) {
  const at = await page.evaluate((p) => window.sudoku.locate(p), widgetPath);
  if (!at) throw new Error(`nothing to touch at ${widgetPath}`);
  await page.touchscreen.tap(at.x, at.y);
  await play(page, `wait ${settle}`);
}

// Until a finger can reach the widget at PATH (windows fade and slide in on real time).
async function reachable(page, widgetPath) {
  await page.waitForFunction((p) => window.sudoku.locate(p) !== null, widgetPath, { timeout: 10000 });
}

// Into a classic game: the start screen's Classic button, then past the first start's guide.
async function startClassic(page, first = true) {
  await reachable(page, 'StartScreen/ClassicButton');
  await touch(page, 'StartScreen/ClassicButton', 0.5);
  if (first) {
    await reachable(page, 'NewbieGuidePanel/SkipButton');
    await touch(page, 'NewbieGuidePanel/SkipButton', 1.2);
  }
  await reachable(page, 'NumberPad/Num1');
}

// Pixels of the game's canvas at design coordinates (the screen covers the canvas at one scale,
// its 720x1280 reference fitting whole).
async function canvasPixels(page, points) {
  return page.evaluate((pts) => {
    const c = document.getElementById('canvas');
    const g = c.getContext('2d');
    const s = Math.min(c.width / 720, c.height / 1280);
    return pts.map(([x, y]) => Array.from(g.getImageData(Math.round(x * s), Math.round(y * s), 1, 1).data.slice(0, 3)));
  }, points);
}

// Pixels of a PNG file at design coordinates, read by the browser's own decoder.
async function pngPixels(page, file, points) {
  const data = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  return page.evaluate(async ([src, pts]) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const s = Math.min(c.width / 720, c.height / 1280);
    return pts.map(([x, y]) => Array.from(g.getImageData(Math.round(x * s), Math.round(y * s), 1, 1).data.slice(0, 3)));
  }, [data, points]);
}

// The first active widget of that name in a dump.
function findActive(node, name) {
  if (!node.active) return null;
  if (node.name === name) return node;
  for (const c of node.children) {
    const f = findActive(c, name);
    if (f) return f;
  }
  return null;
}

// The page's screenshot and the game's dump of the same frame: the theme's page colour along
// every edge (never the colour that shows where nothing is drawn), and the board's frame just
// inside the rectangle the dump gives it, the page just outside. Returns the board's rectangle
// and the screenshot's size, in device pixels.
async function filledScreen(page, name) {
  await play(page, `dump ${name}.json`);
  const dump = await page.evaluate((n) => window.sudoku.dumps[n], name + '.json');
  const board = findActive(dump, 'Board');
  const background = findActive(dump, 'Background');
  if (!board || !background) throw new Error(`${name}: no board or background in the dump`);
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  const data = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  const r = await page.evaluate(async ([src, rect, frame, pageColour]) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const all = g.getImageData(0, 0, c.width, c.height).data;
    const at = (x, y) => Array.from(all.slice((y * c.width + x) * 4, (y * c.width + x) * 4 + 3));
    const near = (p, want) => p.every((v, k) => Math.abs(v - Math.round(want[k] * 255)) <= 2);
    let clear = 0, off = 0;
    const edge = (x, y) => {
      const p = at(x, y);
      if (p.join() === '21,23,28') clear++;
      if (!near(p, pageColour)) off++;
    };
    for (let x = 0; x < c.width; x++) { edge(x, 0); edge(x, c.height - 1); }
    for (let y = 0; y < c.height; y++) { edge(0, y); edge(c.width - 1, y); }
    const [bx, by, bw, bh] = rect;
    let misses = [];
    for (const t of [0.25, 0.5, 0.75]) {
      const spots = [[bx + 2, by + bh * t, -6, 0], [bx + bw - 3, by + bh * t, 6, 0],
                     [bx + bw * t, by + 2, 0, -6], [bx + bw * t, by + bh - 3, 0, 6]];
      for (const [x, y, dx, dy] of spots) {
        if (!near(at(Math.floor(x), Math.floor(y)), frame)) misses.push(`frame at ${Math.floor(x)},${Math.floor(y)}`);
        if (!near(at(Math.floor(x + dx), Math.floor(y + dy)), pageColour)) misses.push(`page at ${Math.floor(x + dx)},${Math.floor(y + dy)}`);
      }
    }
    return { w: c.width, h: c.height, clear, off, misses };
  }, [data, board.rect, board.color, background.color]);
  if (r.clear || r.off) throw new Error(`${name}: ${r.clear} edge pixels in the clear colour, ${r.off} not the page colour`);
  if (r.misses.length) throw new Error(`${name}: the board is not where the dump says: ${r.misses.join(', ')}`);
  const [x, y, w, h] = board.rect;
  return { x, y, w, h, screenW: r.w, screenH: r.h };
}

// SUDOKU_WEB_TESTS=PATTERN runs only the tests whose names match it (a regular expression).
const only = process.env.SUDOKU_WEB_TESTS ? new RegExp(process.env.SUDOKU_WEB_TESTS) : null;

async function test(name, browser, fn) {
  if (only && !only.test(name)) return;
  const context = await browser.newContext(phone);
  const t0 = Date.now();
  try {
    await fn(context);
    results.push({ name, ok: true });
    console.log(`ok    ${name} (${Date.now() - t0} ms)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}: ${e.stack || e}`);
    for (const page of context.pages()) {
      await page.screenshot({ path: path.join(outDir, name.replace(/\W+/g, '_') + '.png') }).catch(() => {});
    }
  } finally {
    await context.close();
  }
}

(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

  await test('the page loads, fills the phone screen and paints the board', browser, async (context) => {
    const loads = [];
    for (let i = 0; i < 5; i++) {
      const page = await openPage(context);
      loads.push(await page.evaluate(() => window.sudoku.firstFrame));
      if (i < 4) await page.close();
      else {
        const size = await page.evaluate(() => {
          const c = document.getElementById('canvas');
          return [c.width, c.height, c.clientWidth, c.clientHeight];
        });
        if (size.join() !== '1170,2532,390,844') throw new Error(`canvas ${size} is not the screen at device pixels`);
        await startClassic(page);
        await play(page, 'expect Board active true\nexpect ModeLabel text "Easy"\nexpect WrongLabel text "0/3"');
        await page.screenshot({ path: path.join(outDir, 'phone.png') });
        if (page.errors.length) throw new Error(page.errors.join('\n'));
      }
    }
    figures.firstFrameMs = { median: median(loads), runs: loads };
    const timing = await context.newPage().then(async (p) => {
      await p.goto(url + '?ad=0');
      await p.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0);
      const r = await p.evaluate(() => ({
        main: performance.getEntriesByType('resource').map((e) => [e.name.split('/').pop(), Math.round(e.duration), e.encodedBodySize, e.decodedBodySize]),
      }));
      await p.close();
      return r;
    });
    figures.resources = timing.main;
  });

  await test('a finger on a cell and the pad enters a digit; notes and undo work; a reload continues', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    await touch(page, 'Board/Boxes/Box0/02');
    await touch(page, 'NumberPad/Num2');
    await play(page, 'expect 02/lbl text "2"');
    // A note in 55, then undo takes it away again.
    await touch(page, 'PencilButton');
    await touch(page, '55');
    await touch(page, 'NumberPad/Num9');
    await play(page, 'expect 55/hintParent/n9 text "9"');
    await touch(page, 'UndoButton');
    await play(page, 'expect 55/hintParent/n9 text ""\nexpect 02/lbl text "2"');
    await touch(page, 'PencilButton');
    // The move reached IndexedDB: a reload continues the same game with that digit.
    await page.evaluate(() => window.sudoku.saved());
    figures.syncMs = median(await page.evaluate(() => window.sudoku.syncs));
    await page.reload();
    await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0);
    figures.reloadFirstFrameMs = await page.evaluate(() => window.sudoku.firstFrame);
    await startClassic(page, false);
    await play(page, 'expect 02/lbl text "2"\nexpect ModeLabel text "Easy"');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('a tap is repainted in the animation frame that follows it', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    const lags = [];
    for (let i = 0; i < 12; i++) {
      const cell = ['02', '03', '06', '07'][i % 4];
      const at = await page.evaluate((p) => window.sudoku.locate(p), cell);
      await page.evaluate(() => {
        window.__tap = new Promise((resolve) => {
          window.addEventListener('touchstart', () => {
            const frames = window.sudoku.frames.length;
            requestAnimationFrame((rafTime) => resolve({ rafTime, frames, done: window.sudoku.frames.slice(frames) }));
          }, { once: true, capture: true });
        });
      });
      await page.touchscreen.tap(at.x, at.y);
      const r = await page.evaluate(() => window.__tap);
      if (!r.done.length) throw new Error('no frame ran in the animation frame after the tap');
      // A tap's frame runs as soon as the lift is queued, so it is drawn before the animation
      // frame that follows the tap: the figure is by how much (negative would be after it).
      lags.push(r.rafTime - r.done[0]);
      await play(page, 'wait 0.6');
    }
    figures.tapFrameAheadOfNextAnimationFrameMs = { median: median(lags), least: Math.min(...lags), runs: lags.map((x) => Math.round(x * 10) / 10) };
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('the board looks like the native game\'s', browser, async (context) => {
    const page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00');
    await startClassic(page);
    // Fixed places of the board screen (720x1558 units on this phone: the taller screen's 378
    // spare units open 168 above the board, 168 above the tools and 42 above the pad): the
    // screen's background, the board's frame and a given's cell, empty cells, the pad's digits
    // and the tools' circles.
    const points = [[360, 20], [20, 1236], [38, 535], [360, 535], [100, 628], [130, 598], [395, 868], [70, 1543],
      [180, 1543], [110, 1433]];
    await play(page, 'wait 0.5');
    const web = await canvasPixels(page, points);
    const dir = fs.mkdtempSync(path.join(outDir, 'native-'));
    const script = path.join(dir, 'board.script');
    fs.writeFileSync(script, 'tap StartScreen/ClassicButton\nwait 2.4\ntap NewbieGuidePanel/SkipButton\nwait 1.7\nshot native.png\n');
    execFileSync(nativeBinary, ['--headless', '--data-dir', path.join(dir, 'data'), '--script', script,
      '--window', '1170x2532', '--now', '2026-03-09T08:30:00'], { cwd: dir, env: { ...process.env, TZ: 'UTC' } });
    const native = await pngPixels(page, path.join(dir, 'native.png'), points);
    const off = points.filter((_, i) => web[i].some((c, k) => Math.abs(c - native[i][k]) > 12));
    if (off.length) {
      throw new Error('pixels differ at ' + off.map((p) => {
        const i = points.indexOf(p);
        return `${p}: page ${web[i]} native ${native[i]}`;
      }).join('; '));
    }
  });

  await test('Escape and the browser\'s back gesture are the back key; a hidden tab pauses', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    await page.keyboard.press('Escape');
    await play(page, 'wait 0.5\nexpect exitPanel active true');
    await page.goBack();  // the back gesture: the page keeps an entry of its own to go back from
    await play(page, 'wait 0.8\nexpect exitPanel active false');
    // The tab goes into the background.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await play(page, 'wait 0.8\nexpect pausePanel active true');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('the phone\'s screen is filled to its edges, the board as wide as it allows', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    const b = await filledScreen(page, 'fill-390x844');
    if (b.screenW !== 1170 || b.screenH !== 2532) throw new Error(`screenshot ${b.screenW}x${b.screenH}`);
    if (b.w / b.screenW < 0.92) throw new Error(`the board is ${b.w} of ${b.screenW} pixels wide`);
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('turned to landscape the canvas follows at device pixels and the board stands beside the column', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    await touch(page, 'Board/Boxes/Box0/02');
    await touch(page, 'NumberPad/Num2');
    await page.setViewportSize({ width: 844, height: 390 });
    await play(page, 'wait 0.3');
    const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    if (size.join() !== '2532,1170') throw new Error(`canvas ${size} after turning`);
    const b = await filledScreen(page, 'fill-844x390');
    if (b.h / b.screenH < 0.85) throw new Error(`the board is ${b.h} of ${b.screenH} pixels tall`);
    if (b.x + b.w > b.screenW * 0.7) throw new Error(`the board is not on the left: ${b.x}+${b.w}`);
    // The game went on, and a finger still reaches the board and the pad where they are now.
    await play(page, 'expect 02/lbl text "2"');
    await touch(page, 'Board/Boxes/Box1/03');
    await touch(page, 'NumberPad/Num1');
    await play(page, 'expect 03/lbl text "1"');
    await page.setViewportSize({ width: 390, height: 844 });
    await play(page, 'wait 0.3');
    await filledScreen(page, 'fill-back-390x844');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('the bar keeps clear of the phone\'s notch, the page reaches under it', browser, async (context) => {
    const page = await openPage(context);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));  // as a phone turning does
    await startClassic(page);
    await filledScreen(page, 'notch-390x844');
    await play(page, 'dump notch.json');
    const dump = await page.evaluate(() => window.sudoku.dumps['notch.json']);
    const home = findActive(dump, 'HomeButton'), pad = findActive(dump, 'NumberPad');
    if (home.rect[1] < 47 * 3) throw new Error(`the home button at ${home.rect[1]} is under the notch`);
    if (pad.rect[1] + pad.rect[3] > (844 - 34) * 3) throw new Error(`the pad ends at ${pad.rect[1] + pad.rect[3]}, on the home bar`);
    await touch(page, 'HomeButton');
    await play(page, 'wait 0.5\nexpect quitPanel active true');
  });

  await test('without IndexedDB the page says the game cannot save, and it plays', browser, async (context) => {
    await context.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
    const page = await openPage(context);
    const message = await page.evaluate(() => document.getElementById('message').textContent);
    if (!/cannot save/.test(message)) throw new Error(`no message about saving, only "${message}"`);
    await startClassic(page);
    await touch(page, 'Board/Boxes/Box0/02');
    await touch(page, 'NumberPad/Num2');
    await play(page, 'expect 02/lbl text "2"');
  });

  await test('the first touch makes the sound context; silence suspends it, the next sound resumes it', browser, async (context) => {
    const page = await openPage(context);
    await startClassic(page);
    const audio = () => page.evaluate(() => {
      const s = Module.SDL2 || {};
      if (!window.__firstContext) window.__firstContext = s.audioContext;
      return { state: s.audioContext && s.audioContext.state, same: s.audioContext === window.__firstContext, open: !!s.audio };
    });
    let a = await audio();
    if (!a.state) throw new Error('no sound context after the first touch');
    await touch(page, 'Board/Boxes/Box0/02');
    await touch(page, 'NumberPad/Num2');  // a sound
    a = await audio();
    if (!a.open || !a.same || a.state !== 'running') throw new Error(`sound after a tap: ${JSON.stringify(a)}`);
    await play(page, 'wait 5');
    a = await audio();
    if (!a.same || a.state !== 'suspended') throw new Error(`after silence: ${JSON.stringify(a)}`);
    await touch(page, 'UndoButton');
    await touch(page, 'NumberPad/Num2');
    a = await audio();
    if (!a.same || a.state !== 'running') throw new Error(`sound after silence: ${JSON.stringify(a)}`);
  });

  await test('a finger held on a pad key rings its digit\'s places; redo and fill notes by touch', browser, async (context) => {
    const page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00');
    await startClassic(page);
    // Easy level 0: 3 can go in exactly three cells. A finger held down for 0.7 s on its key.
    const at = await page.evaluate((p) => window.sudoku.locate(p), 'NumberPad/Num3');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
    await play(page, 'wait 0.7');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await play(page, 'wait 0.2\nexpect 15/PlaceMark active true\nexpect 52/PlaceMark active true\n' +
                     'expect 65/PlaceMark active true\nexpect 16/PlaceMark active false\nexpect 00/lbl text ""');
    await page.screenshot({ path: path.join(outDir, 'phone-places.png') });
    await touch(page, 'Board/Boxes/Box0/02');
    await play(page, 'expect 15/PlaceMark active false');
    await touch(page, 'NumberPad/Num2');
    await touch(page, 'UndoButton');
    await play(page, 'expect 02/lbl text ""\nexpect RedoButton interactable true');
    await touch(page, 'RedoButton');
    await play(page, 'expect 02/lbl text "2"\nexpect RedoButton interactable false');
    await touch(page, 'FillNotesButton');
    await play(page, 'expect 00/hintParent/n8 text "8"');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('?p= opens on a puzzle\'s grade, the page\'s paste and field bring one in, Share gives a ?p= link', browser, async (context) => {
    const line = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
    const royle = '000000010400000000020000000000050407008000300001090000300400200050100000000806000';
    // A shared link: the puzzle's grade before play; Play starts the custom game.
    let page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00&p=' + line);
    await reachable(page, 'ImportPanel/Card/PlayButton');
    await play(page, 'expect ImportPanel/Card/Difficulty text "Medium"\nexpect ImportPanel/Card/Givens text "30"');
    await touch(page, 'ImportPanel/Card/PlayButton', 0.6);
    await reachable(page, 'NewbieGuidePanel/SkipButton');
    await touch(page, 'NewbieGuidePanel/SkipButton', 1.2);
    await play(page, 'expect ModeLabelCaption text "Custom"\nexpect ModeLabel text "Medium"');
    // Share copies the line and offers this page's link to it.
    await touch(page, 'ShareButton', 0.5);
    await reachable(page, 'SharePanel/Card/LinkButton');
    await play(page, `expect clipboard "${line}"`);
    await touch(page, 'SharePanel/Card/LinkButton', 0.3);
    const link = new URL(url).origin + new URL(url).pathname + '?p=' + line;
    await play(page, `expect clipboard "${link}"\nexpect SharePanel/Card/LinkButton/Label text "Copied"`);
    await page.screenshot({ path: path.join(outDir, 'phone-share.png') });
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    await page.close();

    // A link to a puzzle that cannot be played says why; the game opens all the same.
    page = await openPage(context, '?ad=0&p=' + line.slice(1));
    await reachable(page, 'ImportRefused/Card/OkButton');
    await play(page, 'expect ImportRefused/Card/Message text "the puzzle has 80 cells, not 81"');
    await touch(page, 'ImportRefused/Card/OkButton', 0.5);
    // The page's paste event (Ctrl+V, a phone's paste menu) on the start screen.
    await page.evaluate((t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, royle);
    await reachable(page, 'ImportPanel/Card/CancelButton');
    await play(page, 'expect ImportPanel/Card/Givens text "17"');
    await touch(page, 'ImportPanel/Card/CancelButton', 0.5);
    // "Paste a puzzle" opens the page's field: a grid typed or pasted there, then Play.
    await touch(page, 'StartScreen/PasteButton', 0.3);
    await page.waitForSelector('#pastebox:not([hidden])', { timeout: 5000 });
    const grid = line.match(/.{9}/g).join('\n');
    await page.fill('#pastetext', '# from the paper\n' + grid);
    await page.screenshot({ path: path.join(outDir, 'phone-paste-field.png') });
    await page.click('#pasteplay');
    await reachable(page, 'ImportPanel/Card/PlayButton');
    await play(page, 'expect ImportPanel/Card/Givens text "30"\nexpect ImportPanel/Card/Preview/Cell0/Digit text "5"');
    if (await page.isVisible('#pastebox')) throw new Error('the field stays open');
    await page.screenshot({ path: path.join(outDir, 'phone-import.png') });
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('Chinese texts render from the subset font', browser, async (context) => {
    const page = await openPage(context, '?ad=0&lang=zh');
    await startClassic(page);
    await page.screenshot({ path: path.join(outDir, 'phone-zh.png') });
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  // End-to-end scripts of the headless suite, as they are, on the page's real-time frames (those
  // that check the clock's seconds can be a second off there, so they are not among these).
  for (const name of ['game_play', 'game_exit', 'host_ads', 'game_fill_notes', 'coach_daily_pointing', 'coach_wrong_zh']) {
    await test(`the end-to-end script ${name} plays in the page`, browser, async (context) => {
      const text = fs.readFileSync(path.join(__dirname, '..', 'e2e', name + '.script'), 'utf8');
      const args = (text.match(/^# args: (.*)$/m) || [null, ''])[1];
      const query = new URLSearchParams({ ad: '0' });
      for (const [flag, key] of [['--now', 'now'], ['--lang', 'lang'], ['--ad-seconds', 'ad']]) {
        const m = args.match(new RegExp(flag + ' (\\S+)'));
        if (m) query.set(key, m[1]);
      }
      const page = await openPage(context, '?' + query);
      await play(page, text);
      if (page.errors.length) throw new Error(page.errors.join('\n'));
    });
  }

  await test('host calls reach the browser console', browser, async (context) => {
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.goto(url + '?ad=0');
    await page.waitForFunction(() => window.sudoku && window.sudoku.firstFrame > 0);
    await startClassic(page);
    const calls = await page.evaluate(() => window.sudoku.hostCalls.map((c) => c.method));
    if (!calls.includes('showBanner')) throw new Error(`no showBanner among ${calls}`);
    if (!lines.some((l) => l.startsWith('host-call {"frame":'))) throw new Error('no host call in the console');
  });

  // The page as an app: installable, offline (app_tests.js), for screen readers and the keyboard
  // (a11y_tests.js).
  const helpers = { test, openPage, play, touch, reachable, startClassic, outDir, findActive };
  await require('./app_tests')(browser, helpers);
  await require('./a11y_tests')(browser, helpers);

  await browser.close();
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 1));
  console.log('figures: ' + JSON.stringify(figures));
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} of ${results.length} browser tests passed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
