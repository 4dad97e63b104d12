// The screen told in words for the page's screen-reader mirror: the cells' names, the controls
// within reach named by their texts (every one of every window named), the window in front
// with its title, and the sentences said after a change.

#include <string>
#include <vector>

#include "screens/screen_reader.h"
#include "test_screen_fixture.h"
#include "ui/extention_methods.h"

using namespace screen_test;

namespace {

Notes NotesOf(std::initializer_list<int> digits) {
  Notes n{};
  for (int d : digits) n[d - 1] = true;
  return n;
}

TEST_F(ScreenTest, ACellIsNamedByItsPlaceAndWhatItHoldsInBothLanguages) {
  struct {
    const char* lang;
    int index;
    CellFacts cell;
    const char* name;
  } cases[] = {
      {"en", 22, {}, "Row 3, column 5, empty"},
      {"en", 22, {.notes = NotesOf({1, 4, 7})}, "Row 3, column 5, empty, notes 1 4 7"},
      {"en", 22, {.num = 6, .given = true}, "Row 3, column 5, 6, given"},
      {"en", 22, {.num = 4, .wrong = true}, "Row 3, column 5, 4, wrong"},
      {"en", 80, {.num = 4, .wrong = true, .clash = true}, "Row 9, column 9, 4, wrong, clashes"},
      {"en", 0, {.num = 9}, "Row 1, column 1, 9"},
      {"zh", 22, {.notes = NotesOf({2, 9})}, "第 3 行，第 5 列，空，笔记 2 9"},
      {"zh", 22, {.num = 6, .given = true}, "第 3 行，第 5 列，6，题目给出"},
      {"zh", 22, {.num = 4, .wrong = true}, "第 3 行，第 5 列，4，错误"},
  };
  for (const auto& c : cases) {
    plat::Localization::Get().Load(c.lang);
    EXPECT_EQ(CellLabel(c.index, c.cell), c.name);
  }
  plat::Localization::Get().Load("en");
}

// Two looks at a board, the second after one change.
struct Change {
  const char* what;
  std::function<void(ReaderView&)> change;
  std::vector<std::string> said;
};

TEST_F(ScreenTest, WhatChangedIsSaidInTheOrderAPlayerWantsIt) {
  ReaderView before;
  before.board = true;
  before.mistakes = "0/3";
  before.cells[0] = {.num = 5, .given = true};
  before.cells[3] = {.num = 7};
  before.notices = {{"CoachLine", ""}};
  const Change cases[] = {
      {"a digit", [](ReaderView& v) { v.cells[1].num = 6; }, {"6 placed"}},
      {"a wrong digit", [](ReaderView& v) { v.cells[1] = {.num = 4, .wrong = true}; v.mistakes = "1/3"; },
       {"4 placed, wrong", "Mistake 1 of 3"}},
      {"without the limit", [](ReaderView& v) { v.cells[1] = {.num = 4, .wrong = true}; v.mistakes = "1"; },
       {"4 placed, wrong", "Mistake 1"}},
      {"an erased digit", [](ReaderView& v) { v.cells[3].num = 0; }, {"7 erased"}},
      {"a note", [](ReaderView& v) { v.cells[2].notes = NotesOf({3, 8}); }, {"Notes 3 8"}},
      {"the last note gone", [](ReaderView& v) { v.cells[3] = {}; v.cells[3].num = 7; }, {}},
      {"filled notes", [](ReaderView& v) { v.cells[1].notes = NotesOf({1}); v.cells[2].notes = NotesOf({2}); },
       {"2 cells changed"}},
      {"a new board", [](ReaderView& v) { v.cells[0] = {}; v.cells[5] = {.num = 1, .given = true}; }, {"New puzzle"}},
      {"the selection alone", [](ReaderView& v) { v.selected = 40; v.cells[0].clash = true; }, {}},
      {"a hint with its reason",
       [](ReaderView& v) { v.cells[1].num = 2; v.notices = {{"CoachLine", "Hidden single: 2 can go only here in box 1"}}; },
       {"2 placed", "Hidden single: 2 can go only here in box 1"}},
      {"a window", [](ReaderView& v) { v.board = false; v.window = "pausePanel"; v.title = "Paused"; }, {"Paused"}},
      {"a window still fading in", [](ReaderView& v) { v.board = false; v.window = "NewGameCompleted"; }, {}},
  };
  for (const Change& c : cases) {
    ReaderView after = before;
    c.change(after);
    EXPECT_EQ(SayChanges(before, after), c.said) << c.what;
  }
  // A window's title that shows after the window itself (the win's, after its celebration).
  ReaderView fading = before, shown = before;
  fading.window = shown.window = "NewGameCompleted";
  shown.title = "Excellent!";
  EXPECT_EQ(SayChanges(fading, shown), std::vector<std::string>{"Excellent!"});
  EXPECT_TRUE(SayChanges(shown, shown).empty());
}

TEST_F(ScreenTest, TheGameScreenIsTheBoardAndTheControlsAroundIt) {
  Open();
  ScreenReader reader;
  ASSERT_TRUE(reader.Look(root.get()));
  const ReaderView& v = reader.view();
  EXPECT_TRUE(v.board);
  EXPECT_EQ(v.window, "");
  EXPECT_EQ(v.selected, 0) << "the first empty cell, selected by itself";
  EXPECT_EQ(CellLabel(1, v.cells[1]), "Row 1, column 2, 1, given");
  EXPECT_EQ(CellLabel(0, v.cells[0]), "Row 1, column 1, empty");
  // Every control of the bar, the tools and the pad, in the order a finger meets them.
  std::vector<std::string> buttons;
  for (const ReaderItem& i : v.items)
    if (i.kind == ReaderItem::Kind::Button) buttons.push_back(i.label + (i.enabled ? "" : " (off)") + " in " + i.part);
  const std::vector<std::string> want = {
      "Home in Bar", "Share in Bar", "New Game in Bar", "Daily Challenge in Bar", "Settings in Bar",
      "Mistakes 0/3 in Bar", "Pause in Bar", "Undo in ToolsRow", "Redo (off) in ToolsRow", "Erase in ToolsRow",
      "Notes in ToolsRow", "Fill notes in ToolsRow", "Hint, 1 in ToolsRow", "Coach in ToolsRow", "1 in PadRow",
      "2 in PadRow", "3 in PadRow", "4 in PadRow", "5 in PadRow", "6 in PadRow", "7 in PadRow", "8 in PadRow",
      "9 in PadRow"};
  EXPECT_EQ(buttons, want);
  EXPECT_EQ(ScreenReader::PartLabel("ToolsRow"), "Tools");
  // Nothing changed, nothing to look at again; a digit placed is said.
  EXPECT_FALSE(reader.Look(root.get()));
  board->SetNumber(8);
  Frames(1);
  EXPECT_TRUE(reader.Look(root.get()));
  EXPECT_EQ(reader.TakeSaid(), std::vector<std::string>{"8 placed"});
  // A press from the mirror is a finger's tap on its control.
  ASSERT_TRUE(ScreenReader::Press(root.get(), reader.view(), "cell:2"));
  Frames(1);
  EXPECT_EQ(board->CurrentSelectedIndex(), 2);
  ASSERT_TRUE(ScreenReader::Press(root.get(), reader.view(), "Root/GameScreen/PadRow/NumberPad/Num2"));
  Frames(1);
  EXPECT_EQ(board->blocks[2]->num, 2);
  EXPECT_FALSE(ScreenReader::Press(root.get(), reader.view(), "Root/GameScreen/Nothing"));
}

TEST_F(ScreenTest, TheWindowInFrontIsAlonePaused) {
  Open();
  ScreenReader reader;
  reader.Look(root.get());
  Tap(Find("PauseButton"));
  Seconds(1);
  reader.Look(root.get());
  const ReaderView& v = reader.view();
  EXPECT_EQ(v.window, "pausePanel");
  EXPECT_EQ(v.title, "Paused");
  EXPECT_FALSE(v.board);
  std::vector<std::string> labels;
  for (const ReaderItem& i : v.items) labels.push_back(i.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Paused", "Difficulty", "Easy", "Mistakes", "0/3", "Time", "00 : 01",
                                              "Continue", "Restart"}));
  EXPECT_EQ(reader.TakeSaid(), std::vector<std::string>{"Paused"});
}

