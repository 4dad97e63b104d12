// The screen's shape and the rule that places the game screen's rows on it: the reference
// screen fits whole in any window and the screen covers the window; the rows fill a portrait
// screen from its top edge to its bottom, spread apart on a taller one and scaled down on a
// shorter one; a wide screen puts the board on the left at nearly the full height beside a
// column of the other rows; nothing leaves the area clear of the safe insets and the banner.

#include <gtest/gtest.h>

#include <string>

#include "design/game_screen.h"
#include "design/screen_rows.h"
#include "platform/screen.h"
#include "platform/sdl/draw_list.h"
#include "platform/window_place.h"

namespace {

using design::Arrangement;
using design::RowDesign;
using plat::Insets;
using plat::Rect;
using plat::Vec2;

// Sizes are in design units, scale is pixels per unit. The tighter side of the 720x1280 reference
// sets the scale and the other side grows to cover the window. For 390x844 the width gives 390/720
// = 0.542 against 844/1280 = 0.659, so the scale is 0.542 and the height becomes 844/0.542 = 1558.
// For 844x390 the height decides, and the width grows to about 2770.
TEST(ScreenShape, TheReferenceFitsWholeAndTheScreenCoversTheWindow) {
  struct Case {
    int w, h;
    Vec2 size;
  };
  const Case cases[] = {
      {540, 960, {720, 1280}},     {360, 640, {720, 1280}},   {390, 844, {720, 720 * 844 / 390.0f}},
      {1080, 2400, {720, 1600}},   {844, 390, {1280 * 844 / 390.0f, 1280}},
      {1280, 800, {2048, 1280}},   {900, 900, {1280, 1280}},  {1, 1, {1280, 1280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    plat::ScreenFit fit = plat::FitScreen(c.w, c.h);
    EXPECT_NEAR(fit.size.x, c.size.x, 0.01f);
    EXPECT_NEAR(fit.size.y, c.size.y, 0.01f);
    EXPECT_NEAR(fit.size.x * fit.scale, c.w, 0.01f) << "the screen covers the window";
    EXPECT_NEAR(fit.size.y * fit.scale, c.h, 0.01f);
    auto vp = plat::sdl::Viewport::Fit(c.w, c.h);
    // The drawing viewport has to span the whole window, with no bars, at exactly the scale the
    // layout used; otherwise rows would be drawn somewhere other than where they were arranged.
    EXPECT_EQ(vp.Content().w, c.w);
    EXPECT_EQ(vp.Content().h, c.h);
    EXPECT_EQ(vp.scale, fit.scale);
  }
  // A zero side would give a scale of zero and a division by it, so the plain reference size is
  // expected instead.
  EXPECT_EQ(plat::FitScreen(0, 100).size, (Vec2{720, 1280})) << "a window of no size";
}

// The game screen's rows as the design lists them.
std::vector<RowDesign> GameRows() {
  namespace L = design::layout;
  // Each entry is height, share of the spare height placed above the row, and whether it is the
  // board. The order matters: the tests below address the board as row 1 and the bar as row 0.
  return {{L::kBarHeight, 0}, {L::kBoardSize, 1, true}, {L::kToolsHeight, 1}, {L::kPadHeight, 0.25f}};
}

// Turns an arranged row into a rectangle with its origin at the top left and y growing downwards.
// The arrangement gives centres measured from the middle of the screen with y growing upwards,
// hence the flipped sign. On a screen 1280 tall, a row 200 high with centre.y 540 starts at 640 -
// 540 - 100 = 0.
Rect RowRect(const Vec2& screen, const Arrangement& a, const std::vector<RowDesign>& designs, size_t i) {
  const auto& p = a.rows[i];
  float w = plat::kDesignWidth * p.scale, h = designs[i].height * p.scale;
  return {p.centre.x - w / 2 + screen.x / 2, screen.y / 2 - p.centre.y - h / 2, w, h};
}

// Rows that merely touch do not overlap: with one ending at 100 and the next starting at 100, 100
// < 99.99 is false. The 0.01 also absorbs float rounding.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Right() - 0.01f && b.x < a.Right() - 0.01f && a.y < b.Bottom() - 0.01f && b.y < a.Bottom() - 0.01f;
}

TEST(ScreenRows, PortraitFillsTheColumnFromTheTopEdgeToTheBottom) {
  struct Case {
    const char* what;
    Vec2 screen;
    Insets clear;
    float scale;  // of every row
  };
  // The rows and the bottom margin need 1180 units at full size. A banner of 100 on 1280 leaves
  // exactly that, so the scale stays 1; insets of 60 and 140 leave 1080, so everything shrinks to
  // 1080/1180 = 0.915.
  const Case cases[] = {
      {"reference", {720, 1280}, {}, 1},
      {"reference with the banner", {720, 1280}, {0, 0, 0, 100}, 1},
      {"tall phone", {720, 1558}, {}, 1},
      {"tall phone with a notch and a home bar", {720, 1558}, {0, 88, 0, 68}, 1},
      {"square window", {1280, 1280}, {}, 1},
      {"short: banner and safe area", {720, 1280}, {0, 60, 0, 140}, (1280 - 200) / 1180.0f},
  };
  const auto designs = GameRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrangement a = design::ArrangeRows(c.screen, c.clear, designs);
    ASSERT_FALSE(a.twoColumns);
    float top = c.clear.top, bottom = c.screen.y - c.clear.bottom;
    Rect last;
    for (size_t i = 0; i < designs.size(); ++i) {
      EXPECT_NEAR(a.rows[i].scale, c.scale, 1e-4f) << i;
      Rect r = RowRect(c.screen, a, designs, i);
      EXPECT_NEAR(r.x + r.w / 2, c.screen.x / 2, 0.01f) << "centred: " << i;
      EXPECT_GE(r.y, top - 0.01f) << i;
      // The first row has no predecessor; `last` is still an empty rectangle there.
      if (i > 0) {
        EXPECT_GE(r.y, last.Bottom() - 0.01f) << "in order, apart: " << i;
      }
      last = r;
    }
    EXPECT_NEAR(RowRect(c.screen, a, designs, 0).y, top, 0.01f) << "the bar keeps to the top";
    EXPECT_NEAR(last.Bottom() + design::rows::kBottomMargin * c.scale, bottom, 0.01f) << "the pad keeps to the bottom";
    // On the square screen the column keeps its 720 units, about 56% of the 1280 width, so the
    // board can only be held to half.
    EXPECT_GE(a.board.w / c.screen.x, c.screen.x == 720 ? 0.92f * c.scale : 0.5f) << "the board's width";
  }
}

TEST(ScreenRows, TheHeightATallerScreenAddsGoesBetweenTheRowsByTheirSpread) {
  const auto designs = GameRows();
  Vec2 tall{720, 1680};
  Arrangement a = design::ArrangeRows(tall, {}, designs);
  // One gap above each row, so the size must match the number of rows in GameRows.
  float gaps[4];
  float above = 0;
  for (size_t i = 0; i < designs.size(); ++i) {
    Rect r = RowRect(tall, a, designs, i);
    gaps[i] = r.y - above;
    above = r.Bottom();
  }
  // The spare 500 units are shared by spread, 0 + 1 + 1 + 0.25 = 2.25 in total: none above the
  // bar, 222.2 above the board and above the tools, 55.6 above the pad.
  const float spare = 1680 - 1180;
  EXPECT_NEAR(gaps[0], 0, 0.01f);
  EXPECT_NEAR(gaps[1], spare / 2.25f, 0.01f);
  EXPECT_NEAR(gaps[2], spare / 2.25f, 0.01f);
  EXPECT_NEAR(gaps[3], spare * 0.25f / 2.25f, 0.01f);
}

TEST(ScreenRows, AWideScreenPutsTheBoardOnTheLeftBesideTheOtherRows) {
  struct Case {
    const char* what;
    Vec2 screen;
    Insets clear;
    // Measured against the full screen height, not the clear area: with a banner of 100 the board
    // must still reach 0.85 * 1280 = 1088 of the 1180 units left.
    float boardHeight;  // at least this share of the screen's height
  };
  const Case cases[] = {
      {"1280x800 window", {2048, 1280}, {}, 0.85f},
      {"landscape phone", {2770, 1280}, {}, 0.85f},
      {"landscape phone, notch on the left", {2770, 1280}, {132, 0, 132, 60}, 0.85f},
      // Just past 4:3 the board gives up some height to keep the column readable.
      {"a little wider than 4:3", {1720, 1280}, {}, 0.78f},
      {"with the banner", {2048, 1280}, {0, 0, 0, 100}, 0.85f},
  };
  const auto designs = GameRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrangement a = design::ArrangeRows(c.screen, c.clear, designs);
    ASSERT_TRUE(a.twoColumns);
    Rect clear{c.clear.left, c.clear.top, c.screen.x - c.clear.left - c.clear.right,
               c.screen.y - c.clear.top - c.clear.bottom};
    // The board's square: the row without its side margins.
    Rect row = RowRect(c.screen, a, designs, 1);
    // The margin shrinks with its row, so it is scaled before being taken off. The board comes out
    // square only while the design width less two margins equals the board row's height.
    float margin = design::layout::kSideMargin * a.rows[1].scale;
    Rect board{row.x + margin, row.y, row.w - 2 * margin, row.h};
    EXPECT_NEAR(board.w, board.h, 0.01f);
    EXPECT_GE(board.h / c.screen.y, c.boardHeight) << "nearly the full height";
    EXPECT_GE(board.x, clear.x + design::rows::kWideMargin - 0.01f);
    EXPECT_GE(board.y, clear.y - 0.01f);
    EXPECT_LE(board.Bottom(), clear.Bottom() + 0.01f);
    float sideScale = a.rows[0].scale;
    EXPECT_GE(sideScale, design::rows::kSideMinScale - 1e-4f) << "the column stays readable";
    // Every row but the board, which is scaled separately; these three share one scale, so it is
    // compared exactly.
    for (size_t i : {0u, 2u, 3u}) {
      Rect r = RowRect(c.screen, a, designs, i);
      EXPECT_EQ(a.rows[i].scale, sideScale) << i;
      EXPECT_GE(r.x, board.Right() - 0.01f) << "right of the board: " << i;
      EXPECT_LE(r.Right(), clear.Right() + 0.01f) << i;
      EXPECT_GE(r.y, clear.y - 0.01f) << i;
      EXPECT_LE(r.Bottom(), clear.Bottom() + 0.01f) << i;
      for (size_t j : {0u, 2u, 3u}) {
        if (j != i) {
          EXPECT_FALSE(Overlap(r, RowRect(c.screen, a, designs, j))) << i << " and " << j;
        }
      }
    }
  }
}

