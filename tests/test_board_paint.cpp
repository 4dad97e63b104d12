// Cell painting from state, selection, settings and theme; the number pad's columns.

#include "board/number_drag_handler.h"
#include "test_board_fixture.h"

using namespace board_test;

namespace {

// Each test starts on a running Easy level 0, past its opening animation, so cells 0, 1 and 2 are
// empty and cell 3 is given.
class BoardPaint : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartEasy(0);
  }
  // Reads the colour the last repaint left. After changing a setting directly, a test has to call
  // UpdateAllBlockUI before looking.
  plat::Color Bg(int i) { return Cell(i)->bg->color(); }
  const Theme& T() { return CurrentTheme(); }
};

TEST_F(BoardPaint, PausedCellsShowOnlyTheCover) {
  Right(0);
  manager->board.notes[2][4] = true;
  GameManager::IsGamePause = true;
  manager->UpdateAllBlockUI();
  for (int i : {0, 2, 3}) {
    EXPECT_TRUE(Cell(i)->upperBg->activeSelf());
    EXPECT_EQ(Cell(i)->upperBg->color(), T().boxNormalColor);
  }
  GameManager::IsGamePause = false;
  manager->UpdateAllBlockUI();
  EXPECT_FALSE(Cell(0)->upperBg->activeSelf());
  EXPECT_EQ(Cell(0)->lbl->text(), std::to_string(Solution(0)));
  EXPECT_TRUE(Cell(2)->hintParent->activeSelf());
  EXPECT_EQ(Cell(2)->hintLbl[4]->text(), "5");
  EXPECT_EQ(Cell(2)->hintLbl[3]->text(), "");
}

TEST_F(BoardPaint, DigitColoursFollowTheHighlightDuplicateSetting) {
  Wrong(1);
  Right(2);
  for (bool on : {true, false}) {
    GameManager::HighlightDuplicate = on;
    manager->UpdateAllBlockUI();
    EXPECT_EQ(Cell(1)->lbl->color(), on ? T().wroungNumColor : T().rightNumColor);
    EXPECT_EQ(Cell(2)->lbl->color(), T().rightNumColor);
    EXPECT_EQ(Cell(3)->lbl->color(), T().defultNumColor);
    // The bar under a wrong digit shows exactly when its colour does.
    EXPECT_EQ(Cell(1)->wrongMark->activeSelf(), on);
    if (on) {
      EXPECT_EQ(Cell(1)->wrongMark->color(), T().wroungNumColor);
    }
    for (int i : {2, 3}) EXPECT_FALSE(Cell(i)->wrongMark->activeSelf()) << i;
  }
  // Erased, the cell's bar goes with its digit.
  GameManager::HighlightDuplicate = true;
  Select(1);
  manager->EraserClick();
  EXPECT_FALSE(Cell(1)->wrongMark->activeSelf());
}

TEST_F(BoardPaint, BackgroundsAroundTheSelectedCell) {
  // The given cell 30 is selected; a cell far away holds the same digit.
  const int s = 30, digit = Solution(s);
  int unrelated = -1;
  for (int i = 0; i < 81 && unrelated < 0; ++i) {
    bool related = RowOf(i) == RowOf(s) || ColOf(i) == ColOf(s) || BoxOf(i) == BoxOf(s);
    if (Cell(i)->num == digit && !related) unrelated = i;
  }
  // A solved grid has the digit nowhere else in the box: put a wrong copy there.
  const int sameBox = 40;
  Select(sameBox);
  manager->SetNumber(digit);
  GameManager::EasyWrongNumber = 0;
  for (bool identical : {true, false}) {
    SCOPED_TRACE(identical);
    GameManager::HighlightIdenticalNumbers = identical;
    Select(s);
    EXPECT_EQ(Bg(s), T().boxSelectedColor);
    EXPECT_EQ(Bg(sameBox), T().boxWithWorngNum);
    EXPECT_EQ(Bg(31), T().boxHighlight);  // same box, other digit
    EXPECT_EQ(Bg(unrelated), identical ? T().lightColor : T().boxNormalColor);
    EXPECT_EQ(Bg(0), T().boxNormalColor);
    // Only the clashing digit carries the corner flag: not the band, the same digit elsewhere,
    // or the selected cell.
    EXPECT_TRUE(Cell(sameBox)->clashMark->activeSelf());
    EXPECT_EQ(Cell(sameBox)->clashMark->color(), T().wroungNumColor);
    for (int i : {s, 31, unrelated, 0}) EXPECT_FALSE(Cell(i)->clashMark->activeSelf()) << i;
  }
  // An empty selected cell highlights its lines and box only.
  Select(80);
  EXPECT_EQ(Bg(8), T().boxHighlight);
  EXPECT_EQ(Bg(unrelated), T().boxNormalColor);
  // The selected cell alone is ringed in the theme's strong colour; the cover hides the ring.
  EXPECT_TRUE(Cell(80)->selectedRing->activeSelf());
  EXPECT_EQ(Cell(80)->selectedRing->graphic().borderColor, T().darkColor);
  EXPECT_FALSE(Cell(s)->selectedRing->activeSelf());
  GameManager::IsGamePause = true;
  manager->UpdateAllBlockUI();
  EXPECT_FALSE(Cell(80)->selectedRing->activeSelf());
  GameManager::IsGamePause = false;
  manager->DeSelectAll();
  manager->UpdateAllBlockUI();
  for (int i : {s, sameBox, 80}) EXPECT_EQ(Bg(i), T().boxNormalColor);
  EXPECT_FALSE(Cell(80)->selectedRing->activeSelf());
  EXPECT_FALSE(Cell(sameBox)->clashMark->activeSelf());
}

