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
#include "state/kept_daily_game.h"
#include "ui/utils.h"

namespace sudoku {

// Turns taps on cells, digits and tool buttons into changes of the board. An edit yields a step
// that goes onto stateList; undo takes it off and puts its forward form on redoList, which the
// next new edit empties. The selection lives in flags on the blocks, while digits and notes live
// in board. UpdateAllBlockUI then brings the blocks in line with the board and ends with the win
// check, so a repaint can also finish the game.
void SudokuManager::OnBlockClick(Block* b) {
  if (!b) return;
  UserTriggered = true;
  DeSelectAll();
  b->selected = true;
  UpdateAllBlockUI();
  plat::Scheduler::Get().StartRoutine(
      this, Utils::DelayToInvokeDo([this](const std::any&) { UserTriggered = false; }, {}, 0.1f));
}

void SudokuManager::DeSelectAll() {
  for (Block* b : blocks) b->selected = false;
}

Block* SudokuManager::CurrentSelected() const {
  for (Block* b : blocks)
    if (b->selected) return b;
  return nullptr;
}

// Gives 0 when nothing is selected, the same answer as for the cell with index 0; the win flash
// then spreads from row 0, column 0.
int SudokuManager::CurrentSelectedIndex() const {
  Block* b = CurrentSelected();
  return b ? b->index : 0;
}

State& SudokuManager::AddState(int index, int value, const Notes& hintValue) {
  State s;
  s.AddBlockState(index, value, hintValue);
  Record(std::move(s));
  return stateList.back();
}

// A new step ends the redo line, because the steps in redoList were taken back from a board that
// this edit has since changed.
void SudokuManager::Record(State step) {
  stateList.push_back(std::move(step));
  redoList.clear();
  notesJustFilled_ = false;
}

void SudokuManager::PushMove(State step) {
  Record(std::move(step));
  SaveSudoku();
  UpdateAllBlockUI();
}

void SudokuManager::SetNumber(int i) {
  Block* cell = CurrentSelected();
  if (!cell || board.givens[cell->index] || !IsDigit(i)) return;
  const int at = cell->index;
  if (PencilOn) {
    // The note sound plays twice on purpose: the game has always sounded a note this way.
    GameManager::PlaySound(editNoteClip);
    GameManager::PlaySound(editNoteClip);
    // No step means the note was not toggled; if a unit already holds the digit, the player is
    // told which one.
    if (auto step = ToggleNote(board, at, i))
      Record(std::move(*step));
    else if (Unit unit = UnitHolding(board, at, i); unit != Unit::None)
      ShowRefusedNote(i, unit);
  } else if (i != board.digits[at]) {
    // Entering the digit the cell already holds skips this branch, so repeating a wrong digit does
    // not count a second mistake.
    GameManager::PlaySound(editValueClip);
    // The whole move lands before the mistake is judged: the failure flow that may follow
    // finds the board as it stays.
    if (auto step = Place(board, at, i, GameManager::AutoRemoveNotes)) Record(std::move(*step));
    if (IsWrong(board, at)) CountMistake();
  }
  // The save comes before the repaint because the repaint runs CheckWin, which clears the kept
  // daily game on a win; saving afterwards would store the finished board again.
  SaveSudoku();
  UpdateAllBlockUI();
}

// Classic play counts per mode, and a mode without a counter counts nothing; daily play has a
// single count. JudgeWrong gets the new total, so with the limit on, the third mistake (3 > 2)
// starts the failure flow.
void SudokuManager::CountMistake() {
  if (GameManager::IsClassic) {
    if (const IntProp* wrong = GameManager::PlayWrongNumberOf(GameManager::GameMode)) {
      *wrong += 1;
      JudgeWrong(*wrong);
    }
  } else {
    GameManager::DailyWrong += 1;
    JudgeWrong(GameManager::DailyWrong);
  }
}

void SudokuManager::NotCantFull(int i) {
  Block* cell = CurrentSelected();
  if (!PencilOn || !cell || board.givens[cell->index]) return;
  const Theme& theme = CurrentTheme();
  auto& tw = plat::Tweener::Get();
  for (const auto* list : {&cell->rowList, &cell->colList, &cell->boxList}) {
    for (Block* n : *list) {
      if (board.digits[n->index] != i || !n->hint_box) continue;
      plat::Widget* box = n->hint_box;
      box->SetActive(true);
      box->SetColor(theme.wroungNumColor);
      // The callbacks copy the widget pointer, since the loop has ended by the time they run. The
      // overlay is hidden only after it has shrunk back to 1.0, about a second in all.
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
  GameManager::PlaySound(PencilOn ? pencilOnClip : pencilOffClip);
  Analytics::SendByMode(ev::ClassicClickPencil, ev::DailyClickPencil);
}

void SudokuManager::EraserClick() {
  Block* cell = CurrentSelected();
  if (cell) {
    if (auto step = Erase(board, cell->index)) {
      Record(std::move(*step));
      UpdateAllBlockUI();
      SaveSudoku();
    }
  }
  Analytics::SendByMode(ev::ClassicClickEraser, ev::DailyClickEraser);
}

void SudokuManager::OnUndoAction() {
  TakeBackLast();
  Analytics::SendByMode(ev::ClassicClickUndo, ev::DailyClickUndo);
}

bool SudokuManager::TakeBackLast() {
  // Dropped first, so that after an undo the next tap on the fill button fills the notes instead
  // of taking back one more step.
  notesJustFilled_ = false;
  if (stateList.empty()) return false;
  State last = std::move(stateList.back());
  stateList.pop_back();
  State forward = Undo(board, last);
  DeSelectAll();
  if (!forward.blockStates.empty() && forward.blockStates[0].index < static_cast<int>(blocks.size()))
    blocks[forward.blockStates[0].index]->selected = true;
  // Pushed directly, not through Record, which would empty redoList.
  redoList.push_back(std::move(forward));
  UpdateAllBlockUI();
  SaveSudoku();
  return true;
}

void SudokuManager::SaveSudoku() {
  if (blocks.size() != 81) return;  // never overwrite a saved game with a board not built
  if (!GameManager::IsClassic) {
    KeepDailyGame(ToDataGame(board));
    return;
  }
  // A phase without a slot gives null, and then nothing is stored.
  if (const BoardProp* slot = GameManager::PlaySavedGameOf(GameMaster::PhaseNum())) *slot = ToDataGame(board);
}

void SudokuManager::KeepDailyGame(const DataGame& game) {
  // A lost game is not kept: its day starts over (a second chance, which clears the count,
  // keeps it again).
  if (GameManager::MistakesLimit && GameManager::DailyWrong > 2)
    KeptDailyGame::Clear(KeptDailyGame::PlayDay);
  else
    KeptDailyGame::Save(KeptDailyGame::PlayDay, game);
}

void SudokuManager::ShowHintGain(int added) {
  if (!hintGain) return;
  auto& tw = plat::Tweener::Get();
  tw.Kill(hintGain);
  // The resting place is read once, before the first rise; a gain arriving in mid-rise would
  // otherwise start from a raised position and creep upwards.
  if (!hintGainRest_) hintGainRest_ = hintGain->localPosition();
  hintGain->SetLocalPosition(*hintGainRest_);
  hintGain->SetText(std::string("+").append(std::to_string(added)));
  hintGain->SetActive(true);
  plat::Widget* gain = hintGain;
  tw.MoveLocalY(gain, hintGainRest_->y + 28, 1.0f, plat::Ease::OutQuad, [gain] { gain->SetActive(false); });
}

void SudokuManager::UpdateUI() {
  const Theme& theme = CurrentTheme();
  if (pencilImage) pencilImage->SetColor(PencilOn ? theme.pencilActiveBgColor : theme.ButtonAllBgColor);
  if (hintCountObj) {
    hintCountObj->SetActive(true);
    if (hintAdIconObj) hintAdIconObj->SetActive(false);
  }
  // The gain is measured from the stock last painted: 2 shown and 5 now gives +3, while a spent
  // hint gives nothing. A negative shownHints_ announces no gain.
  int stock = GameManager::Hints;
  if (hintCount) hintCount->SetText(std::to_string(stock));
  // A video the host answers at once must still be seen to have given something.
  if (shownHints_ >= 0 && stock > shownHints_) ShowHintGain(stock - shownHints_);
  shownHints_ = stock;
}

// Every block gets its record before the first one paints, so no cell is painted while another
// still holds old data.
void SudokuManager::UpdateAllBlockUI() {
  for (Block* b : blocks) b->SetDataBlock(CellRecord(board, b->index));
  places_ = PlacesOf(board, placesDigit);
  for (Block* b : blocks) b->UpdateUI();
  ShowRedoState();
  if (numberPad) numberPad->ShowFinishedDigits(board);
  CheckWin();
}

}  // namespace sudoku
