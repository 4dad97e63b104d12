// SudokuManager: the tools beside undo: redo, filling the notes, the reason of a refused note
// and the digit's places.

#include "board/sudoku_manager.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "state/game_manager.h"

namespace sudoku {

// Moves steps from redoList back to stateList, records a note fill as one step, and shows help
// that leaves the board unchanged. Changes to the board are saved before the repaint; the digit's
// places only repaint.
void SudokuManager::OnRedoAction() {
  notesJustFilled_ = false;
  if (redoList.empty()) return;
  State step = std::move(redoList.back());
  redoList.pop_back();
  const int at = step.blockStates.empty() ? -1 : step.blockStates[0].index;
  // Kept so that a step changing only notes in a wrong cell counts no mistake: 5 before and after
  // counts none, 0 before and a wrong 5 after counts one.
  const int before = IsCellIndex(at) ? board.digits[at] : 0;
  // Record would clear the remaining redo steps, so the push is direct.
  stateList.push_back(Redo(board, step));
  DeSelectAll();
  if (at >= 0 && at < static_cast<int>(blocks.size())) blocks[at]->selected = true;
  // A digit that comes back wrong is a wrong entry made again.
  if (IsCellIndex(at) && IsWrong(board, at) && board.digits[at] != before) CountMistake();
  SaveSudoku();
  UpdateAllBlockUI();
}

void SudokuManager::FillNotesClick() {
  // A second tap right after a fill takes the fill back.
  if (notesJustFilled_) {
    TakeBackLast();
    return;
  }
  Block* cell = CurrentSelected();
  auto step = FillNotes(board, cell ? cell->index : -1);
  if (!step) return;
  Record(std::move(*step));
  // Must follow Record, which clears this flag.
  notesJustFilled_ = true;
  SaveSudoku();
  UpdateAllBlockUI();
}

void SudokuManager::ShowRedoState() {
  if (!redoButton) return;
  const bool can = !redoList.empty();
  if (plat::Button* b = redoButton->button()) b->interactable = can;
  if (!redoButton->canvasGroup()) redoButton->AddCanvasGroup();
  redoButton->SetCanvasAlpha(can ? 1.0f : 0.35f);
}

void SudokuManager::ShowRefusedNote(int digit, Unit unit) {
  if (!refusedNoteLine) return;
  const char* term = unit == Unit::Row ? "note_refused_row" : unit == Unit::Column ? "note_refused_column"
                                                                                   : "note_refused_box";
  std::string text = plat::Tr(term);
  // 7 is the length of "{digit}"; a text without it is shown as it stands.
  if (auto at = text.find("{digit}"); at != std::string::npos) text.replace(at, 7, std::to_string(digit));
  if (refusedNoteText) refusedNoteText->SetText(text);
  refusedNoteLine->SetActive(true);
  auto& sched = plat::Scheduler::Get();
  // Without this stop, the timer of an earlier refusal would hide the new message too soon.
  sched.StopRoutine(this, "HideRefusedNote");
  sched.StartRoutine(this, HideRefusedNoteLater(), "HideRefusedNote");
}

plat::Routine SudokuManager::HideRefusedNoteLater() {
  co_await plat::WaitSeconds{kRefusedNoteSeconds};
  if (refusedNoteLine) refusedNoteLine->SetActive(false);
}

void SudokuManager::ShowPlaces(int digit) {
  if (!IsDigit(digit)) return;
  placesDigit = digit;
  placesPress_ = plat::Input::Get().Presses();
  UpdateAllBlockUI();
}

void SudokuManager::TogglePlaces(int digit) {
  if (digit == placesDigit)
    ClearPlaces();
  else
    ShowPlaces(digit);
}

void SudokuManager::ClearPlaces() {
  if (placesDigit == 0) return;
  placesDigit = 0;
  UpdateAllBlockUI();
}

}  // namespace sudoku