TEST(ScreenRows, TheArrangementChangesAtAbout4To3) {
  const auto designs = GameRows();
  // At a height of 1280, 4:3 falls at a width of 1706.7, between the two widths tried here.
  EXPECT_FALSE(design::ArrangeRows({1700, 1280}, {}, designs).twoColumns);
  EXPECT_TRUE(design::ArrangeRows({1710, 1280}, {}, designs).twoColumns);
  // This screen is wide enough for two columns, but no row is marked as the board, so there is
  // nothing to set on the left.
  EXPECT_FALSE(design::ArrangeRows({2048, 1280}, {}, {{210, 0}, {148, 1}}).twoColumns) << "no board: one column";
}

}  // namespace

namespace {

using plat::WindowRect;

TEST(WindowPlace, OpensWhereItWasLeftElseAtASizeThatSuitsTheScreen) {
  const WindowRect wide{0, 32, 1920, 1048};   // a desktop under a top panel
  const WindowRect tall{0, 0, 1080, 1920};    // a screen turned upright
  // The full screen, panel included, whereas `wide` is only the part a window may use: 32 + 1048 =
  // 1080.
  const std::vector<WindowRect> screens{{0, 0, 1920, 1080}};
  struct Case {
    const char* what;
    WindowRect usable;
    std::optional<WindowRect> stored;
    std::optional<WindowRect> expect;  // none: a suited one
    bool portrait;
  };
  const Case cases[] = {
      {"first start, wide screen", wide, std::nullopt, std::nullopt, false},
      {"first start, tall screen", tall, std::nullopt, std::nullopt, true},
      {"where it was left", wide, WindowRect{100, 80, 1280, 800}, WindowRect{100, 80, 1280, 800}, false},
      {"half off the screen still counts", wide, WindowRect{1400, 500, 1000, 900}, WindowRect{1400, 500, 1000, 900},
       false},
      {"on a screen that is gone", wide, WindowRect{2500, 100, 800, 900}, std::nullopt, false},
      {"smaller than the smallest window", wide, WindowRect{10, 10, 200, 300}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An upright usable area is paired with an upright screen, so that both arguments describe the
    // same desktop.
    WindowRect got = plat::ChooseWindowPlace(c.usable, c.usable.h > c.usable.w ? std::vector<WindowRect>{tall} : screens,
                                             c.stored);
    // An accepted stored place must come back unchanged, even when it runs past the edge: 1400 +
    // 1000 = 2400 on a screen 1920 wide. The checks further down concern only a freshly chosen
    // place.
    if (c.expect) {
      EXPECT_EQ(got, *c.expect);
      continue;
    }
    EXPECT_EQ(got.h > got.w, c.portrait);
    // The window's shape must also lead the layout to the matching arrangement, so this runs the
    // chosen size through the same fit the screen uses.
    EXPECT_EQ(design::IsWide(plat::FitScreen(got.w, got.h).size), !c.portrait) << "two columns on a wide screen";
    EXPECT_GE(got.w, plat::kMinWindowWidth);
    EXPECT_GE(got.h, plat::kMinWindowHeight);
    EXPECT_GE(got.h, c.usable.h * 0.75) << "large";
    EXPECT_LE(got.w, c.usable.w);
    EXPECT_LE(got.h, c.usable.h);
    // One pixel of slack, since an odd remainder cannot be split evenly between both sides.
    EXPECT_NEAR(got.x + got.w / 2.0, c.usable.x + c.usable.w / 2.0, 1) << "centred";
    EXPECT_NEAR(got.y + got.h / 2.0, c.usable.y + c.usable.h / 2.0, 1);
  }
}

TEST(WindowPlace, TheSmallestWindowKeepsTheSmallestTextsReadableInBothArrangements) {
  // The smallest captions and badges are 22 units tall; 9 pixels is the least that reads.
  const auto designs = GameRows();
  // The height stays at its minimum while the width grows, which takes the screen from one column
  // to two; the widths in between probe both sides of that change.
  for (int w : {plat::kMinWindowWidth, 600, 904, 920, 1000, 1088, 1400}) {
    plat::ScreenFit fit = plat::FitScreen(w, plat::kMinWindowHeight);
    Arrangement a = design::ArrangeRows(fit.size, {}, designs);
    // Two scales multiply: pixels per design unit, then the bar's own row scale, which in two
    // columns the tools and pad share. For 22 units to reach 9 pixels their product must be at
    // least 0.409.
    float smallest = 22 * fit.scale * a.rows[0].scale;
    EXPECT_GE(smallest, 9.0f) << w << "x" << plat::kMinWindowHeight << (a.twoColumns ? ", two columns" : "");
  }
}

}  // namespace
