// Board controller: building, selection, digits and notes, undo, eraser, the conflict flash.

#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardActions : public BoardTest {};

TEST_F(BoardActions, BuildsEightyOneNamedCellsWithNeighbourLists) {
  ASSERT_EQ(manager->blocks.size(), 81u);
  EXPECT_EQ(Cell(0)->widget()->name(), "00");
  EXPECT_EQ(Cell(80)->widget()->name(), "80");
  EXPECT_EQ(Cell(40)->widget()->parent(), manager->boxPrents[4]);
  std::vector<int> box;
  for (Block* b : Cell(40)->boxList) box.push_back(b->index);
  EXPECT_EQ(box, (std::vector<int>{30, 31, 32, 39, 41, 48, 49, 50}));
  EXPECT_EQ(manager->CurrentSelected(), nullptr);
  EXPECT_EQ(manager->CurrentSelectedIndex(), 0);
  // The board is kept square and its grids sized.
  manager->rt->SetSize(620, 900);
  Frames(1);
  EXPECT_EQ(manager->rt->size().y, 620);
  EXPECT_FLOAT_EQ(manager->gridLayout1->gridLayout()->cellSize.x, 200);
  EXPECT_FLOAT_EQ(manager->gridLayout2[3]->gridLayout()->cellSize.x, 196.0f / 3);
}

TEST_F(BoardActions, OneSecondAfterABoardIsAppliedTheFirstEmptyCellIsSelected) {
  GameManager::IsClassic = true;
  manager->LoadGame(0, 0);
  Seconds(0.5);
  Select(40);  // the player's own choice does not cancel the automatic one
  Seconds(0.55);
  EXPECT_EQ(manager->CurrentSelectedIndex(), 0);
  EXPECT_TRUE(manager->UserTriggered);
  Seconds(0.2);
  EXPECT_FALSE(manager->UserTriggered);
}

TEST_F(BoardActions, ValueEntriesAndWhatTheyRecord) {
  StartEasy(0);
  size_t steps = manager->stateList.size();
  Right(1);
  EXPECT_EQ(Cell(1)->num, Solution(1));
  EXPECT_EQ(manager->stateList.size(), steps + 1);
  manager->SetNumber(Solution(1));  // the digit it already holds: nothing
  EXPECT_EQ(manager->stateList.size(), steps + 1);
  Select(3);  // a given
  manager->SetNumber(Solution(3) % 9 + 1);
  EXPECT_EQ(Cell(3)->num, Solution(3));
  manager->DeSelectAll();
  manager->SetNumber(5);
  EXPECT_EQ(manager->stateList.size(), steps + 1);
  EXPECT_EQ(SavedEasy().blocks[1].num, Solution(1));  // saved after the change
}

TEST_F(BoardActions, NotesToggleReplaceAValueAndRefuseAPlacedDigit) {
  StartEasy(0);
  Right(0);
  manager->PencilClick();
  EXPECT_TRUE(host.Sent("经典模式_点击标记"));
  size_t steps = manager->stateList.size();
  manager->SetNumber(1);  // on a filled cell: the value goes, note 1 comes, one step
  EXPECT_EQ(Cell(0)->num, 0);
  EXPECT_TRUE(Cell(0)->hintNum[0]);
  EXPECT_EQ(manager->stateList.size(), steps + 1);
  manager->SetNumber(1);
  EXPECT_FALSE(Cell(0)->hintNum[0]);
  // Cell 3 of row 0 holds its given digit: that note is refused and records nothing.
  manager->SetNumber(Solution(3));
  EXPECT_FALSE(Cell(0)->hintNum[Solution(3) - 1]);
  EXPECT_EQ(manager->stateList.size(), steps + 2);
  // The conflict flash shows the cell that holds it, then hides it again.
  manager->NotCantFull(Solution(3));
  EXPECT_TRUE(Cell(3)->hint_box->activeSelf());
  EXPECT_EQ(Cell(3)->hint_box->color(), CurrentTheme().wroungNumColor);
  EXPECT_FALSE(Cell(4)->hint_box->activeSelf());
  Seconds(1.1);
  EXPECT_FALSE(Cell(3)->hint_box->activeSelf());
}

TEST_F(BoardActions, EnteringADigitRemovesItsNoteAroundAndOneUndoRestoresAll) {
  for (bool autoRemove : {true, false}) {
    SCOPED_TRACE(autoRemove);
    StartEasy(0);
    GameManager::AutoRemoveNotes = autoRemove;
    const int digit = Solution(10);
    // 1: row and box of 10; 9: row and box; 0: box; 40: unrelated.
    for (int i : {0, 1, 9, 40}) manager->board.notes[i][digit - 1] = true;
    Select(10);
    manager->SetNumber(digit);
    for (int i : {0, 1, 9}) EXPECT_EQ(Cell(i)->hintNum[digit - 1], !autoRemove) << i;
    EXPECT_TRUE(Cell(40)->hintNum[digit - 1]);
    Select(40);
    manager->OnUndoAction();
    EXPECT_EQ(Cell(10)->num, 0);
    for (int i : {0, 1, 9}) EXPECT_TRUE(Cell(i)->hintNum[digit - 1]) << i;
    EXPECT_EQ(manager->CurrentSelectedIndex(), 10);
    EXPECT_FALSE(SavedEasy().blocks[10].num);
  }
}

TEST_F(BoardActions, EraserRecordsAStepEvenOnAnEmptyCellAndUndoSelectsIt) {
  StartEasy(0);
  Right(2);
  manager->EraserClick();
  EXPECT_EQ(Cell(2)->num, 0);
  Select(9);
  size_t steps = manager->stateList.size();
  manager->EraserClick();
  EXPECT_EQ(manager->stateList.size(), steps + 1);
  Select(40);
  manager->OnUndoAction();
  EXPECT_EQ(manager->CurrentSelectedIndex(), 9);
  manager->OnUndoAction();
  EXPECT_EQ(Cell(2)->num, Solution(2));
  // With nothing to undo only the event goes out.
  manager->stateList.clear();
  host.calls.clear();
  manager->OnUndoAction();
  EXPECT_EQ(host.Events(), std::vector<std::string>{"经典模式_点击回退"});
}

}  // namespace

namespace {

// Redo beside undo: a wrong digit redone is a mistake again (the third ends the game as the
// third entry would), and a new board forgets what was left to redo and the marked places.
TEST_F(BoardActions, RedoCountsAgainAndANewBoardForgetsIt) {
  StartEasy(0);
  Wrong(0);
  Wrong(1);
  manager->OnUndoAction();
  EXPECT_EQ(Cell(1)->num, 0);
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 2);
  ASSERT_EQ(manager->redoList.size(), 1u);
  manager->OnRedoAction();
  EXPECT_EQ(Cell(1)->num, Solution(1) % 9 + 1);
  EXPECT_EQ(manager->CurrentSelectedIndex(), 1);
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 3);
  EXPECT_EQ(stack->Peek(), "wrongPanel_novideo");
  EXPECT_EQ(SavedEasy().blocks[1].num, Solution(1) % 9 + 1);
  // With nothing to redo, redo does nothing and sends nothing.
  host.calls.clear();
  manager->OnRedoAction();
  EXPECT_TRUE(host.Events().empty());

  manager->OnUndoAction();
  manager->ShowPlaces(5);
  ASSERT_FALSE(manager->redoList.empty());
  manager->LoadGame(0, 1);
  EXPECT_TRUE(manager->redoList.empty());
  EXPECT_EQ(manager->placesDigit, 0);
}

}  // namespace
