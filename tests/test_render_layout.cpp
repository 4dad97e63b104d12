// The game fills any window: headless screenshots at small and tall phones, a landscape phone
// and a desktop window show the theme's page colour along every edge (never the colour that
// shows where nothing is drawn), every control of the bar, the board, the tools and the pad
// whole on the screen, and the board's frame exactly where the layout's `dump` says, as wide as
// a portrait screen allows or nearly as tall as a wide one, in every theme. A window resized
// between the two arrangements keeps the game and shows the new one in the next frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "design/themes.h"
#include "headless_game.h"
#include "platform/sdl/renderer.h"
#include "shot_image.h"

namespace {

namespace fs = std::filesystem;
using plat::Color;

struct PixelRect {
  double x = 0, y = 0, w = 0, h = 0;
};

// Every active button below `node` whose rectangle does not lie whole on a w x h screen.
void Outside(const nlohmann::json& node, int w, int h, std::vector<std::string>& out) {
  if (!node.value("active", false)) return;
  if (node.contains("interactable")) {
    const auto& r = node["rect"];
    double x = r[0], y = r[1], rw = r[2], rh = r[3];
    if (x < -0.5 || y < -0.5 || x + rw > w + 0.5 || y + rh > h + 0.5) out.push_back(node["name"]);
  }
  for (const auto& c : node["children"]) Outside(c, w, h, out);
}

// Every active button below `node` whose rectangle overlaps `r` (pixels).
void Overlapping(const nlohmann::json& node, const PixelRect& r, std::vector<std::string>& out) {
  if (!node.value("active", false)) return;
  if (node.contains("interactable")) {
    const auto& b = node["rect"];
    double x = b[0], y = b[1], w = b[2], h = b[3];
    if (x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h) out.push_back(node["name"]);
  }
  for (const auto& c : node["children"]) Overlapping(c, r, out);
}

class RenderLayout : public HeadlessGame {
 protected:
  // Plays `script` headless in a window of w x h, from the start screen into the classic game.
  int Play(const std::string& script, int w, int h) { return PlayClassic(script, w, h, "1.2"); }

  // A shot and a dump of the same frame, named `name`.
  static std::string Capture(const std::string& name, const std::string& folder) {
    return "dump " + folder + "/" + name + ".json\nshot " + folder + "/" + name + ".png\n";
  }

