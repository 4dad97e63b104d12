#pragma once

// DialogTriggers: opens the windows that no button opens, each when its rule (dialog_rules.h)
// says so: the three-mistakes explanation at a game's third mistake, the raise-difficulty offer
// or the rating window when the player leaves a win dialog, the completion window after the
// last shipped puzzle of a difficulty, and the free-hints offer when a returning player starts.
// The screen design sets the windows and routes the third mistake and the win dialog's button
// here.

#include "platform/widget.h"
#include "screens/dialog_rules.h"

namespace sudoku {

class DialogTriggers : public plat::Component {
 public:
  static inline DialogTriggers* instance = nullptr;

  plat::Widget* ErrorHintPanel = nullptr;
  plat::Widget* FiveHintLevel = nullptr;
  plat::Widget* freeHint = nullptr;
  plat::Widget* fiveStart = nullptr;
  plat::Widget* GameCompleted = nullptr;
  // Seconds after the start of the screen when the free hints are offered (the board is shown).
  float freeHintDelay = 1.5f;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // The third mistake with the limit on ended the game: the explanation the first time ever,
  // else the failure window.
  void OnThirdMistake(int mistakes);
  // The win dialog's button: the next board, with the offer or the rating window its rules ask for.
  void LeaveWinDialog();

  // The facts of the rating rule as they stand now.
  static rules::RatingFacts RatingFactsNow();
};

}  // namespace sudoku
