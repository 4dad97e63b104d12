/*
 * Takes a puzzle from pasted text to a running game, and runs the windows for kept puzzles and for
 * sharing the board. Paste either shows a refusal or stores the verdict in pending_ and previews
 * it; PlayImported then starts that stored verdict. OpenPuzzles loads kept_, and PlayKept indexes
 * the same list, so a row number means something only after it. The outside world is reached
 * through the callbacks in links, with links.Play called last, once the game state is set.
 */
#include "screens/custom_import.h"

#include <algorithm>

#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/localization.h"
#include "screens/import_text.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

namespace {

void SetText(plat::Widget* w, const std::string& text) {
  if (w) w->SetText(text);
}
// Shown and not closing (a closing window lets taps through to what lies below).
bool Shown(const plat::Widget* w) {
  // Null counts as hidden, and a panel without a canvas group counts as shown for as long as its
  // own flag is active.
  return w && w->activeSelf() && (!w->canvasGroup() || w->canvasGroup()->blocksRaycasts);
}
std::string Tr(const std::string& term) { return plat::Tr(term); }

bool NothingIn(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The 81 characters in three lines of 27, so that they read on a phone.
std::string InThreeLines(const std::string& line) {
  // Text of any other length is returned whole; substr would throw if its start lay past the end.
  if (line.size() != 81) return line;
  return line.substr(0, 27) + "\n" + line.substr(27, 27) + "\n" + line.substr(54);
}

}  // namespace

std::string CustomGradeText() {
  std::string grade = CustomGameGrade();
  return grade.empty() ? Tr("bar_custom") : DifficultyText(grade, Tr);
}

void CustomImport::Awake() {
  intance = this;
  // The handler captures this, so OnDestroy has to remove it before the component goes away.
  pasteHandler_ = plat::Clipboard::Get().SetPasteHandler([this](const std::string& text) { Paste(text); });
}

void CustomImport::OnDestroy() {
  plat::Clipboard::Get().RemovePasteHandler(pasteHandler_);
  // Cleared only while it still points here, so another instance that woke later keeps its place.
  if (intance == this) intance = nullptr;
}

void CustomImport::Update() {
  auto& clipboard = plat::Clipboard::Get();
  if (!clipboard.PasteKeyReadsClipboard()) return;  // the page's paste event brings the text
  for (const std::string& key : plat::Input::Get().KeysThisFrame())
    if (key == "ctrl+v") clipboard.Paste(clipboard.Text());
}

void CustomImport::Paste(const std::string& text) {
  if (!plat::CallOr(links.Pastes, false)) return;
  logic::Import verdict = logic::ImportPuzzle(text);
  // Blank text is refused whatever the verdict says, and gets its own wording through the flag
  // passed to RefusalText.
  if (!verdict.ok() || NothingIn(text)) {
    // Nothing changes: the game in progress and the puzzle shown before stay as they were.
    SetText(messageLabel, RefusalText(verdict, NothingIn(text), Tr));
    if (Shown(importPanel)) ExtentionMethods::Deactivate(importPanel);
    ExtentionMethods::Activate(refusedPanel);
    return;
  }
  // Reached only by an accepted puzzle. A refusal leaves the older verdict here but closes its
  // preview, and PlayImported does nothing unless that panel is shown.
  pending_ = verdict;
  if (Shown(refusedPanel)) ExtentionMethods::Deactivate(refusedPanel);
  ShowPreview();
}

void CustomImport::ShowPreview() {
  // A 0 is an empty cell and clears its label, so no digit of an earlier preview remains.
  for (int i = 0; i < 81; ++i)
    SetText(previewDigits[i], pending_.puzzle[i] ? std::to_string(pending_.puzzle[i]) : std::string());
  CustomPuzzle entry = EntryOf(pending_);
  SetText(difficultyLabel, DifficultyText(entry.grade, Tr));
  SetText(hardestLabel, TechniqueText(entry.hardest, Tr));
  SetText(givensLabel, std::to_string(pending_.grade.clues));
  ExtentionMethods::Activate(importPanel);
}

void CustomImport::PlayImported() {
  // A second tap during the closing fade stops here, because Shown is already false.
  if (!pending_.ok() || !Shown(importPanel)) return;
  BeginCustomGame(pending_);
  GameManager::IsClassic = true;
  ExtentionMethods::Deactivate(importPanel);
  if (Shown(puzzlesPanel)) ExtentionMethods::Deactivate(puzzlesPanel);
  plat::Call(links.Play);
}

void CustomImport::CancelImport() {
  if (Shown(importPanel)) ExtentionMethods::Deactivate(importPanel);
}

void CustomImport::CloseRefused() {
  if (Shown(refusedPanel)) ExtentionMethods::Deactivate(refusedPanel);
}

void CustomImport::OpenPuzzles() {
  kept_ = StoredCustomPuzzles();
  FillRows();
  ExtentionMethods::Activate(puzzlesPanel);
}

void CustomImport::FillRows() {
  const std::string inProgress = CustomGameInProgress();
  // With two kept puzzles, rows 0 and 1 are filled and the rest hidden; hidden rows keep their old
  // texts.
  for (int i = 0; i < kRows; ++i) {
    const Row& r = rows[i];
    bool used = i < static_cast<int>(kept_.size());
    if (r.row) r.row->SetActive(used);
    if (!used) continue;
    const CustomPuzzle& p = kept_[i];
    SetText(r.grade, DifficultyText(p.grade, Tr));
    SetText(r.opening, p.puzzle.substr(0, 9));
    std::string state;
    // Tested before solved, so a solved puzzle being played again reads as in progress.
    if (p.puzzle == inProgress || p.progress)
      state = Tr("yours_in_progress");
    else if (p.solved)
      state = p.best >= 0 ? plat::FillIn(Tr("yours_best"), {{"time", GameManager::GetTimeString(p.best)}})
                          : Tr("yours_solved");
    else
      state = Tr("yours_not_solved");
    SetText(r.state, state);
  }
  if (emptyLabel) emptyLabel->SetActive(kept_.empty());
}

void CustomImport::ClosePuzzles() {
  if (Shown(puzzlesPanel)) ExtentionMethods::Deactivate(puzzlesPanel);
}

void CustomImport::PlayKept(int row) {
  if (row < 0 || row >= static_cast<int>(kept_.size())) return;
  const std::string& line = kept_[row].puzzle;
  if (line == CustomGameInProgress()) {
    GameManager::CustomMode = 1;  // continued where it was left
  } else if (!BeginCustomGame(line)) {
    // When the game can't begin, the list stays open and IsClassic is untouched.
    return;
  }
  GameManager::IsClassic = true;
  ClosePuzzles();
  plat::Call(links.Play);
}

void CustomImport::Share() {
  std::string line = plat::CallOr(links.BoardPuzzle, std::string());
  if (line.empty()) return;
  plat::Clipboard::Get().SetText(line);
  SetText(shareLine, InThreeLines(line));
  // CopyLink changes this label, so each opening sets it back.
  if (linkButton) SetText(linkButton->Find("Label"), Tr("share_link"));
  ExtentionMethods::Activate(sharePanel);
}

void CustomImport::CopyLink() {
  std::string line = plat::CallOr(links.BoardPuzzle, std::string());
  std::string link = plat::Clipboard::Get().LinkTo(line);
  if (line.empty() || link.empty()) return;
  plat::Clipboard::Get().SetText(link);
  if (linkButton) SetText(linkButton->Find("Label"), Tr("share_link_copied"));
}

void CustomImport::CloseShare() {
  if (Shown(sharePanel)) ExtentionMethods::Deactivate(sharePanel);
}

// Closes at most one window per call, the first shown in this order, and returns false when none
// was. With the refusal over the kept puzzles, the first press closes the refusal and the second
// the list, even during the first fade.
bool CustomImport::TakeBackKey() {
  for (plat::Widget* w : {refusedPanel, importPanel, sharePanel, puzzlesPanel}) {
    if (!Shown(w)) continue;
    ExtentionMethods::Deactivate(w);
    return true;
  }
  return false;
}

}  // namespace sudoku