  // The checks of one captured frame in `theme`; returns the board's rectangle in pixels.
  PixelRect ExpectFilled(const std::string& name, int w, int h, const sudoku::Theme& theme) {
    SCOPED_TRACE(name);
    ShotImage s = ShotImage::Load(Path(name + ".png"));
    EXPECT_EQ(s.w, w);
    EXPECT_EQ(s.h, h);
    if (s.w != w || s.h != h) return {};
    // Every pixel of the outermost rows and columns is the page colour.
    int off = 0, clear = 0;
    auto edge = [&](int x, int y) {
      uint32_t p = s.At(x, y);
      clear += p == plat::sdl::Renderer::kClear;
      off += !NearColour(p, theme.MainBgColor, 1);
    };
    for (int x = 0; x < w; ++x) edge(x, 0), edge(x, h - 1);
    for (int y = 0; y < h; ++y) edge(0, y), edge(w - 1, y);
    EXPECT_EQ(clear, 0) << "edge pixels in the clear colour";
    EXPECT_EQ(off, 0) << "edge pixels that are not the page colour";

    std::ifstream in(Path(name + ".json"));
    nlohmann::json dump = nlohmann::json::parse(in);
    const nlohmann::json* board = FindActive(dump, "Board");
    EXPECT_NE(board, nullptr);
    if (!board) return {};
    // Every control of the rows within reach: whole on the screen.
    std::vector<std::string> offScreen;
    for (const char* row : {"Bar", "BoardRow", "ToolsRow", "PadRow"})
      if (const nlohmann::json* r = FindActive(dump, row)) Outside(*r, w, h, offScreen);
    EXPECT_TRUE(offScreen.empty()) << "controls off the screen: " << testing::PrintToString(offScreen);
    PixelRect b{(*board)["rect"][0], (*board)["rect"][1], (*board)["rect"][2], (*board)["rect"][3]};
    // The frame in the theme's strong colour just inside each edge of the rectangle, the page just
    // outside it (away from the rounded corners).
    int inside = 0, outside = 0, samples = 0;
    for (double t : {0.25, 0.5, 0.75}) {
      int xs[] = {static_cast<int>(b.x + 1.5), static_cast<int>(b.x + b.w - 2.5), static_cast<int>(b.x + b.w * t),
                  static_cast<int>(b.x + b.w * t)};
      int ys[] = {static_cast<int>(b.y + b.h * t), static_cast<int>(b.y + b.h * t), static_cast<int>(b.y + 1.5),
                  static_cast<int>(b.y + b.h - 2.5)};
      int dx[] = {-4, 4, 0, 0}, dy[] = {0, 0, -4, 4};
      for (int k = 0; k < 4; ++k) {
        ++samples;
        inside += NearColour(s.At(xs[k], ys[k]), theme.darkColor, 2);
        outside += NearColour(s.At(xs[k] + dx[k], ys[k] + dy[k]), theme.MainBgColor, 2);
      }
    }
    EXPECT_EQ(inside, samples) << "the board's frame along the edges of its rectangle";
    EXPECT_EQ(outside, samples) << "the page just outside it";
    EXPECT_NEAR(b.w, b.h, 1.0) << "square";
    if (w < h) {
      EXPECT_GE(b.w / w, 0.92) << "as wide as the screen allows";
    } else {
      EXPECT_GE(b.h / h, 0.85) << "nearly the full height";
      EXPECT_LT(b.x + b.w, w * 0.7) << "on the left";
    }
    return b;
  }
};

TEST_F(RenderLayout, EveryWindowShapeIsFilledToTheEdgesWithTheBoardWhereTheLayoutSays) {
  struct Size {
    int w, h;
  };
  for (Size sz : {Size{360, 640}, Size{390, 844}, Size{412, 915}, Size{430, 932}, Size{1080, 2400}, Size{844, 390},
                  Size{1280, 800}}) {
    std::string name = std::to_string(sz.w) + "x" + std::to_string(sz.h);
    ASSERT_EQ(Play(Capture(name, dir.string()), sz.w, sz.h), 0) << name;
    ExpectFilled(name, sz.w, sz.h, design::Themes()[0]);
    fs::remove_all(dir / "data");
  }
}

TEST_F(RenderLayout, ResizingBetweenTheArrangementsKeepsTheGameAndSettlesInTheNextFrame) {
  const std::string f = dir.string();
  // A digit entered on a phone's screen; the window turned wide, then back; then the night theme.
  ASSERT_EQ(
      Play("tap Board/02\npad 2\nwait 1.5\n" + Capture("tall", f) + "window 1280x800\nwait 0.02\n" +
               Capture("wide", f) + "expect Board/02/lbl text \"2\"\nwindow 412x915\nwait 0.02\n" + Capture("back", f) +
               "tap SettingsButton\nwait 0.6\ntap SettingMenu/ThemeButton\nwait 0.8\ntap ThemeManager/Theme5\n"
               "tap ThemeManager/OkButton\nwait 0.6\ntap SettingMenu/BackButton\nwait 0.6\nwindow 1280x800\n"
               "wait 0.02\n" +
               Capture("night", f),
           412, 915),
      0);
  PixelRect tall = ExpectFilled("tall", 412, 915, design::Themes()[0]);
  ExpectFilled("wide", 1280, 800, design::Themes()[0]);
  PixelRect back = ExpectFilled("back", 412, 915, design::Themes()[0]);
  EXPECT_NEAR(back.x, tall.x, 0.5) << "back where it was";
  EXPECT_NEAR(back.y, tall.y, 0.5);
  ExpectFilled("night", 1280, 800, design::Themes()[5]);
}

TEST_F(RenderLayout, ThePageColourReachesTheEdgesInEveryTheme) {
  const std::string f = dir.string();
  std::string script;
  for (int theme = 1; theme < 6; ++theme)
    script += "tap SettingsButton\nwait 0.6\ntap SettingMenu/ThemeButton\nwait 0.8\ntap ThemeManager/Theme" +
              std::to_string(theme) + "\ntap ThemeManager/OkButton\nwait 0.6\ntap SettingMenu/BackButton\nwait 0.6\n" +
              Capture("theme" + std::to_string(theme), f);
  ASSERT_EQ(Play(script, 844, 390), 0);
  for (int theme = 1; theme < 6; ++theme)
    ExpectFilled("theme" + std::to_string(theme), 844, 390, design::Themes()[theme]);
}

// The notice that the game cannot save (it stays while the disk is full) and the word that a
// damaged store was repaired stand clear of every control within reach: the game's rows, and
// the start panel's buttons, at every window shape.
TEST_F(RenderLayout, TheSaveNoticeCoversNoControl) {
  const std::string f = dir.string();
  struct Size {
    int w, h;
  };
  for (Size sz : {Size{360, 640}, Size{390, 844}, Size{844, 390}, Size{1280, 800}}) {
    const std::string game = "game" + std::to_string(sz.w), panel = "panel" + std::to_string(sz.w);
    SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
    ASSERT_EQ(Play("disk full true\ntap Board/02\npad 2\nwait 0.5\ndump " + f + "/" + game +
                       ".json\ntap HomeButton\nwait 0.6\ntap quitPanel/OkButton\nwait 1.2\ndump " + f + "/" + panel +
                       ".json\ndisk full false\nwait 0.1\n",
                   sz.w, sz.h),
              0);
    for (const auto& [name, parts] :
         {std::pair{game, std::vector<std::string>{"Bar", "BoardRow", "ToolsRow", "PadRow"}},
          std::pair{panel, std::vector<std::string>{"StartPanel"}}}) {
      std::ifstream in(Path(name + ".json"));
      nlohmann::json dump = nlohmann::json::parse(in);
      const nlohmann::json* notice = FindActive(dump, "SaveNoticeBox");
      ASSERT_NE(notice, nullptr) << name;
      PixelRect r{(*notice)["rect"][0], (*notice)["rect"][1], (*notice)["rect"][2], (*notice)["rect"][3]};
      std::vector<std::string> covered;
      for (const std::string& part : parts)
        if (const nlohmann::json* p = FindActive(dump, part)) Overlapping(*p, r, covered);
      EXPECT_TRUE(covered.empty()) << name << ": the notice covers " << testing::PrintToString(covered);
    }
    fs::remove_all(dir / "data");
  }
}

}  // namespace
