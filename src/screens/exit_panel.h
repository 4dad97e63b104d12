#pragma once

// ExitPanel: the quit-application confirmation ("exitPanel"), opened by the back key when no
// window is open.

#include "platform/widget.h"

namespace sudoku {

class ExitPanel : public plat::Component {
 public:
  static inline ExitPanel* instance = nullptr;
  plat::Widget* exitPanel = nullptr;  // the window

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnClickCancel();
  void OnClickOk();
};

}  // namespace sudoku
