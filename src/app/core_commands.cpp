// The script commands that need only the platform core (and the board's JSON form, to read a
// saved board).

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/command_table.h"
#include "app/script_runner.h"
#include "model/board_json.h"
#include "platform/app_shell.h"
#include "platform/clipboard.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/parse_number.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "platform/sqlite_fault_vfs.h"
#include "platform/widget.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#endif

namespace app {

namespace {

using Args = std::vector<std::string>;

// Depth-first search that also finds inactive widgets. Later children are tried first, and a
// child's own name is tested before its subtree, so of two siblings with the same name the later
// one wins. Destroyed widgets are skipped with all that is below them. The starting node itself is
// not tested.
plat::Widget* FindAnyBelow(plat::Widget* node, const std::string& name) {
  for (int i = node->childCount() - 1; i >= 0; --i) {
    plat::Widget* c = node->child(i);
    if (c->destroyed()) continue;
    if (c->name() == name) return c;
    if (auto* f = FindAnyBelow(c, name)) return f;
  }
  return nullptr;
}

// Builds the path from the widget upwards, putting each name in front. The loop stops at the node
// without a parent, so the root's name is left out: a Button in a Panel under the root gives
// "/Panel/Button", and the root itself gives "/".
std::string Describe(plat::Widget* w) {
  std::string path;
  for (; w && w->parent(); w = w->parent()) path = "/" + w->name() + path;
  return path.empty() ? "/" : path;
}

// A press and a release one frame apart, like a quick finger.
CommandResult TapAt(float x, float y) {
  CommandResult r;
  // The coordinates are captured by value because the steps run after this function has returned.
  r.beforeFrames.push_back([x, y] { plat::Input::Get().PointerDown(x, y); });
  r.beforeFrames.push_back([x, y] { plat::Input::Get().PointerUp(x, y); });
  return r;
}

// Where a finger would touch the widget at PATH, or why it could not.
CommandResult Reach(const std::string& path, plat::Vec2& at) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return CommandResult::Fail("no screen");
  root->ApplyLayout();
  plat::Widget* w = FindScriptPath(root, path);
  if (!w) return CommandResult::Fail("no active widget at " + path);
  // A window closing over it takes a finger's taps until its fade ends; a script's tap ends the
  // fade at once, as the player's next tap would find it gone (no script waits for it).
  auto reach = plat::Input::ReachPastClosing(root, w);
  if (!reach.hit) return CommandResult::Fail(path + " does not take the pointer");
  if (!reach.onScreen) return CommandResult::Fail(path + " is off the screen");
  if (!reach.reachable) return CommandResult::Fail(path + " is covered by " + Describe(reach.hit));
  at = reach.point;
  return {};
}

CommandResult TapWidget(const std::string& path) {
  plat::Vec2 at;
  if (CommandResult r = Reach(path, at); !r.error.empty()) return r;
  return TapAt(at.x, at.y);
}

// press PATH / release: a finger that stays down (a long press is `press`, `wait`, `release`).
CommandResult Press(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects PATH");
  plat::Vec2 at;
  if (CommandResult r = Reach(a[1], at); !r.error.empty()) return r;
  CommandResult r;
  r.beforeFrames.push_back([at] { plat::Input::Get().PointerDown(at.x, at.y); });
  return r;
}

CommandResult Release(const Args& a) {
  if (a.size() != 1) return CommandResult::Fail("expects nothing");
  if (!plat::Input::Get().PointerHeld()) return CommandResult::Fail("no finger is down");
  CommandResult r;
  r.beforeFrames.push_back([] {
    plat::Vec2 at = plat::Input::Get().PointerPosition();
    plat::Input::Get().PointerUp(at.x, at.y);
  });
  return r;
}

// A single canvas group with alpha 0 on the widget or an ancestor hides it. The widget's own
// colour counts only when it has a graphic, so a plain container with a clear colour is still
// visible. Position and covering by other widgets are not looked at.
bool Visible(const plat::Widget* w) {
  if (!w->activeInHierarchy()) return false;
  for (const plat::Widget* p = w; p; p = p->parent())
    if (auto* g = p->canvasGroup(); g && g->alpha <= 0) return false;
  return w->color().a > 0 || w->graphic().kind == plat::GraphicKind::None;
}

nlohmann::ordered_json DumpTree(const plat::Widget* w) {
  nlohmann::ordered_json j;
  j["name"] = w->name();
  j["active"] = w->activeSelf();
  j["visible"] = Visible(w);
  if (!w->text().empty() || w->graphic().kind == plat::GraphicKind::Text) j["text"] = w->text();
  auto c = w->color();
  j["color"] = {c.r, c.g, c.b, c.a};
  // Where it is after layout, in window pixels (top-left origin, y down).
  plat::Rect r = w->ScreenRect();
  float k = plat::Screen::PixelScale();
  auto px = [k](float v) { return std::round(v * k * 100) / 100; };
  j["rect"] = {px(r.x), px(r.y), px(r.w), px(r.h)};
  if (auto* t = w->toggle()) j["isOn"] = t->isOn();
  if (auto* s = w->slider()) j["value"] = s->value;
  if (auto* b = w->button()) j["interactable"] = b->interactable;
  auto& kids = j["children"] = nlohmann::ordered_json::array();
  for (int i = 0; i < w->childCount(); ++i)
    if (!w->child(i)->destroyed()) kids.push_back(DumpTree(w->child(i)));
  return j;
}

CommandResult Wait(const Args& a) {
  // Longer than a day is a typing slip that would keep the game running for ever.
  constexpr double kLongestWait = 24 * 60 * 60;
  // The size is tested before a[1] is read, so a wrong argument count and a bad number both end as
  // an empty value and share one message.
  auto s = a.size() == 2 ? plat::ParseNumber<double>(a[1]) : std::nullopt;
  if (!s || *s < 0 || *s > kLongestWait)
    return CommandResult::Fail("expects SECONDS, a finite number from 0 to 86400");
  CommandResult r;
  // Seconds become a count of frames at 60 a second, rounded to the nearest: 0.5 gives 30, 0.01
  // (0.6 frames) gives 1, and 0.008 (0.48 frames) gives 0. The longest wait is 5184000 frames.
  r.extraFrames = std::lround(*s * 60.0);
  return r;
}

// wait-quit SECONDS: the frames of up to that much time, during which the game must quit (a
// script's last line, since nothing runs after the quit).
CommandResult WaitQuit(const Args& a) {
  CommandResult r = Wait(a);
  if (!r.error.empty()) return r;
  r.afterFrames = [seconds = a[1]] { return "the game was still running after " + seconds + " s"; };
  return r;
}

// disk full true|false: the store's file acts as on a full disk, or as normal again.
CommandResult Disk(const Args& a) {
  if (a.size() != 3 || a[1] != "full" || (a[2] != "true" && a[2] != "false"))
    return CommandResult::Fail("expects full true|false");
  plat::SimulateFullDisk(a[2] == "true");
  return {};
}

// crash: the process dies at once, as on a power cut or a kill -9 (nothing more is saved).
CommandResult Crash(const Args& a) {
  if (a.size() != 1) return CommandResult::Fail("takes no arguments");
  // SIGKILL cannot be caught and skips exit handlers and destructors, so output still in the C
  // stdio buffers would be lost without this flush.
  std::fflush(nullptr);
  std::raise(SIGKILL);
  return {};
}

CommandResult Tap(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects PATH");
  return TapWidget(a[1]);
}

// Unlike TapWidget, this does not check what lies at the point, so a tap on empty space is no
// failure here.
CommandResult TapAtCmd(const Args& a) {
  auto x = a.size() == 3 ? plat::ParseNumber<double>(a[1]) : std::nullopt;
  auto y = a.size() == 3 ? plat::ParseNumber<double>(a[2]) : std::nullopt;
  if (!x || !y) return CommandResult::Fail("expects X Y");
  return TapAt(static_cast<float>(*x), static_cast<float>(*y));
}

// Takes exactly one character, so "0" and "10" are refused; `pad 5` taps NumberPad/Num5 with all
// the checks of TapWidget.
CommandResult Pad(const Args& a) {
  if (a.size() != 2 || a[1].size() != 1 || a[1][0] < '1' || a[1][0] > '9')
    return CommandResult::Fail("expects a digit 1-9");
  return TapWidget("NumberPad/Num" + a[1]);
}

CommandResult Key(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects NAME");
  const std::string& key = a[1];
  CommandResult r;
  r.beforeFrames.push_back([key] { plat::Input::Get().KeyDown(key); });
  return r;
}

// The game window losing and regaining focus, as the window reports it: once per change, before
// the next frame. A second `focus lost` without a `focus back` is a mistake in the script.
CommandResult Focus(const Args& a) {
  // Remembers the state between commands, starting with the focus held. It follows the script's
  // commands, not the real window, and changes as soon as the command is accepted, before the
  // queued notification runs.
  static bool lost = false;
  if (a.size() != 2 || (a[1] != "lost" && a[1] != "back")) return CommandResult::Fail("expects lost|back");
  bool want = a[1] == "lost";
  if (want == lost) return CommandResult::Fail(want ? "focus is already lost" : "the window has focus");
  lost = want;
  CommandResult r;
  r.beforeFrames.push_back([want] { plat::AppShell::Get().NotifyPause(want); });
  return r;
}

// The checks of `expect PATH CHECK VALUE`: each gets the root, PATH and VALUE.
using Check = CommandResult (*)(plat::Widget* root, const std::string& path, const std::string& want);

CommandResult Flag(const std::string& word, const std::string& t, bool& out) {
  if (t != "true" && t != "false") return CommandResult::Fail(word + " expects true or false");
  out = t == "true";
  return {};
}

CommandResult ExpectText(plat::Widget* root, const std::string& path, const std::string& want) {
  plat::Widget* w = FindScriptPath(root, path);
  if (!w) return CommandResult::Fail("no active widget at " + path);
  if (w->text() != want) return CommandResult::Fail(path + " shows \"" + w->text() + "\", expected \"" + want + "\"");
  return {};
}

CommandResult ExpectActive(plat::Widget* root, const std::string& path, const std::string& want) {
  bool on = false;
  if (auto bad = Flag("active", want, on); !bad.error.empty()) return bad;
  plat::Widget* w = FindScriptPath(root, path, true);
  bool is = w && w->activeInHierarchy();
  if (is != on) return CommandResult::Fail(path + (is ? " is active" : w ? " is inactive" : " does not exist"));
  return {};
}

CommandResult ExpectInteractable(plat::Widget* root, const std::string& path, const std::string& want) {
  bool on = false;
  if (auto bad = Flag("interactable", want, on); !bad.error.empty()) return bad;
  plat::Widget* w = FindScriptPath(root, path);
  if (!w || !w->button()) return CommandResult::Fail("no active button at " + path);
  if (w->button()->interactable != on)
    return CommandResult::Fail(path + (w->button()->interactable ? " is interactable" : " is not interactable"));
  return {};
}

CommandResult ExpectOn(plat::Widget* root, const std::string& path, const std::string& want) {
  bool on = false;
  if (auto bad = Flag("on", want, on); !bad.error.empty()) return bad;
  plat::Widget* w = FindScriptPath(root, path);
  if (!w || !w->toggle()) return CommandResult::Fail(path + " is no active toggle");
  if (w->toggle()->isOn() != on) return CommandResult::Fail(path + " is " + (w->toggle()->isOn() ? "on" : "off"));
  return {};
}

CommandResult ExpectValue(plat::Widget* root, const std::string& path, const std::string& want) {
  auto parsed = plat::ParseNumber<double>(want);
  if (!parsed) return CommandResult::Fail("value expects a number");
  plat::Widget* w = FindScriptPath(root, path);
  if (!w || !w->slider()) return CommandResult::Fail("no active slider at " + path);
  // The stored value is a float: compare at float precision.
  if (w->slider()->value != static_cast<float>(*parsed))
    return CommandResult::Fail(path + " is at " + std::to_string(w->slider()->value) + ", expected " + want);
  return {};
}

CommandResult ExpectIcon(plat::Widget* root, const std::string& path, const std::string& want) {
  plat::Widget* w = FindScriptPath(root, path);
  if (!w) return CommandResult::Fail("no active widget at " + path);
  const std::string& icon = w->graphic().icon;
  if (icon != want) return CommandResult::Fail(path + " shows icon \"" + icon + "\", expected \"" + want + "\"");
  return {};
}

// Each channel in 0-255, written as hexadecimal RRGGBB (or RRGGBBAA with the alpha).
CommandResult ExpectColor(plat::Widget* root, const std::string& path, const std::string& hex) {
  // Six digits compare red, green and blue and ignore alpha; eight digits compare alpha too. The
  // digits are checked first because std::stoul would accept a sign or leading spaces and throw on
  // other text. Eight hexadecimal digits fit in 32 bits.
  bool withAlpha = hex.size() == 8;
  if ((hex.size() != 6 && !withAlpha) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return CommandResult::Fail("color expects RRGGBB or RRGGBBAA");
  auto v = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
  plat::Widget* w = FindScriptPath(root, path);
  if (!w) return CommandResult::Fail("no active widget at " + path);
  auto byte = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
  plat::Color c = w->color();
  // Packs the channels in the order they are written: red 1, green 0.5 and blue 0 become 255, 128
  // and 0, which is FF8000. Comparing numbers makes the case of the digits irrelevant.
  unsigned is = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  if (withAlpha) is = is << 8 | byte(c.a);
  if (is == v) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, withAlpha ? "%08X" : "%06X", is);
  return CommandResult::Fail(path + " is coloured " + buf + ", expected " + hex);
}

const WordRow<Check> kChecks[] = {
    {"text", "\"T\"", ExpectText, "the widget's text is T"},
    {"active", "true|false", ExpectActive, "the widget is shown (false also when there is none)"},
    {"interactable", "true|false", ExpectInteractable, "the button takes taps"},
    {"on", "true|false", ExpectOn, "the toggle's state"},
    {"value", "N", ExpectValue, "the slider's value, compared as a float"},
    {"icon", "\"NAME\"", ExpectIcon, "the vector picture it shows (a lit star, a dark star_outline)"},
    {"color", "RRGGBB", ExpectColor,
     "its colour in hexadecimal, without # (a comment); RRGGBBAA with the alpha"},
};

// `expect pref KEY VALUE`: numbers compare by value (1.5 equals 1.50), other values as texts.
CommandResult ExpectPref(const Args& a) {
  if (a.size() != 4) return CommandResult::Fail("expects pref KEY VALUE");
  auto v = plat::PrefsStore::Get().DebugValue(a[2]);
  if (!v) return CommandResult::Fail("pref " + a[2] + " is not stored (expected \"" + a[3] + "\")");
  if (*v == a[3]) return {};
  auto x = plat::ParseNumber<double>(*v), y = plat::ParseNumber<double>(a[3]);
  if (x && y && *x == *y) return {};
  return CommandResult::Fail("pref " + a[2] + " is \"" + *v + "\", expected \"" + a[3] + "\"");
}

// `expect saved KEY CELL num N` / `expect saved KEY CELL notes "DIGITS"`: the board stored under
// KEY (a saved game) holds N in cell CELL (0 empty), or exactly those notes ("" none).
CommandResult ExpectSaved(const Args& a) {
  if (a.size() != 6 || (a[4] != "num" && a[4] != "notes"))
    return CommandResult::Fail("expects saved KEY CELL num N | saved KEY CELL notes \"DIGITS\"");
  auto cell = plat::ParseNumber<int>(a[3]);
  if (!cell || *cell < 0 || *cell > 80) return CommandResult::Fail("CELL is a cell index 0-80");
  auto text = plat::PrefsStore::Get().DebugValue(a[2]);
  if (!text) return CommandResult::Fail("pref " + a[2] + " is not stored");
  sudoku::DataGame game;
  std::string why;
  if (!sudoku::ParseBoardJson(*text, game, &why) || game.blocks.size() != 81)
    return CommandResult::Fail("pref " + a[2] + " is not a board of 81 cells" + (why.empty() ? "" : ": " + why));
  const sudoku::DataBlock& b = game.blocks[static_cast<size_t>(*cell)];
  std::string is;
  if (a[4] == "num") {
    is = std::to_string(b.num);
  } else {
    for (int d = 1; d <= 9; ++d)
      if (b.hintNum[d - 1]) is += static_cast<char>('0' + d);
  }
  if (is == a[5]) return {};
  return CommandResult::Fail("saved cell " + a[3] + " of " + a[2] + " has " + a[4] + " \"" + is + "\", expected \"" +
                             a[5] + "\"");
}

// `expect clipboard "TEXT"`: what a copy put on the clipboard.
CommandResult ExpectClipboard(const Args& a) {
  if (a.size() != 3) return CommandResult::Fail("expects clipboard \"TEXT\"");
  std::string is = plat::Clipboard::Get().Text();
  if (is == a[2]) return {};
  return CommandResult::Fail("the clipboard holds \"" + is + "\", expected \"" + a[2] + "\"");
}

CommandResult Expect(const Args& a) {
  // pref KEY VALUE, saved KEY CELL ..., clipboard "TEXT", or PATH CHECK VALUE with a check of the
  // table
  if (a.size() >= 2 && a[1] == "pref") return ExpectPref(a);
  if (a.size() >= 2 && a[1] == "saved") return ExpectSaved(a);
  if (a.size() >= 2 && a[1] == "clipboard") return ExpectClipboard(a);
  if (a.size() != 4) {
    std::string forms;
    for (const auto& row : kChecks) forms += UsageOf(row, "PATH ") + " | ";
    return CommandResult::Fail("expects " + forms + "pref KEY VALUE | saved KEY CELL num|notes VALUE");
  }
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return CommandResult::Fail("no screen");
  const auto* check = FindWord<Check>(kChecks, a[2]);
  if (!check) return CommandResult::Fail("unknown check \"" + a[2] + "\"");
  return check->handler(root, a[1], a[3]);
}

CommandResult Dump(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects FILE.json");
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return CommandResult::Fail("no screen");
  root->ApplyLayout();  // the rectangles as the frame is drawn
  std::string json = DumpTree(root).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::ofstream out(a[1], std::ios::binary | std::ios::trunc);
  out << json;
  out.close();
  if (!out) return CommandResult::Fail("cannot write " + a[1]);
#ifdef __EMSCRIPTEN__
  plat::web::PublishDump(a[1], json);  // the page's tests read it from window.sudoku.dumps
#endif
  return {};
}

using Handler = CommandResult (*)(const Args&);
const WordRow<Handler> kCommands[] = {
    {"tap", "PATH", Tap, "press and release on the centre of the widget at PATH"},
    {"tap-at", "X Y", TapAtCmd, "press and release at design coordinates"},
    {"pad", "D", Pad, "press digit D (1-9) on the number pad"},
    {"press", "PATH", Press, "put a finger down on the centre of the widget at PATH and keep it there"},
    {"release", "", Release, "lift the finger that is down"},
    {"key", "NAME", Key, "press a key: back, a digit, an arrow, backspace, ..."},
    {"focus", "lost|back", Focus, "the window loses or regains focus"},
    {"wait", "SECONDS", Wait, "run the frames of that much time (at most a day)"},
    {"wait-quit", "SECONDS", WaitQuit,
     "run frames until the game quits, failing when it still runs after SECONDS (a script's last line)"},
    {"expect", "", Expect, ""},  // its checks are listed from their own table
    {"dump", "FILE.json", Dump,
     "the widget tree as JSON (with isOn, value, interactable, and each widget's rect [x, y, width, "
     "height] in window pixels)"},
    {"disk", "full true|false", Disk, "the store's file acts as on a full disk, or as normal again"},
    {"crash", "", Crash, "the game dies at once, as on a kill -9"},
};

}  // namespace

