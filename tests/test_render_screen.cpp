// Screenshots of the real game, played headless by a script: the board is square and centred
// at any window size, an entered digit shows in its cell, and the pause cover hides every digit.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "design/game_screen.h"
#include "design/themes.h"
#include "headless_game.h"
#include "shot_image.h"

namespace {

namespace fs = std::filesystem;
using plat::Color;

using Shot = ShotImage;

bool Near(uint32_t p, const Color& c, int tol) { return NearColour(p, c, tol); }

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int W() const { return x1 - x0 + 1; }
  int H() const { return y1 - y0 + 1; }
};

// The board: the connected region of the theme's strong colour (frame and box lines) met first
// on the row through the board's centre; its width on that row, its height on the middle
// column (a badge touching the frame does not count).
Box FindBoard(const Shot& s, const Color& frame) {
  float scale = std::min(s.w / plat::kDesignWidth, s.h / plat::kDesignHeight);
  int row = static_cast<int>((s.h - plat::kDesignHeight * scale) / 2 + (design::layout::kBarHeight + design::layout::kBoardSize / 2) * scale);
  Box box;
  int seed = -1;
  for (int x = 0; x < s.w && seed < 0; ++x)
    if (Near(s.At(x, row), frame, 1)) seed = x;
  if (seed < 0) return box;
  std::vector<char> seen(s.px.size(), 0);
  std::vector<std::pair<int, int>> todo{{seed, row}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) continue;
    char& m = seen[static_cast<size_t>(y) * s.w + x];
    if (m || !Near(s.At(x, y), frame, 1)) continue;
    m = 1;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (int x = 0; x < s.w; ++x)
    if (seen[static_cast<size_t>(row) * s.w + x]) box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
  int mid = (box.x0 + box.x1) / 2;
  for (int y = 0; y < s.h; ++y)
    if (seen[static_cast<size_t>(y) * s.w + mid]) box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
  return box;
}

// The middle of a cell's face (a quarter of the cell each way from its centre).
struct CellArea {
  int x0, y0, x1, y1;
};
CellArea CellCentre(const Box& board, int index) {
  namespace L = design::layout;
  const float box = (L::kBoardSize - 2 * L::kBoardFrame - 2 * L::kBoxGap) / 3;
  const float cell = (box - 2 * L::kCellGap) / 3;
  auto centre = [&](int i) { return L::kBoardFrame + (i / 3) * (box + L::kBoxGap) + (i % 3) * (cell + L::kCellGap) + cell / 2; };
  float k = board.W() / L::kBoardSize;
  int cx = board.x0 + static_cast<int>(centre(index % 9) * k), cy = board.y0 + static_cast<int>(centre(index / 9) * k);
  int r = static_cast<int>(cell * k / 4);
  return {cx - r, cy - r, cx + r, cy + r};
}

int CountNear(const Shot& s, const CellArea& a, const Color& c, int tol) {
  int n = 0;
  for (int y = a.y0; y <= a.y1; ++y)
    for (int x = a.x0; x <= a.x1; ++x) n += Near(s.At(x, y), c, tol);
  return n;
}

bool Uniform(const Shot& s, const CellArea& a) {
  uint32_t first = s.At(a.x0, a.y0);
  for (int y = a.y0; y <= a.y1; ++y)
    for (int x = a.x0; x <= a.x1; ++x)
      if (s.At(x, y) != first) return false;
  return true;
}

class RenderScreen : public HeadlessGame {
 protected:
  // Plays `script` headless in a window of w x h, from the start screen into the classic game
  // (a fresh data folder for each size: past the guide of the first start); shots go into the
  // test's folder.
  int Play(const std::string& script, int w = 540, int h = 960) {
    return PlayClassic(script, w, h, "0.5", "data" + std::to_string(w) + "x" + std::to_string(h));
  }
  const sudoku::Theme& T() { return design::Themes()[0]; }
};

TEST_F(RenderScreen, BoardIsSquareAndCentredAtAnyWindowSize) {
  struct Size {
    int w, h;
  };
  for (Size sz : {Size{540, 960}, Size{900, 900}, Size{720, 1600}}) {
    SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
    ASSERT_EQ(Play("wait 2\nshot " + Path("board.png") + "\n", sz.w, sz.h), 0);
    Shot s = Shot::Load(Path("board.png"));
    ASSERT_EQ(s.w, sz.w);
    Box b = FindBoard(s, T().darkColor);
    ASSERT_GT(b.W(), 0) << "no board found";
    float scale = std::min(sz.w / plat::kDesignWidth, sz.h / plat::kDesignHeight);
    EXPECT_NEAR(b.W(), design::layout::kBoardSize * scale, 2.0) << "scaled with the window";
    EXPECT_NEAR(b.W(), b.H(), 1.0) << "square";
    EXPECT_NEAR((b.x0 + b.x1 + 1) / 2.0, sz.w / 2.0, 1.0) << "centred";
  }
}

