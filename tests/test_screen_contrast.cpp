// Every text of the start screen, the settings and statistics pages, the reset question, the
// theme window and the game screen's other windows reads at 4.5:1 on what lies under it, in
// every theme: the start screen as built from the stored theme, the game screen's windows after
// the player switched themes at run time.

#include <string>

#include "contrast.h"
#include "design/screens.h"
#include "design/themes.h"
#include "screens/theme_manager.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

// The colour a label is drawn on: the nearest opaque box it sits in, else the screen colour.
plat::Color Under(const plat::Widget* w, plat::Color screen) {
  for (const plat::Widget* p = w->parent(); p; p = p->parent())
    if (p->graphic().kind == plat::GraphicKind::Box && p->color().a >= 0.99f) return p->color();
  return screen;
}

void ExpectReadable(const plat::Widget* node, plat::Color screen, const std::string& what) {
  if (node->graphic().kind == plat::GraphicKind::Text && !node->text().empty()) {
    EXPECT_GE(Contrast(node->color(), Under(node, screen)), 4.5)
        << what << ": " << node->name() << " \"" << node->text() << "\"";
  }
  for (int i = 0; i < node->childCount(); ++i) ExpectReadable(node->child(i), screen, what);
}

TEST_F(ScreenTest, PagesStayReadableAfterEveryThemeSwitch) {
  Open();
  ForEachThemeSwitch([&](int, int theme) {
    plat::Color screen = ThemeManager::intance->CurrentTheme().MainBgColor;
    for (const char* window : {"SettingMenu", "statisticsPanel", "waringPanel", "ThemeManager", "Bar"})
      ExpectReadable(Find(window), screen, std::string(window) + " in theme " + std::to_string(theme));
  });
}

// The rest of the game screen too (its menu, the win dialog, every other window): only the
// board's cells keep their colours until their next repaint.
TEST_F(ScreenTest, EveryWindowStaysReadableAfterEveryThemeSwitch) {
  Open();
  plat::Widget* screen = Find("GameScreen");
  ForEachThemeSwitch([&](int from, int theme) {
    for (int i = 0; i < screen->childCount(); ++i) {
      plat::Widget* part = screen->child(i);
      if (part->name() == "Board" || part->FindDeep("Board")) continue;
      ExpectReadable(part, ThemeManager::intance->CurrentTheme().MainBgColor,
                     part->name() + " from theme " + std::to_string(from) + " to " + std::to_string(theme));
    }
  });
}

TEST_F(ScreenTest, TheStartScreenIsReadableInEveryTheme) {
  for (int theme = 0; theme < 6; ++theme) {
    GameManager::SelectedTheme = theme;
    plat::Widget* layer = root->CreateChild("Layer" + std::to_string(theme));
    design::BuildScreen(design::kStartScreen, layer);
    Frames(1);  // the theme colours of the title and the buttons
    ExpectReadable(layer, design::StoredTheme().MainBgColor, "start screen in theme " + std::to_string(theme));
    layer->Destroy();
  }
}

}  // namespace

