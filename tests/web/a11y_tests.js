// The page for a player who hears it or plays it from the keyboard: from Chromium's own
// accessibility tree, the board is a grid of 81 cells named as the board is, the selected cell
// has the focus, a digit typed is announced in the live region, the canvas is hidden, and a
// window's buttons are reached with Tab; then a whole game played with keys alone, from the
// start screen to the win; and a wrong digit's mark as the page draws it.
//
// Called by browser_tests.js with its helpers: require('./a11y_tests')(browser, helpers).
'use strict';
const fs = require('fs');
const path = require('path');

// Easy level 0 as the page plays it first: givens and the solution.
function level0() {
  const file = path.join(__dirname, '..', '..', 'data', 'levels', 'Easy', 'level_0.json');
  const blocks = JSON.parse(fs.readFileSync(file, 'utf8')).blocks;
  return { given: blocks.map((b) => (b.canEdit ? 0 : b.num)), solution: blocks.map((b) => b.andNum) };
}

function cellName(i, digit, given, lang = 'en') {
  const [r, c] = [Math.floor(i / 9) + 1, (i % 9) + 1];
  if (lang === 'zh') return `第 ${r} 行，第 ${c} 列，` + (digit ? digit + (given ? '，题目给出' : '') : '空');
  return `Row ${r}, column ${c}, ` + (digit ? digit + (given ? ', given' : '') : 'empty');
}

// Machado, Oliveira and Fernandes (2009) at full severity, on linear RGB.
const VISION = {
  deuteranopia: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.01182, 0.04294, 0.968881]],
  protanopia: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
};

// The canvas as a player with each colour vision sees it: for each, the contrast of the centre
// of every `marks` rectangle (window pixels) against the point `beside` it, and the picture.
async function seenMarks(page, marks) {
  return page.evaluate(([vision, marks]) => {
    const c = document.getElementById('canvas');
    const src = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    const lin = (v) => (v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
    const enc = (v) => Math.round(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * Math.pow(v, 1 / 2.4) - 0.055));
    const lum = (p) => 0.2126 * lin(p[0] / 255) + 0.7152 * lin(p[1] / 255) + 0.0722 * lin(p[2] / 255);
    const out = {};
    for (const [name, m] of Object.entries(vision)) {
      const img = new ImageData(c.width, c.height);
      for (let i = 0; i < src.data.length; i += 4) {
        const rgb = [lin(src.data[i] / 255), lin(src.data[i + 1] / 255), lin(src.data[i + 2] / 255)];
        for (let k = 0; k < 3; k++) img.data[i + k] = enc(Math.min(1, Math.max(0, m[k][0] * rgb[0] + m[k][1] * rgb[1] + m[k][2] * rgb[2])));
        img.data[i + 3] = 255;
      }
      const at = (x, y) => { const i = (Math.round(y) * c.width + Math.round(x)) * 4; return [img.data[i], img.data[i + 1], img.data[i + 2]]; };
      const contrasts = marks.map(({ mark, beside }) => {
        const a = lum(at(mark[0] + mark[2] / 2, mark[1] + mark[3] / 2)), b = lum(at(beside[0], beside[1]));
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      });
      const shot = document.createElement('canvas');
      shot.width = c.width;
      shot.height = c.height;
      shot.getContext('2d').putImageData(img, 0, 0);
      out[name] = { contrasts, png: shot.toDataURL('image/png') };
    }
    return out;
  }, [VISION, marks]);
}

// Chromium's accessibility tree of the page: the nodes that are not ignored, with their role,
// name and whether they have the focus.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role && n.role.value,
    name: (n.name && n.name.value) || '',
    focused: (n.properties || []).some((p) => p.name === 'focused' && p.value.value),
    id: n.nodeId,
    parent: n.parentId,
  }));
}

// The text of the nodes below `node`.
function textUnder(tree, node) {
  return tree.filter((n) => n.parent === node.id).map((n) => (n.role === 'StaticText' ? n.name : '') + textUnder(tree, n)).join('');
}

// Until the mirror shows what `test` looks for in its state.
async function mirrorWhen(page, test, arg) {
  await page.waitForFunction(([src, a]) => {
    const s = window.sudoku.mirror && window.sudoku.mirror.state;
    return s && new Function('s', 'a', 'return ' + src)(s, a);
  }, [test, arg], { timeout: 10000 });
  return page.evaluate(() => window.sudoku.mirror.state);
}

async function focusedLabel(page) {
  return page.evaluate(() => (document.activeElement ? document.activeElement.textContent : ''));
}

