#pragma once

// FreeHints: the free-hints offer ("freeHint") to a player who comes back after a day or more.
// The component sits on the window itself.

#include "platform/widget.h"

namespace sudoku {

class FreeHints : public plat::Component {
 public:
  // "No thanks": close and resume.
  void OnClickNo();
  // "Watch": add GetConfigData.freeHit hints (no video is shown), close and resume.
  void OnClickWatch();
};

// FailBoard: a game-over answer that slides the new-game menu in over the paused game. The game
// keeps its two failure windows for a lost game, so nothing calls it.
class FailBoard : public plat::Component {
 public:
  void GameOver();
};

}  // namespace sudoku
