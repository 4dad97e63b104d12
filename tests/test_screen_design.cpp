// The game screen's design: the control and window names scripts and the window stack rely on,
// the 81 cells in their boxes, a square board whose cells tile it row by row, and a number pad
// whose columns give their own digits, and tools whose names keep to their own columns.

#include "board/number_drag_handler.h"
#include "platform/sdl/text_raster.h"
#include "platform/text_metrics.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

TEST_F(ScreenTest, EveryNamedControlAndWindowExists) {
  Open();
  const char* names[] = {
      "HomeButton",  "DailyButton",    "DailyBackButton", "SettingsButton", "PauseButton",  "ModeLabel",  "WrongLabel",
      "TimeLabel",   "Board",          "UndoButton",      "EraserButton",   "PencilButton", "HintButton", "HintCount",
      "NumberPad",   "NewGameButton",  "NewGameMenu",     "EasyItem",       "MediumItem",   "HardItem",   "ExpertItem",
      "RestartItem", "DailyItem",      "CloseItem",       "WinTime",        "WinBestTime",  "WinMode",    "AwardNum",
      "WinButton",   "ContinueButton", "RestartButton",   "VideoButton"};
  for (const char* n : names) EXPECT_NE(Find(n), nullptr) << n;
  for (int d = 1; d <= 9; ++d) EXPECT_NE(Find("NumberPad")->Find("Num" + std::to_string(d)), nullptr) << d;

  // The back key compares registered names with these fields' object names.
  const std::pair<plat::Widget*, const char*> windows[] = {{stack->pausePanel, "pausePanel"},
                                                           {stack->wrongPanel, "wrongPanel"},
                                                           {stack->wrongPanel_novideo, "wrongPanel_novideo"},
                                                           {stack->NewGameCompleted, "NewGameCompleted"}};
  for (auto [w, name] : windows) {
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->name(), name);
    EXPECT_FALSE(w->activeSelf()) << name;
  }
  EXPECT_EQ(board->failPlane, stack->wrongPanel);
  EXPECT_EQ(board->failPlane_noVideo, stack->wrongPanel_novideo);
  EXPECT_EQ(menu->pausePanel, stack->pausePanel);
  EXPECT_EQ(board->wrongText, menu->wrongLable);
}

TEST_F(ScreenTest, CellsSitInTheirBoxesAndTileASquareBoard) {
  Open();
  root->ApplyLayout();
  ASSERT_EQ(board->blocks.size(), 81u);
  plat::Rect b = board->rt->ScreenRect();
  EXPECT_FLOAT_EQ(b.w, b.h);
  for (int i = 0; i < 81; ++i) {
    plat::Widget* cell = board->blocks[i]->widget();
    char name[3] = {char('0' + i / 10), char('0' + i % 10), 0};
    EXPECT_EQ(cell->name(), name);
    EXPECT_EQ(cell->parent(), board->boxPrents[(i / 27) * 3 + (i % 9) / 3]) << i;
    plat::Rect r = cell->ScreenRect();
    EXPECT_TRUE(r.x >= b.x && r.Right() <= b.Right() && r.y >= b.y && r.Bottom() <= b.Bottom()) << i;
    // Row by row, column by column: cell i sits right of i-1 in its row and below i-9.
    if (i % 9) {
      EXPECT_GT(r.x, board->blocks[i - 1]->widget()->ScreenRect().Right() - 0.01f) << i;
    }
    if (i >= 9) {
      EXPECT_GT(r.y, board->blocks[i - 9]->widget()->ScreenRect().Bottom() - 0.01f) << i;
    }
  }
}

TEST_F(ScreenTest, EachPadButtonLiesInTheColumnOfItsDigit) {
  Open();
  root->ApplyLayout();
  auto* pad = Find("NumberPad")->GetComponent<NumberDragHandler>();
  ASSERT_NE(pad, nullptr);
  for (int d = 1; d <= 9; ++d) {
    plat::Rect r = pad->hintNum[d - 1]->ScreenRect();
    EXPECT_EQ(pad->DigitAt(r.x + 2, r.y + r.h / 2), d);
    EXPECT_EQ(pad->DigitAt(r.Right() - 2, r.y + r.h / 2), d);
  }
}

TEST_F(ScreenTest, TheNewGameMenuShowsEveryItemAboveTheBannerAndHidesWhollyWhenClosed) {
  Open();
  plat::Widget* panel = Find("NewGameMenu");
  ASSERT_NE(panel, nullptr);
  root->ApplyLayout();
  EXPECT_GE(panel->ScreenRect().y, plat::kDesignHeight) << "closed: not a strip of it left on screen";
  menu->OpenNewMenu();
  Seconds(0.5);
  root->ApplyLayout();
  for (const char* item :
       {"EasyItem", "MediumItem", "HardItem", "ExpertItem", "RestartItem", "DailyItem", "CloseItem"}) {
    plat::Widget* w = panel->Find(item);
    ASSERT_NE(w, nullptr) << item;
    ASSERT_TRUE(w->activeSelf()) << item;
    EXPECT_LE(w->ScreenRect().Bottom(), plat::kDesignHeight - design::layout::kBannerHeight)
        << item << " under the banner";
  }
}

// Each tool's name lies within its own column, whole, in both languages, as the text raster
// lays it out: a name wider than the column takes two lines instead of running into its
// neighbour's ("Notes Fill notes" read as one).
class ToolNames : public ScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ToolNames, EachKeepsToItsColumn) {
  if (!plat::sdl::TextRaster::Get().Available()) GTEST_SKIP() << "no fonts installed";
  plat::SetTextMetrics(&plat::sdl::TextRaster::Metrics());
  plat::Localization::Get().Load(GetParam());
  Open();
  Frames(1);
  int tools = 0;
  plat::Widget* row = Find("ToolsRow");
  for (int i = 0; i < row->childCount(); ++i) {
    plat::Widget* tool = row->child(i);
    if (!tool->activeSelf() || !tool->button()) continue;
    ++tools;
    plat::Widget* label = tool->Find("Label");
    ASSERT_NE(label, nullptr) << tool->name();
    SCOPED_TRACE(tool->name() + ": " + label->text());
    const float size = label->graphic().fontSize;
    EXPECT_LE(label->size().x, tool->size().x);
    EXPECT_LE(plat::TextWidth(label->text(), size, false) / 2, label->size().x) << "two lines at most";
    EXPECT_LE(plat::TextHeight(label->text(), size, false, label->size().x), label->size().y);
  }
  EXPECT_EQ(tools, 7);
  plat::SetTextMetrics(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ToolNames, ::testing::Values("en", "zh"));

}  // namespace