// Every window of the game screen, shown as the game shows it: each control a finger can press
// there has a name, in both languages, and nothing behind the window is within reach.
TEST_F(ScreenTest, EveryControlOfEveryWindowHasANameInBothLanguages) {
  for (const char* lang : {"en", "zh"}) {
    plat::Localization::Get().Load(lang);
    Open();
    ScreenReader reader;
    StackManager* s = stack;
    for (plat::Widget* window : {s->pausePanel, s->ThemeManager, s->SettingMenu, s->quitPanel, s->fiveStart,
                                 s->statisticsPanel, s->NewbieGuidePanel, s->waringPanel, s->freeHint, s->DailyPrefab,
                                 s->ErrorHintPanel, s->FiveHintLevel, s->exitPanel, s->GameCompleted, s->wrongPanel,
                                 s->wrongPanel_novideo, s->ImportRefused, s->YourPuzzles, s->SharePanel}) {
      if (!window) continue;
      // The calendar slides in from the bar's button; the others show as they are shown.
      if (window == s->DailyPrefab)
        Tap(root->FindActivePath("Bar/DailyButton"));
      else
        ExtentionMethods::Activate(window);
      Seconds(1.5);
      reader.Look(root.get());
      const ReaderView& v = reader.view();
      const std::string what = std::string(lang) + " " + window->name();
      EXPECT_EQ(v.window, window->name()) << what;
      EXPECT_FALSE(v.title.empty()) << what;
      EXPECT_FALSE(v.board) << what;
      int pressable = 0;
      for (const ReaderItem& i : v.items) {
        if (i.kind == ReaderItem::Kind::Text) continue;
        pressable += i.enabled;
        EXPECT_FALSE(i.label.empty()) << what << ": " << i.key;
      }
      EXPECT_GT(pressable, 0) << what;
      if (window == s->DailyPrefab)
        Tap(window->FindActivePath("Title/BackButton"));
      else
        ExtentionMethods::Deactivate(window);
      Seconds(1);
    }
    root->Destroy();
    plat::Widget::FlushGraveyard();
    root = std::make_unique<plat::Widget>("Root");
    root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
    plat::FrameLoop::Get().SetRoot(root.get());
  }
  plat::Localization::Get().Load("en");
}

}  // namespace
