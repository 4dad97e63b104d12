// The coach on the game screen: the step the `step` command writes for a wrong digit, a logical
// step from all candidates or from the player's notes, and a finished board; any other action
// closing it; and its line and marks standing out from what they lie on in every theme.

#include "board/block.h"
#include "board/coach.h"
#include "contrast.h"
#include "test_screen_fixture.h"

namespace screen_test {
namespace {

class CoachTest : public ScreenTest {
 protected:
  std::string StepJson() const { return board->coach->NextStepJson().dump(); }
};

TEST_F(CoachTest, TheStepCommandsFormForEachKindOfBoard) {
  Open();
  ASSERT_NE(board->coach, nullptr);
  // The first Easy board: the 2 of cell 02 is the only place for a 2 in box 1.
  const std::string single =
      R"({"technique":"hidden-single-box","houses":["box 1"],"pattern":[13,25,36],"placements":[[2,2]],)"
      R"("eliminations":[],)";
  EXPECT_EQ(StepJson(), single + R"("fromNotes":false})");
  // Every empty cell noting every digit: the notes hold every solution digit, so they are used.
  Board saved = board->board;
  for (int i = 0; i < 81; ++i)
    if (board->board.digits[i] == 0) board->board.notes[i].fill(true);
  EXPECT_EQ(StepJson(), single + R"("fromNotes":true})");
  // A wrong digit comes first.
  board->board = saved;
  board->board.digits[3] = board->board.solution[3] % 9 + 1;
  EXPECT_EQ(StepJson(),
            R"({"technique":"wrong-digit","houses":[],"pattern":[3],"placements":[],"eliminations":[],"fromNotes":false})");
  // A finished board has no step.
  board->board.digits = board->board.solution;
  EXPECT_EQ(StepJson(),
            R"({"technique":"none","houses":[],"pattern":[],"placements":[],"eliminations":[],"fromNotes":true})");
}

TEST_F(CoachTest, AnyOtherActionClosesIt) {
  Open();
  sudoku::Coach* coach = board->coach;
  struct Row {
    const char* name;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"a cell selected", [&] { board->OnBlockClick(board->blocks[40]); }},
      {"notes mode", [&] { board->PencilClick(); }},
      {"a digit", [&] {
         board->OnBlockClick(board->blocks[2]);
         board->SetNumber(2);
       }},
      {"the pause", [&] { GameManager::IsGamePause = true; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameManager::IsGamePause = false;
    coach->Press();
    Frames(1);
    ASSERT_TRUE(coach->open());
    EXPECT_TRUE(Find("CoachLine")->activeInHierarchy());
    Frames(5);
    EXPECT_TRUE(coach->open()) << "it stays while nothing happens";
    row.act();
    Frames(1);
    EXPECT_FALSE(coach->open());
    EXPECT_FALSE(Find("CoachLine")->activeInHierarchy());
    EXPECT_EQ(Find("CoachHouse"), nullptr);
  }
}

// The line reads at 4.5:1 on its strip and the placed digit on its square; the outlines, rings
// and crosses stand out at 3:1 (as non-text marks must) from the cells under them.
TEST_F(CoachTest, ItsLineAndMarksStandOutInEveryTheme) {
  Open();
  sudoku::Coach* coach = board->coach;
  auto cellBg = [&](int cell) { return board->blocks[cell]->bg->color(); };
  ForEachThemeSwitch([&](int from, int theme) {
    SCOPED_TRACE("from theme " + std::to_string(from) + " to " + std::to_string(theme));
    coach->Close();
    coach->Press();
    coach->Press();  // the hidden single of box 1: its box, three rings and the 2 to place
    plat::Widget* line = Find("CoachLine");
    EXPECT_GE(Contrast(line->color(), line->parent()->color()), 4.5);
    plat::Widget* place = Find("CoachPlace");
    EXPECT_GE(Contrast(place->Find("Digit")->color(), place->color()), 4.5);
    plat::Widget* house = Find("CoachHouse");
    EXPECT_GE(Contrast(house->graphic().borderColor, cellBg(0)), 3.0);
    plat::Widget* ring = Find("CoachPattern");
    for (int cell : {13, 25, 36}) EXPECT_GE(Contrast(ring->graphic().borderColor, cellBg(cell)), 3.0) << cell;
    coach->Close();
    // A wrong digit is crossed out.
    const Board saved = board->board;
    board->board.digits[3] = board->board.solution[3] % 9 + 1;
    board->UpdateAllBlockUI();
    coach->Press();
    EXPECT_GE(Contrast(Find("CoachRemove")->color(), cellBg(3)), 3.0);
    coach->Close();
    board->board = saved;
    board->UpdateAllBlockUI();
  });
}

}  // namespace
}  // namespace screen_test