TEST_F(BoardPaint, TheIdenticalDigitPopsOnlyAfterATap) {
  GameManager::HighlightIdenticalNumbers = true;
  int s = 3, other = -1;
  // Looks for another 4 outside the row, column and box of cell 3. Cell 9 would be the first, but
  // it is empty in this level, so the search ends at cell 24.
  for (int i = 0; i < 81 && other < 0; ++i)
    if (i != s && Cell(i)->num == Solution(s) && BoxOf(i) != BoxOf(s) && RowOf(i) != RowOf(s) && ColOf(i) != ColOf(s))
      other = i;
  Select(s);
  EXPECT_TRUE(Cell(other)->hint_box->activeSelf());
  EXPECT_EQ(Cell(other)->hint_box->color(), T().MainBgColor);
  Seconds(1.1);
  EXPECT_FALSE(Cell(other)->hint_box->activeSelf());
  // The pop belongs to the tap: once it has run out, painting the same selection again must not
  // restart it.
  manager->UpdateAllBlockUI();  // a repaint without a tap
  EXPECT_FALSE(Cell(other)->hint_box->activeSelf());
  EXPECT_FALSE(Cell(s)->hint_box->activeSelf());  // the selected cell never pops
}

TEST_F(BoardPaint, TheNumberPadTakesTheDigitFromThePointersColumn) {
  auto* pad = plat::MakeBox(root.get(), "NumberPad", {630, 90}, {1, 1, 1, 1});
  pad->SetPivot({0, 0});
  // With the pivot in a corner, -315 is half of the 630 width. The nine buttons are 70 wide, so
  // digit d covers 70(d - 1) to 70d.
  pad->SetLocalPosition(-315, -500);
  auto* handler = pad->AddComponent<NumberDragHandler>();
  handler->rt = pad;
  for (int d = 0; d < 9; ++d) {
    handler->hintNum[d] = plat::MakeBox(pad, "Num" + std::to_string(d + 1), {70, 90}, {1, 1, 1, 1});
    handler->hintNum[d]->SetPivot({0, 0});
    handler->hintNum[d]->SetLocalPosition(70.0f * d, 0);
  }
  Frames(1);
  plat::Rect r = pad->ScreenRect();
  float y = r.y + r.h / 2;
  EXPECT_EQ(handler->DigitAt(r.x + 1, y), 1);
  EXPECT_EQ(handler->DigitAt(r.x + r.w - 1, y), 9);
  EXPECT_EQ(handler->DigitAt(r.x + r.w + 5, y), 0);
  // The x lies over the second column, but the y is outside the pad, so the answer is 0.
  EXPECT_EQ(handler->DigitAt(r.x + 100, r.y - 5), 0);
  // A press enters the digit into the selected cell and pops its button.
  Select(1);
  // An offset of 75 falls in the second column, 70 to 140, so the digit is 2. That is also the
  // solution of cell 1, so no mistake is counted.
  plat::Input::Get().PointerDown(r.x + 75, y);
  plat::Input::Get().PointerUp(r.x + 75, y);
  Frames(1);
  EXPECT_EQ(Cell(1)->num, 2);
  // The pressed button is raised above its neighbours while it pops and is back at 1 within 0.7 s.
  EXPECT_EQ(handler->hintNum[1]->sortOrder(), 3);
  Seconds(0.7);
  EXPECT_EQ(handler->hintNum[1]->sortOrder(), 1);
}

}  // namespace
