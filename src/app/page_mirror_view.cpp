// Built for the browser page only.
#ifdef __EMSCRIPTEN__

#include "app/page_mirror_view.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/frame_loop.h"
#include "platform/localization.h"
#include "platform/web/page_mirror.h"
#include "screens/desktop_keys.h"
#include "screens/screen_reader.h"

namespace app::web {

namespace {

sudoku::ScreenReader gReader;
// The mirror looks at most ten times a second while the screen keeps changing (an animation
// changes it every frame); the first change after a quiet spell is told at once.
constexpr double kLookEvery = 0.1;
std::chrono::steady_clock::time_point gLastLook{};

nlohmann::json Rect(const plat::Rect& r) {
  auto v = [](float x) { return std::round(x * 10) / 10; };
  return {v(r.x), v(r.y), v(r.w), v(r.h)};
}


const char* KindName(sudoku::ReaderItem::Kind k) {
  switch (k) {
    case sudoku::ReaderItem::Kind::Button: return "button";
    case sudoku::ReaderItem::Kind::Toggle: return "toggle";
    case sudoku::ReaderItem::Kind::Board: return "board";
    default: return "text";
  }
}

std::string ViewJson(const sudoku::ReaderView& v, const std::vector<std::string>& said) {
  nlohmann::json j;
  j["lang"] = plat::Localization::Get().language();
  j["name"] = plat::Tr("game_title");
  j["window"] = v.window;
  j["title"] = v.title;
  j["accent"] = v.accent.Hex();
  auto& parts = j["parts"] = nlohmann::json::object();
  auto& items = j["items"] = nlohmann::json::array();
  for (const sudoku::ReaderItem& i : v.items) {
    items.push_back({{"kind", KindName(i.kind)}, {"key", i.key}, {"label", i.label}, {"part", i.part},
                     {"enabled", i.enabled}, {"on", i.on}, {"rect", Rect(i.rect)}});
    if (!parts.contains(i.part)) parts[i.part] = sudoku::ScreenReader::PartLabel(i.part);
  }
  j["board"] = v.board;
  j["selected"] = v.selected;
  if (v.board) {
    auto& cells = j["cells"] = nlohmann::json::array();
    auto& rects = j["cellRects"] = nlohmann::json::array();
    for (int c = 0; c < 81; ++c) {
      cells.push_back(sudoku::CellLabel(c, v.cells[c]));
      rects.push_back(Rect(v.cellRects[c]));
    }
  }
  j["said"] = said;
  return j.dump();
}

void LookNow() {
  gLastLook = std::chrono::steady_clock::now();
  if (!gReader.Look(plat::FrameLoop::Get().root())) return;
  plat::web::PublishMirror(ViewJson(gReader.view(), gReader.TakeSaid()));
}

}  // namespace

void StartMirror() {
  plat::web::MirrorCalls calls;
  calls.look = [] { LookNow(); };
  calls.press = [](const std::string& key) {
    sudoku::ScreenReader::Press(plat::FrameLoop::Get().root(), gReader.view(), key);
  };
  calls.focus = [](const std::string& key) {
    if (!sudoku::DesktopKeys::intance) return;
    // The focus ring follows the page's focus over the controls; on the board the selection shows.
    plat::Widget* w = key.rfind("cell:", 0) == 0 ? nullptr : sudoku::ScreenReader::Find(gReader.view(), key);
    sudoku::DesktopKeys::intance->FocusOn(w);
  };
  plat::web::SetMirrorCalls(std::move(calls));
}

void MirrorAfterFrame() {
  if (!gReader.Stale()) return;
  // The first picture goes on the screen before the mirror is first built.
  if (gLastLook == std::chrono::steady_clock::time_point{}) {
    plat::web::LookLater(0, /*afterPaint=*/true);
    return;
  }
  double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - gLastLook).count();
  if (since >= kLookEvery)
    LookNow();
  else
    plat::web::LookLater((kLookEvery - since) * 1000);
}

}  // namespace app::web

#endif  // __EMSCRIPTEN__
