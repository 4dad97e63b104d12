#pragma once

// FiveHintLevel: the offer to move up one difficulty ("FiveHintLevel"), made when leaving the
// win dialog of every fifth Classic win in a row.

#include "platform/widget.h"

namespace sudoku {

class FiveHintLevel : public plat::Component {
 public:
  static inline FiveHintLevel* instance = nullptr;
  plat::Widget* quitPanel = nullptr;  // the offer window

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnEnable() override;
  void OnDisable() override;
  // Same difficulty: a new game of it.
  void OnClickCancel();
  // One difficulty up (Expert stays), then a new game of it.
  void OnClickOk();
};

}  // namespace sudoku
