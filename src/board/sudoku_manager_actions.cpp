// SudokuManager: selection, digits and notes, the conflict flash, pencil, eraser, undo, saving
// and the repaints.

#include <any>

#include "board/number_drag_handler.h"
#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "host/analytics_events.h"
#include "platform/tweener.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/utils.h"

namespace sudoku {

// UserTriggered stays true through the repaint and is lowered by the scheduler about 0.1 s later,
// not when this method returns.
void SudokuManager::OnBlockClick(Block* b) {
  if (!b) return;
  UserTriggered = true;
  // Clearing the whole board first leaves this block as the one selected cell, which
  // CurrentSelected relies on since it stops at the first match.
  DeSelectAll();
  b->selected = true;
  UpdateAllBlockUI();
  plat::Scheduler::Get().StartRoutine(
      this, Utils::DelayToInvokeDo([this](std::any) { UserTriggered = false; }, {}, 0.1f));
}

void SudokuManager::DeSelectAll() {
  for (Block* b : blocks) b->selected = false;
}

// Scans in board order and gives null when nothing is selected, so callers test the result before
// using it.
Block* SudokuManager::CurrentSelected() const {
  for (Block* b : blocks)
    if (b->selected) return b;
  return nullptr;
}

// No selection also gives 0, the same as the top left cell; the win animation then spreads from
// that corner.
int SudokuManager::CurrentSelectedIndex() const {
  Block* b = CurrentSelected();
  return b ? b->index : 0;
}

// Opens a new undo step with the cell as it is now, so call it before changing the digit or the
// notes. The returned reference lets a caller add neighbours to the same step.
State& SudokuManager::AddState(int index, int value, const Notes& hintValue) {
  State s;
  s.AddBlockState(index, value, hintValue);
  stateList.push_back(std::move(s));
  return stateList.back();
}

// Clears note `digit` in the row, then the column, then the box of `cell`, recording each
// changed neighbour in `step` (a neighbour met twice is recorded once: its note is gone).
void SudokuManager::RemoveNoteAround(Block* cell, int digit, State& step) {
  for (const auto* list : {&cell->rowList, &cell->colList, &cell->boxList}) {
    for (Block* n : *list) {
      if (!n->hintNum[digit - 1]) continue;
      // Recorded before the note is cleared, so undo can put it back. Digit 1 lives in slot 0 and
      // there is no range check here, so callers must pass 1 to 9.
      step.AddBlockState(n->index, n->num, n->hintNum);
      n->hintNum[digit - 1] = false;
    }
  }
}

// Enters a digit or toggles a note in the selected cell. Each change first stores the old state
// through AddState, and the final repaint ends in CheckWin, so the cell must be complete by then.
void SudokuManager::SetNumber(int i) {
  Block* cell = CurrentSelected();
  // Digits index the notes as i - 1, so values outside 1 to 9 stop here, before any sound, undo
  // step or save.
  if (!cell || !cell->canEdit || i < 1 || i > 9) return;
  if (PencilOn) {
    // The note sound plays twice on purpose: the game has always sounded a note this way.
    GameManager::PlaySound(editNoteClip);
    GameManager::PlaySound(editNoteClip);
    bool placed = false;
    for (const auto* list : {&cell->rowList, &cell->colList, &cell->boxList})
      for (Block* n : *list) placed = placed || n->num == i;
    // A digit already standing in the row, column or box is refused as a note. With a 5 in the
    // row, pencilling 5 changes nothing and adds no undo step.
    if (!placed) {
      AddState(cell->index, cell->num, cell->hintNum);
      // Cells hold either a digit or notes, so pencilling over a digit removes it; the step just
      // added keeps the old one.
      cell->num = 0;
      cell->hintNum[i - 1] = !cell->hintNum[i - 1];
    }
  } else if (i != cell->num) {
    // Entering the digit the cell already holds skips this branch, so it adds no undo step and no
    // mistake.
    GameManager::PlaySound(editValueClip);
    AddState(cell->index, cell->num, cell->hintNum);
    size_t step = stateList.size() - 1;  // the failure flow below may run other code first
    // Written before the check below, which takes no argument and judges the block as it stands.
    cell->num = i;
    if (cell->IsWoungInput()) {
      if (GameManager::IsClassic) {
        if (const IntProp* wrong = GameManager::WrongNumberOf(GameManager::GameMode)) {
          *wrong += 1;
          // The count is raised first, so the third mistake passes 3 and meets JudgeWrong's test
          // for more than 2.
          JudgeWrong(*wrong);
        }
      } else {
        GameManager::DailyWrong += 1;
        JudgeWrong(GameManager::DailyWrong);
      }
    }
    cell->hintNum = Notes{};
    // The index is checked again because the failure flow may have shortened the list; in that
    // case the neighbours' notes stay.
    if (GameManager::AutoRemoveNotes && step < stateList.size()) RemoveNoteAround(cell, i, stateList[step]);
  }
  SaveSudoku();
  UpdateAllBlockUI();
}

// Shows why a note is refused: neighbours already holding the digit get their overlay in the
// wrong-digit colour. Board data and undo steps are not touched.
void SudokuManager::NotCantFull(int i) {
  Block* cell = CurrentSelected();
  if (!PencilOn || !cell || !cell->canEdit) return;
  const Theme& theme = CurrentTheme();
  auto& tw = plat::Tweener::Get();
  for (const auto* list : {&cell->rowList, &cell->colList, &cell->boxList}) {
    for (Block* n : *list) {
      if (n->num != i || !n->hint_box) continue;
      plat::Widget* box = n->hint_box;
      box->SetActive(true);
      box->SetColor(theme.wroungNumColor);
      // The overlay grows to 1.2 in half a second, and its completion callback shrinks it back to
      // 1.0 and then hides it, about one second in all.
      tw.Scale(box, 1.2f, 0.5f, plat::Ease::OutBack, [box] {
        plat::Tweener::Get().Scale(box, 1.0f, 0.5f, plat::Ease::OutBack, [box] { box->SetActive(false); });
      });
    }
  }
}

void SudokuManager::PencilClick() {
  PencilOn = !PencilOn;
  UpdateUI();
  UpdateAllBlockUI();
  // PencilOn has already flipped, so the sound matches the new state.
  GameManager::PlaySound(PencilOn ? pencilOnClip : pencilOffClip);
  Analytics::SendByMode(ev::ClassicClickPencil, ev::DailyClickPencil);
}

void SudokuManager::EraserClick() {
  Block* cell = CurrentSelected();
  if (cell && cell->canEdit) {
    // One step holds both the digit and the notes, so a single undo restores everything the eraser
    // removes.
    AddState(cell->index, cell->num, cell->hintNum);
    cell->num = 0;
    cell->hintNum = Notes{};
    UpdateAllBlockUI();
    SaveSudoku();
  }
  Analytics::SendByMode(ev::ClassicClickEraser, ev::DailyClickEraser);
}

// Takes the newest step off the list and writes its stored digits and notes back. Mistake counts
// are not rolled back.
void SudokuManager::OnUndoAction() {
  if (!stateList.empty()) {
    State last = std::move(stateList.back());
    stateList.pop_back();
    Block* first = nullptr;
    for (const BlockState& s : last.blockStates) {
      if (s.index < 0 || s.index >= static_cast<int>(blocks.size())) continue;
      Block* b = blocks[s.index];
      // AddState records the edited cell first and RemoveNoteAround appends neighbours after it,
      // so the first valid entry is the cell to select again.
      if (!first) first = b;
      b->num = s.value;
      b->hintNum = s.hintValue;
    }
    DeSelectAll();
    if (first) first->selected = true;
    UpdateAllBlockUI();
    SaveSudoku();
  }
  Analytics::SendByMode(ev::ClassicClickUndo, ev::DailyClickUndo);
}

void SudokuManager::SaveSudoku() {
  if (blocks.size() != 81) return;  // never overwrite a saved game with a board not built
  DataGame game;
  game.blocks.reserve(81);
  for (const Block* b : blocks) game.blocks.push_back(b->GetDataBlock());
  // Daily boards are not stored; CheckWin books their result instead.
  if (!GameManager::IsClassic) return;
  if (const BoardProp* slot = GameManager::SavedGameOf(GameMaster::PhaseNum())) *slot = game;
}

void SudokuManager::UpdateUI() {
  const Theme& theme = CurrentTheme();
  if (pencilImage) pencilImage->SetColor(PencilOn ? theme.pencilActiveBgColor : theme.ButtonAllBgColor);
  if (hintCountObj) {
    // Puts the hint count back in place of the video icon, the reverse of the swap made by
    // CheckVideo.
    hintCountObj->SetActive(true);
    if (hintAdIconObj) hintAdIconObj->SetActive(false);
  }
  if (hintCount) hintCount->SetText(std::to_string(GameManager::Hints.Get()));
}

void SudokuManager::UpdateAllBlockUI() {
  for (Block* b : blocks) b->UpdateUI();
  if (numberPad) numberPad->ShowFinishedDigits(blocks);
  // Must come last: any full repaint may book a win, so callers finish their cell changes before
  // repainting.
  CheckWin();
}

}  // namespace sudoku