namespace {

// The tools' marks as the board draws them, after every theme switch: the ring of a digit's
// places against its cell's background (3:1), the refused note's line against its pill (4.5:1).
TEST_F(ScreenTest, PlacesAndTheRefusedNoteStayReadableInEveryTheme) {
  Open();
  // Easy level 0: cell 54's row holds an 8, and 3 can still go in three cells.
  board->OnBlockClick(board->blocks[54]);
  board->PencilClick();
  ForEachThemeSwitch([&](int from, int theme) {
    const std::string what = "from theme " + std::to_string(from) + " to " + std::to_string(theme);
    board->SetNumber(8);
    plat::Widget* line = Find("RefusedNote");
    ASSERT_TRUE(line && line->activeSelf()) << what;
    EXPECT_GE(Contrast(line->Find("Text")->color(), line->color()), 4.5) << what;
    board->ShowPlaces(3);
    int marked = 0;
    for (const Block* b : board->blocks) {
      if (!b->placeMark->activeSelf()) continue;
      ++marked;
      EXPECT_GE(Contrast(b->placeMark->color(), b->bg->color()), 3.0) << what << ", cell " << b->index;
    }
    EXPECT_EQ(marked, 3) << what;
    board->ClearPlaces();
  });
}

// The selected cell's ring lies along its edge; when that cell is one of the digit's places the
// dashed ring of the places goes inside it, whole, instead of under it.
TEST_F(ScreenTest, APlaceThatIsTheSelectedCellShowsItsRingInsideTheSelection) {
  Open();
  board->ShowPlaces(3);
  std::vector<Block*> places;
  for (Block* b : board->blocks)
    if (b->placeMark->activeSelf()) places.push_back(b);
  ASSERT_GE(places.size(), 2u);
  board->OnBlockClick(places[0]);
  board->ShowPlaces(3);
  Frames(1);
  ASSERT_TRUE(places[0]->selectedRing->activeSelf());
  ASSERT_TRUE(places[0]->placeMark->activeSelf());
  const plat::Rect ring = places[0]->selectedRing->ScreenRect();
  const float border = places[0]->selectedRing->graphic().borderWidth * places[0]->selectedRing->WorldScaleX();
  const plat::Rect inside = places[0]->placeMark->ScreenRect();
  EXPECT_GE(inside.x, ring.x + border);
  EXPECT_GE(inside.y, ring.y + border);
  EXPECT_LE(inside.x + inside.w, ring.x + ring.w - border);
  EXPECT_LE(inside.y + inside.h, ring.y + ring.h - border);
  // Another place keeps its ring along its own edge.
  EXPECT_FLOAT_EQ(places[1]->placeMark->ScreenRect().w, places[1]->btn->ScreenRect().w);
  // Selected elsewhere, the first place's ring is whole again.
  board->OnBlockClick(places[1]);
  board->ShowPlaces(3);
  Frames(1);
  EXPECT_FLOAT_EQ(places[0]->placeMark->ScreenRect().w, places[0]->btn->ScreenRect().w);
}
}  // namespace

namespace {

// The marks of mistakes as the board paints them, after every theme switch: the bar under a
// wrong digit and the flag on a clashing one at 3:1 against their cells, wherever they stand
// (a plain cell, the selected one, the band, a clash).
TEST_F(ScreenTest, TheMarksOfMistakesStandOutInEveryTheme) {
  Open();
  // Easy level 0: a wrong 5 in cell 07 (clashing with the given 5 in 08), a wrong 6 in 27
  // (clashing with the given 6 in 37); selected in turn, then the given 2 in 25 (07 in its
  // band), then the empty 40 (both plain).
  for (auto [cell, digit] : {std::pair{7, 5}, std::pair{27, 6}}) {
    board->OnBlockClick(board->blocks[cell]);
    board->SetNumber(digit);
  }
  ForEachThemeSwitch([&](int from, int theme) {
    const std::string what = "from theme " + std::to_string(from) + " to " + std::to_string(theme);
    for (int selected : {7, 27, 25, 40}) {
      board->OnBlockClick(board->blocks[selected]);
      int bars = 0, flags = 0;
      for (const Block* b : board->blocks) {
        for (const plat::Widget* mark : {b->wrongMark, b->clashMark}) {
          if (!mark->activeSelf()) continue;
          (mark == b->wrongMark ? bars : flags)++;
          EXPECT_GE(Contrast(mark->color(), b->bg->color()), 3.0)
              << what << ", " << mark->name() << " in cell " << b->index;
        }
      }
      EXPECT_EQ(bars, 2) << what;
      EXPECT_EQ(flags, selected == 7 || selected == 27 ? 1 : 0) << what << ", selected " << selected;
    }
  });
}

}  // namespace
