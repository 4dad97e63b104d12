#pragma once

// CustomImport: the player's own puzzles, on the start screen and on the game screen. A paste
// (Ctrl+V, the "Paste a puzzle" entry, the page's field or paste event, `--puzzle`, a script's
// `paste`) is read and checked; a refused one says why in "ImportRefused" and changes nothing,
// an accepted one shows its difficulty and hardest technique in "ImportPanel" before Play
// starts it as the custom game. "YourPuzzles" lists the last 20 to play again (the one in
// progress continues), and "SharePanel" confirms a copy of the board's puzzle (Ctrl+C or the
// bar's Share), with a link to it in a browser page.
//
// The screen design sets the widget fields (null: absent and skipped) and the links.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "logic/puzzle_import.h"
#include "platform/widget.h"
#include "state/custom_puzzles.h"

namespace sudoku {

// The bar's text for the custom game's grade ("Hard", "Needs guessing").
std::string CustomGradeText();

class CustomImport : public plat::Component {
 public:
  static inline CustomImport* intance = nullptr;
  static constexpr int kRows = static_cast<int>(kKeptCustomPuzzles);

  // ---- set with the screen ----
  plat::Widget* importPanel = nullptr;            // the accepted puzzle before play
  std::array<plat::Widget*, 81> previewDigits{};  // its givens, on a small board
  plat::Widget* difficultyLabel = nullptr;
  plat::Widget* hardestLabel = nullptr;
  plat::Widget* givensLabel = nullptr;
  plat::Widget* refusedPanel = nullptr;  // why a paste was refused
  plat::Widget* messageLabel = nullptr;
  plat::Widget* puzzlesPanel = nullptr;  // the kept puzzles
  struct Row {
    plat::Widget* row = nullptr;  // the button of the row
    plat::Widget* grade = nullptr;
    plat::Widget* opening = nullptr;  // the puzzle's first row ("53..7...."), to tell it by
    plat::Widget* state = nullptr;    // solved with the best time, in progress, not solved yet
  };
  std::array<Row, kRows> rows{};
  plat::Widget* emptyLabel = nullptr;  // shown while no puzzle is kept
  plat::Widget* sharePanel = nullptr;  // a copied puzzle
  plat::Widget* shareLine = nullptr;
  plat::Widget* linkButton = nullptr;  // copies the page's link (only in a page)

  struct Links {
    // A custom game was begun or continued (GameManager.CustomMode 1): play it.
    std::function<void()> Play;
    // Whether a paste imports now: always on the start screen; on the game screen in a custom
    // game with nothing over the board, or on the start panel.
    std::function<bool()> Pastes;
    // The givens of the board in play, for a copy (empty: nothing to copy).
    std::function<std::string()> BoardPuzzle;
  };
  Links links;

  void Awake() override;
  void Update() override;  // Ctrl+V
  void OnDestroy() override;

  // ---- a paste ----
  void Paste(const std::string& text);
  void PlayImported();  // ImportPanel/PlayButton
  void CancelImport();  // ImportPanel/CancelButton
  void CloseRefused();  // ImportRefused/OkButton
  // ---- the kept puzzles ----
  void OpenPuzzles();  // the start screen's "Your puzzles"
  void ClosePuzzles();
  void PlayKept(int row);
  // ---- a copy ----
  void Share();  // the bar's ShareButton, Ctrl+C
  void CopyLink();
  void CloseShare();
  // The start screen's back key: closes the window in front; false when none of these is open.
  bool TakeBackKey();

  // What the rows show: the kept puzzles, newest first (filled by OpenPuzzles).
  const std::vector<CustomPuzzle>& kept() const { return kept_; }

 private:
  void ShowPreview();
  void FillRows();
  logic::Import pending_;
  std::vector<CustomPuzzle> kept_;
  int pasteHandler_ = 0;
};

}  // namespace sudoku