TEST_F(RenderScreen, EnteredDigitAppearsInItsCellAndPauseHidesEveryDigit) {
  // The first Easy level: the first empty cell and its solution digit.
  std::ifstream level(std::string(SUDOKU_DATA_DIR) + "/levels/Easy/level_0.json");
  auto blocks = nlohmann::json::parse(level)["blocks"];
  int cell = -1, digit = 0;
  for (int i = 0; i < 81 && cell < 0; ++i)
    if (blocks[i]["num"] == 0) cell = i, digit = blocks[i]["andNum"];
  ASSERT_GE(cell, 0);
  char name[12];
  std::snprintf(name, sizeof name, "%02d", cell);
  ASSERT_EQ(Play("wait 2\nshot " + Path("before.png") + "\ntap Board/" + name + "\npad " + std::to_string(digit) +
                 "\nwait 1\nshot " + Path("entered.png") + "\ntap PauseButton\nwait 1\nshot " + Path("paused.png") +
                 "\n"),
            0);
  Shot before = Shot::Load(Path("before.png")), entered = Shot::Load(Path("entered.png")),
       paused = Shot::Load(Path("paused.png"));
  Box board = FindBoard(before, T().darkColor);
  ASSERT_GT(board.W(), 0);
  CellArea a = CellCentre(board, cell);
  EXPECT_EQ(CountNear(before, a, T().rightNumColor, 40), 0);
  EXPECT_GT(CountNear(entered, a, T().rightNumColor, 40), 20) << "the digit is drawn in its cell";
  // Paused: every cell face outside the window's card is one flat colour.
  int shown = 0, covered = 0;
  for (int i = 0; i < 81; ++i) {
    CellArea c = CellCentre(board, i);
    shown += !Uniform(entered, c);
    if (CountNear(paused, c, T().boxNormalColor, 0) > 0) continue;  // under the card
    ++covered;
    EXPECT_TRUE(Uniform(paused, c)) << "cell " << i << " shows something while paused";
  }
  EXPECT_GT(shown, 20) << "digits were visible before the pause";
  EXPECT_GE(covered, 15);
}

}  // namespace

TEST_F(RenderScreen, PauseWindowKeepsRestartOffTheBoard) {
  // Focus loss opens the pause window; the tap that brings a player back lands on the board,
  // so no pixel of Restart (the only control there that throws a game away) may lie on it.
  ASSERT_EQ(Play("wait 2\nshot " + Path("board.png") + "\ntap PauseButton\nwait 1\nshot " + Path("paused.png") +
                 "\n"),
            0);
  Shot before = Shot::Load(Path("board.png")), paused = Shot::Load(Path("paused.png"));
  Box board = FindBoard(before, T().darkColor);
  ASSERT_GT(board.W(), 0);
  // Restart is filled with the theme's button colour, seen undimmed only on the window's card.
  int onBoard = 0, below = 0;
  for (int y = 0; y < paused.h; ++y)
    for (int x = 0; x < paused.w; ++x) {
      if (!Near(paused.At(x, y), T().ButtonAllBgColor, 1)) continue;
      bool inside = x >= board.x0 && x <= board.x1 && y >= board.y0 && y <= board.y1;
      onBoard += inside;
      below += y > board.y1;
    }
  EXPECT_EQ(onBoard, 0) << "Restart lies over the board";
  EXPECT_GT(below, 1000) << "Restart is shown below the board";
}

TEST_F(RenderScreen, NewGameLabelAndIconSitInTheMiddleOfTheirPill) {
  ASSERT_EQ(Play("wait 1\nshot " + Path("bar.png") + "\n"), 0);
  Shot s = Shot::Load(Path("bar.png"));
  ASSERT_EQ(s.w, 540);
  const float k = 540 / plat::kDesignWidth;
  const int row = static_cast<int>(design::layout::kBarRowY * k);
  // The pill: the only thing in the theme's strong colour on the bar's row.
  int x0 = s.w, x1 = -1;
  for (int x = 0; x < s.w; ++x)
    if (Near(s.At(x, row), T().darkColor, 2)) x0 = std::min(x0, x), x1 = std::max(x1, x);
  // Its light ink (icon and label) in the band of rows around the label.
  int ink0 = s.w, ink1 = -1;
  const int ends = static_cast<int>(24 * k);  // the pill's round ends fade into the bar
  for (int y = row - 12; y <= row + 12; ++y)
    for (int x = x0 + ends; x <= x1 - ends; ++x)
      if (Near(s.At(x, y), T().boxNormalColor, 60)) ink0 = std::min(ink0, x), ink1 = std::max(ink1, x);
  ASSERT_GT(ink1, ink0) << "no label found";
  EXPECT_GT(x1 - x0, 100) << "the pill was found";
  EXPECT_NEAR((ink0 + ink1) / 2.0, (x0 + x1) / 2.0, 3 * k) << "pill " << x0 << ".." << x1;
}
