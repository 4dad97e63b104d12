#pragma once

// InitController: the controller of the start screen. It makes the long-lived GameMaster when
// none exists yet, colours the title for the first three themes, leads to the classic game
// (screen 1) or the daily challenge (screen 2) through the fader, and quits on the back key
// at once (this screen asks nothing before quitting).

#include <functional>
#include <utility>

#include "platform/widget.h"

namespace sudoku {

class InitController : public plat::Component {
 public:
  using Maker = std::function<void(plat::Widget* parent)>;
  // `gameMaster` is given at construction: the long-lived object is made when this one is.
  explicit InitController(Maker gameMaster = {}) : gameMaster(std::move(gameMaster)) {}

  // ---- set with the screen, in declaration order ----
  // Makes the persistent GameMaster object under the given parent (it keeps itself alive).
  Maker gameMaster;
  plat::Color theMe_00{1, 1, 1, 1};
  plat::Color theMe_01{1, 1, 1, 1};
  plat::Color theMe_02{1, 1, 1, 1};
  plat::Widget* title_image = nullptr;

  struct Links {
    // A window of the screen in front (the player's own puzzles) closes on the back key, which
    // then does not quit; false when none is open.
    std::function<bool()> WindowTakesBackKey;
  };
  Links links;

  // The advertisement placements of the two choices.
  static inline const char* const kClassicPlacement = "classic";
  static inline const char* const kDailyPlacement = "daily";

  void Awake() override;
  void Start() override;
  void Update() override;
  // 2 Classic, 1 Daily; any other index does nothing.
  void OnClick(int index);
};

}  // namespace sudoku
