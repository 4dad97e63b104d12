#pragma once

// The long-lived object of the whole run: it keeps the chosen Classic difficulty (PhaseNum, in
// the store under "GameInitMode") and rewrites the heartbeat timestamp continually.

#include "platform/widget.h"

namespace sudoku {

class GameMaster : public plat::Component {
 public:
  static inline GameMaster* instance = nullptr;

  static int PhaseNum();
  static void SetPhaseNum(int v);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Heartbeat: whole seconds since 1970-01-01 00:00 UTC into GameManager.LongTime.
  void SaveTime();
};

}  // namespace sudoku