// Tab (at most `tries` times) until the focused control says `label`.
async function tabTo(page, label, tries = 40) {
  for (let i = 0; i < tries; i++) {
    if ((await focusedLabel(page)) === label) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached "${label}" (at "${await focusedLabel(page)}")`);
}

async function spoken(page, text) {
  await page.waitForFunction((t) => document.getElementById('mirror-live').textContent.includes(t), text, { timeout: 5000 })
    .catch(async () => {
      throw new Error(`the live region never said "${text}"; it said ${JSON.stringify(await page.evaluate(() => window.sudoku.mirror.said))}`);
    });
}

module.exports = async function a11yTests(browser, h) {
  const { test, openPage, play, touch, startClassic, outDir, findActive } = h;
  const { given, solution } = level0();

  await test('the accessibility tree: 81 named cells, the selected one focused, a typed digit said, a window\'s buttons by Tab', browser, async (context) => {
    const page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00');
    await startClassic(page);
    await mirrorWhen(page, 's.board && s.selected >= 0');
    let tree = await axTree(page);
    if (tree.some((n) => n.role === 'canvas' || n.role === 'Canvas')) throw new Error('the canvas is in the accessibility tree');
    const grids = tree.filter((n) => n.role === 'grid');
    if (grids.length !== 1) throw new Error(`${grids.length} grids`);
    let gridCells = tree.filter((n) => n.role === 'gridcell');
    if (gridCells.length !== 81) throw new Error(`${gridCells.length} grid cells`);
    const want = given.map((d, i) => cellName(i, d, d !== 0));
    const wrongNames = gridCells.filter((n, i) => n.name !== want[i]).map((n) => n.name);
    if (wrongNames.length) throw new Error(`cells named otherwise than the board: ${wrongNames.slice(0, 3).join(' | ')}`);
    // The selected cell (the game selects the first empty one) is the focused one.
    await play(page, 'dump sel.json');
    const dump = await page.evaluate(() => window.sudoku.dumps['sel.json']);
    const ringed = [];
    (function walk(n) {
      if (!n.active) return;
      if (n.name === 'SelectedRing') ringed.push(n);
      n.children.forEach(walk);
    })(dump);
    const focused = tree.filter((n) => n.focused && n.role !== 'RootWebArea');
    if (focused.length !== 1 || focused[0].name !== want[0] || ringed.length !== 1) {
      throw new Error(`focused: ${JSON.stringify(focused)}, rings: ${ringed.length}`);
    }
    // A digit typed: entered, named in its cell, and said.
    await page.keyboard.press(String(solution[0]));
    await spoken(page, `${solution[0]} placed`);
    await play(page, `expect 00/lbl text "${solution[0]}"`);
    tree = await axTree(page);
    gridCells = tree.filter((n) => n.role === 'gridcell');
    if (gridCells[0].name !== cellName(0, solution[0], false)) throw new Error(`cell 0 is named "${gridCells[0].name}"`);
    const status = tree.find((n) => n.role === 'status' && textUnder(tree, n).includes('placed'));
    if (!status) throw new Error('no live region in the tree says it');
    // A wrong digit: said, with the mistake.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await mirrorWhen(page, 's.selected === 2');
    const wrong = solution[2] % 9 + 1;
    await page.keyboard.press(String(wrong));
    await spoken(page, `${wrong} placed, wrong. Mistake 1 of 3`);
    tree = await axTree(page);
    if (tree.filter((n) => n.role === 'gridcell')[2].name !== `Row 1, column 3, ${wrong}, wrong`) throw new Error('the wrong digit is not named so');
    // As the page draws it, seen with a deuteranopia and a protanopia: the wrong digit's bar
    // stands out from its cell as in the window.
    await play(page, 'wait 0.6\ndump marks.json');
    const marksDump = await page.evaluate(() => window.sudoku.dumps['marks.json']);
    const wrongCell = findActive(marksDump, '02'), bar = findActive(wrongCell, 'WrongMark');
    if (!bar) throw new Error('no bar under the wrong digit');
    const r = wrongCell.rect;
    const simulated = await seenMarks(page, [{ mark: bar.rect, beside: [r[0] + r[2] * 0.92, r[1] + r[3] / 2] }]);
    for (const [vision, { contrasts, png }] of Object.entries(simulated)) {
      fs.writeFileSync(path.join(outDir, `marks-${vision}.png`), Buffer.from(png.split(',')[1], 'base64'));
      if (!(contrasts[0] >= 3)) throw new Error(`with ${vision} the bar is ${contrasts[0].toFixed(2)}:1 against its cell`);
    }
    await page.screenshot({ path: path.join(outDir, 'marks-page.png') });
    // The pause window: said, focused on its first button, Tab goes round its buttons alone.
    await page.keyboard.press('p');
    await spoken(page, 'Paused');
    await mirrorWhen(page, 's.window === "pausePanel"');
    tree = await axTree(page);
    const dialog = tree.find((n) => n.role === 'dialog');
    if (!dialog || dialog.name !== 'Paused') throw new Error(`dialog: ${JSON.stringify(dialog)}`);
    if (tree.some((n) => n.role === 'gridcell')) throw new Error('the board is in reach behind the window');
    const seen = [];
    for (let i = 0; i < 3; i++) {
      await page.waitForFunction(() => document.activeElement && document.activeElement.tagName === 'BUTTON');
      tree = await axTree(page);
      const f = tree.find((n) => n.focused && n.role !== 'RootWebArea');
      seen.push(f && f.role + ':' + f.name);
      await page.keyboard.press('Tab');
    }
    if (seen.join() !== 'button:Continue,button:Restart,button:Continue') throw new Error(`Tab went ${seen}`);
    await page.screenshot({ path: path.join(outDir, 'keys-pause.png') });
    // Enter presses the focused button: the game goes on, the focus is back on the board.
    await page.keyboard.press('Enter');
    await mirrorWhen(page, 's.board && !s.window');
    await page.waitForFunction(() => document.activeElement && document.activeElement.getAttribute('role') === 'gridcell');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('a whole game with keys alone, from the start screen to the win', browser, async (context) => {
    const page = await openPage(context, '?ad=0&now=2026-03-09T08:30:00');
    // (A control is pressed once it is within reach: a window fades in first.)
    await mirrorWhen(page, 's.items.some((i) => i.label === "Classic" && i.enabled)');
    await tabTo(page, 'Classic');
    await page.keyboard.press('Enter');
    // The guide of the first start, over the board.
    await mirrorWhen(page, 's.window === "NewbieGuidePanel" && s.items.some((i) => i.label === "Skip" && i.enabled)');
    await tabTo(page, 'Skip');
    await page.keyboard.press('Enter');
    let state = await mirrorWhen(page, 's.board && !s.window && s.selected >= 0');
    let at = state.selected;
    const keys = { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight' };
    for (let i = 0; i < 81; i++) {
      if (given[i]) continue;
      const [r, c, r0, c0] = [Math.floor(i / 9), i % 9, Math.floor(at / 9), at % 9];
      for (let k = 0; k < Math.abs(r - r0); k++) await page.keyboard.press(r > r0 ? keys.down : keys.up);
      for (let k = 0; k < Math.abs(c - c0); k++) await page.keyboard.press(c > c0 ? keys.right : keys.left);
      await mirrorWhen(page, 's.selected === a', i).catch(async () => {
        throw new Error(`the arrows from ${at} did not reach ${i}: at ${(await page.evaluate(() => window.sudoku.mirror.state)).selected}`);
      });
      await page.keyboard.press(String(solution[i]));
      at = i;
    }
    await play(page, 'wait 0.1\nexpect NewGameCompleted active true\nexpect pref EasyWin 1\nexpect WrongLabel text "0/3"');
    state = await mirrorWhen(page, 's.window === "NewGameCompleted" && s.title !== ""');
    await page.screenshot({ path: path.join(outDir, 'keys-win.png') });
    // The win is said, and its button is pressed from the keyboard too: the next game starts.
    const said = await page.evaluate(() => window.sudoku.mirror.said);
    if (!said.some((s) => s === state.title)) throw new Error(`the win "${state.title}" was not said: ${said.slice(-5)}`);
    await mirrorWhen(page, 's.items.some((i) => i.label === "New Game" && i.enabled)');
    await tabTo(page, 'New Game');
    await page.keyboard.press('Enter');
    await mirrorWhen(page, 's.board && !s.window');
    await play(page, 'wait 1\nexpect NewGameCompleted active false\nexpect pref LastLoadedEasy 1');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  });

  await test('the mirror speaks Chinese in a Chinese page', browser, async (context) => {
    const page = await openPage(context, '?ad=0&lang=zh&now=2026-03-09T08:30:00');
    await startClassic(page);
    await mirrorWhen(page, 's.board && s.selected >= 0');
    const tree = await axTree(page);
    const cells = tree.filter((n) => n.role === 'gridcell');
    if (cells[1].name !== cellName(1, given[1], true, 'zh') || cells[0].name !== cellName(0, 0, false, 'zh')) {
      throw new Error(`cells: ${cells[0].name} | ${cells[1].name}`);
    }
    await page.keyboard.press(String(solution[0]));
    await spoken(page, `填入 ${solution[0]}`);
    const lang = await page.evaluate(() => document.documentElement.lang);
    if (lang !== 'zh') throw new Error(`the page's language is ${lang}`);
  });
};
