// The mirror of the game for screen readers and the keyboard. The canvas is hidden from
// assistive technology; behind it this page keeps what the game says the screen shows
// (Module.sudokuMirror(json), after every frame that changed it): the board as an ARIA grid of
// 81 cells with a roving tab index, every control within a finger's reach as a real button with
// its visible text (grouped as the screen groups them; the window in front as a dialog), and a
// polite live region that says what changed. Its elements lie where the canvas draws their
// controls, unseen, so that a finger exploring the screen finds them.
//
// The page's keys come here, not to SDL: Tab and Shift+Tab move the browser's focus (the game's
// focus ring follows it when the keyboard moved it), Enter and Space press the focused button,
// and every other key goes to the game by its name ("up", "5", "shift+5", "ctrl+z", "back").
// window.sudoku.mirror holds the last state and every sentence said (for tests).
"use strict";
(function () {
  const Module = window.Module;
  const sudoku = window.sudoku = window.sudoku || {};
  const mirror = sudoku.mirror = { state: null, said: [] };
  if (!Module) return;
  // SDL listens for keys on the canvas alone, which never takes the focus.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () { ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = "#canvas"; });

  const style = document.createElement("style");
  style.textContent =
    "#mirror{position:fixed;left:0;top:0;width:100%;height:100%;overflow:hidden;opacity:0;pointer-events:none;z-index:1}" +
    "#mirror *{position:absolute;margin:0;padding:0;border:0;background:none;overflow:hidden;white-space:nowrap;font-size:12px}" +
    "#mirror-live{left:0;top:0;width:1px;height:1px}";
  document.head.appendChild(style);
  const root = document.createElement("div");
  root.id = "mirror";
  const live = document.createElement("div");
  live.id = "mirror-live";
  live.setAttribute("role", "status");
  live.setAttribute("aria-live", "polite");
  const main = document.createElement("div");
  main.setAttribute("role", "region");
  root.append(live, main);
  document.body.appendChild(root);

  // The grid: 81 cells in 9 rows, made once.
  const grid = document.createElement("div");
  grid.setAttribute("role", "grid");
  grid.setAttribute("aria-rowcount", "9");
  grid.setAttribute("aria-colcount", "9");
  const cells = [];
  for (let r = 0; r < 9; r++) {
    const row = document.createElement("div");
    row.setAttribute("role", "row");
    row.setAttribute("aria-rowindex", String(r + 1));
    for (let c = 0; c < 9; c++) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.setAttribute("aria-colindex", String(c + 1));
      cell.tabIndex = -1;
      cell.dataset.key = "cell:" + (r * 9 + c);
      cell.addEventListener("click", function () { call("sudoku_mirror_press", cell.dataset.key); });
      cells.push(cell);
      row.appendChild(cell);
    }
    grid.appendChild(row);
  }

  function call(name, key) {
    if (Module["_" + name]) Module.ccall(name, null, ["string"], [String(key)]);
  }

  function place(el, rect) {
    const k = window.devicePixelRatio || 1;
    el.style.left = rect[0] / k + "px";
    el.style.top = rect[1] / k + "px";
    el.style.width = rect[2] / k + "px";
    el.style.height = rect[3] / k + "px";
  }

  // Children of `parent` exactly `nodes`, in order, moving only what stands elsewhere (a moved
  // element would lose the focus).
  function arrange(parent, nodes) {
    nodes.forEach(function (node, i) {
      if (parent.children[i] !== node) parent.insertBefore(node, parent.children[i] || null);
    });
    while (parent.children.length > nodes.length) parent.removeChild(parent.lastElementChild);
  }

  const elements = new Map();  // item key -> element
  let ids = 0;
  const groups = new Map();    // part -> element
  let keyboard = false;        // the last input was a key (the focus ring then follows the focus)

  function itemElement(item) {
    if (item.kind === "board") return grid;
    let el = elements.get(item.key);
    const tag = item.kind === "text" ? "p" : "button";
    if (!el || el.tagName.toLowerCase() !== tag) {
      el = document.createElement(tag);
      el.id = "mirror-" + ++ids;
      el.dataset.key = item.key;
      if (tag === "button") {
        el.type = "button";
        el.addEventListener("click", function () {
          if (el.getAttribute("aria-disabled") !== "true") call("sudoku_mirror_press", el.dataset.key);
        });
        el.addEventListener("focus", function () { if (keyboard) call("sudoku_mirror_focus", el.dataset.key); });
      }
      elements.set(item.key, el);
    }
    if (el.textContent !== item.label) el.textContent = item.label;
    if (item.kind === "toggle") {
      el.setAttribute("role", "switch");
      el.setAttribute("aria-checked", item.on ? "true" : "false");
    }
    if (tag === "button") el.setAttribute("aria-disabled", item.enabled ? "false" : "true");
    place(el, item.rect);
    return el;
  }

  function groupElement(part, state) {
    let el = groups.get(part);
    if (!el) {
      el = document.createElement("div");
      groups.set(part, el);
    }
    if (part === state.window) {
      el.setAttribute("role", "dialog");
      el.setAttribute("aria-modal", "true");
      el.setAttribute("aria-label", state.title || state.name);
    } else if (state.parts[part]) {
      el.setAttribute("role", "group");
      el.setAttribute("aria-label", state.parts[part]);
    } else {
      el.removeAttribute("role");
      el.removeAttribute("aria-label");
    }
    el.style.left = el.style.top = "0";
    return el;
  }

  function render(state) {
    const before = mirror.state;
    mirror.state = state;
    document.documentElement.lang = state.lang;
    main.setAttribute("aria-label", state.name);
    const meta = document.querySelector('meta[name="theme-color"]');
    if (meta && meta.content !== state.accent) meta.content = state.accent;

    grid.setAttribute("aria-label", state.parts.BoardRow || state.name);
    if (state.board) {
      const roving = state.selected >= 0 ? state.selected : 0;
      cells.forEach(function (cell, i) {
        if (cell.textContent !== state.cells[i]) cell.textContent = state.cells[i];  // read even by VoiceOver
        cell.setAttribute("aria-selected", i === state.selected ? "true" : "false");
        cell.tabIndex = i === roving ? 0 : -1;
        place(cell, state.cellRects[i]);
      });
    }

    // Items in their groups, the groups in the order the screen draws them.
    const order = [], members = new Map(), used = new Set();
    state.items.forEach(function (item) {
      if (!item.label && item.kind !== "board") return;
      const g = groupElement(item.part, state);
      if (!members.has(g)) { members.set(g, []); order.push(g); }
      const el = itemElement(item);
      members.get(g).push(el);
      used.add(item.key);
    });
    members.forEach(function (nodes, g) {
      arrange(g, nodes);
      // A window says what it holds beside its title (the time of a win, what a choice does).
      if (g.getAttribute("role") === "dialog") {
        const told = nodes.filter(function (n) { return n.tagName === "P" && n.textContent !== state.title; });
        g.setAttribute("aria-describedby", told.map(function (n) { return n.id; }).join(" "));
      }
    });
    arrange(main, order);
    elements.forEach(function (el, key) { if (!used.has(key)) elements.delete(key); });
    groups.forEach(function (g, part) { if (!order.includes(g)) groups.delete(part); });

    follow(before, state);
    if (state.said.length) say(state.said, state.lang);
  }

  function focusable(state) {
    if (state.board && !state.window) return cells[state.selected >= 0 ? state.selected : 0];
    const dialog = groups.get(state.window);
    const inside = dialog || main;
    return inside.querySelector('button[aria-disabled="false"]') || inside.querySelector("button");
  }

  // The focus follows the game: into the window in front (once it shows a button), onto the
  // board when it came back, along the board with the selection; and into the game when it was
  // nowhere.
  function follow(before, state) {
    const active = document.activeElement;
    const dialog = state.window ? groups.get(state.window) : null;
    const opened = dialog && !dialog.contains(active) && dialog.querySelector("button");
    const closed = !state.window && before && before.window;
    const boardBack = state.board && !state.window && (!before || !before.board || before.selected < 0) && state.selected >= 0;
    const onCell = cells.includes(active);
    let target = null;
    if (opened || closed || boardBack) target = focusable(state);
    else if (onCell && state.board && active !== cells[state.selected]) target = focusable(state);
    else if (!active || active === document.body || !active.isConnected) target = focusable(state);
    if (target && target !== active && target.isConnected) target.focus({ preventScroll: true });
  }

  let sayTimer = 0;
  function say(sentences, lang) {
    mirror.said.push.apply(mirror.said, sentences);
    const text = sentences.join(lang === "zh" ? "。" : ". ");
    // Emptied first, so that the same sentence twice is said twice.
    live.textContent = "";
    clearTimeout(sayTimer);
    sayTimer = setTimeout(function () { live.textContent = text; }, 30);
  }

  Module.sudokuMirror = function (json) {
    try { render(JSON.parse(json)); } catch (e) { console.warn("sudoku mirror: " + e); }
  };

  // ---- keys ----
  const moves = { ArrowUp: "up", ArrowDown: "down", ArrowLeft: "left", ArrowRight: "right" };
  const plain = { Escape: "back", Backspace: "backspace", Delete: "delete", Enter: "enter", " ": "space",
                  f: "f", n: "n", u: "u", h: "h", p: "p", "?": "?" };
  // The game's name of a key, "" for a key it does not read (Ctrl+V: the paste event brings
  // the text).
  function keyName(e) {
    if (moves[e.key]) return moves[e.key];
    if (e.repeat) return "";
    const ctrl = e.ctrlKey || e.metaKey;
    const digit = /^(Digit|Numpad)([1-9])$/.exec(e.code || "");
    if (digit && !ctrl) return (e.shiftKey && digit[1] === "Digit" ? "shift+" : "") + digit[2];
    const k = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (ctrl) return { z: e.shiftKey ? "ctrl+shift+z" : "ctrl+z", y: "ctrl+y", c: "ctrl+c" }[k] || "";
    if (e.altKey) return "";
    return plain[k] || "";
  }

  function buttonsOf(container) {
    return Array.from(container.querySelectorAll("button"));
  }

  document.addEventListener("keydown", function (e) {
    keyboard = true;
    const state = mirror.state;
    const active = document.activeElement;
    const dialog = state && state.window ? groups.get(state.window) : null;
    if (e.key === "Tab") {
      // Within the window in front, round and round; from nowhere, into the game.
      if (dialog && dialog.contains(active)) {
        const list = buttonsOf(dialog), i = list.indexOf(active);
        const next = e.shiftKey ? (i <= 0 ? list.length - 1 : i - 1) : (i + 1) % list.length;
        if (list.length) { e.preventDefault(); list[next].focus(); }
      } else if (!root.contains(active) && state) {
        const t = focusable(state);
        if (t) { e.preventDefault(); t.focus(); }
      }
      return;
    }
    const onButton = active && active.tagName === "BUTTON" && root.contains(active);
    if ((e.key === "Enter" || e.key === " ") && onButton) return;  // the button's own click
    if (moves[e.key] && dialog && dialog.contains(active)) {
      // Over a window the arrows move along its buttons.
      const list = buttonsOf(dialog), i = list.indexOf(active);
      const step = e.key === "ArrowUp" || e.key === "ArrowLeft" ? -1 : 1;
      if (list.length) list[(i + step + list.length) % list.length].focus();
      e.preventDefault();
      return;
    }
    const name = keyName(e);
    if (!name) return;
    if (moves[e.key] && state && state.board && !cells.includes(active)) {
      const cell = focusable(state);
      if (cell) cell.focus({ preventScroll: true });
    }
    if (name !== "ctrl+c") e.preventDefault();  // Ctrl+C copies the page's way too
    call("sudoku_key", name);
  });
  ["pointerdown", "touchstart"].forEach(function (type) {
    window.addEventListener(type, function () { keyboard = false; }, { capture: true, passive: true });
  });
  // Where the focus goes the game's focus ring follows, once the keyboard moved it.
  root.addEventListener("focusin", function (e) {
    if (keyboard && cells.includes(e.target)) call("sudoku_mirror_focus", "");
  });
})();