// The root must not be null. With lastMayBeInactive, only the last name may be inactive and the
// part before it must still be an active path: for "Panel/Hint", Panel is looked up as active and
// Hint is then sought below it. An active match is preferred; FindAnyBelow is the fallback and
// searches at any depth.
plat::Widget* FindScriptPath(plat::Widget* root, const std::string& path, bool lastMayBeInactive) {
  if (!lastMayBeInactive) return root->FindActivePath(path);
  auto slash = path.rfind('/');
  plat::Widget* base = slash == std::string::npos ? root : root->FindActivePath(path.substr(0, slash));
  if (!base) return nullptr;
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (auto* w = base->FindActivePath(last)) return w;
  return FindAnyBelow(base, last);
}

void RegisterCoreCommands() {
  for (const auto& row : kCommands) ScriptRunner::Register(row.word, row.handler);
}

std::vector<HelpLine> CoreCommandHelp() {
  std::vector<HelpLine> out;
  for (const auto& row : kCommands) {
    if (row.handler != Expect) {
      AppendHelp<Handler>(out, std::span(&row, 1));
      continue;
    }
    AppendHelp<Check>(out, kChecks, "expect PATH ");
    out.push_back({"expect pref KEY VALUE", "the stored value of KEY is VALUE (numbers compare by value)"});
    out.push_back({"expect saved KEY CELL num N", "the board stored under KEY holds N (0 empty) in cell CELL (0-80)"});
    out.push_back({"expect saved KEY CELL notes \"DIGITS\"", "its notes there are exactly DIGITS (\"\" none)"});
    out.push_back({"expect clipboard \"TEXT\"", "the clipboard holds TEXT (what a copy put there)"});
  }
  return out;
}

}  // namespace app
