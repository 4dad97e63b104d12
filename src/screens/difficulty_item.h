#pragma once

// DifficultyItem: one difficulty button of the start screen. Its place among its siblings is
// the difficulty it stands for; a tap starts the classic game of that difficulty.

#include <cstdint>

#include "platform/widget.h"

namespace sudoku {

// The analytics events of a difficulty (0 Easy to 3 Expert): its button pressed, its game started.
struct DifficultyEvents {
  const char* chosen;
  const char* started;
};
const DifficultyEvents& EventsOf(int phase);

class DifficultyItem : public plat::Component {
 public:
  enum class GameModeType : int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };

  int phase = 0;

  // Takes the sibling position as the difficulty and joins the button's click listeners.
  void Start() override;
  // Classic mode, screen 1 through the fader, then the difficulty and its start events; a
  // position beyond Expert changes nothing and sends nothing.
  void OnClick();
  void OnClickBack();
};

}  // namespace sudoku
