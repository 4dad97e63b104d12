#pragma once

// ErrorHintPanel: two pages that explain the three-mistakes rule ("ErrorHintPanel"). The
// component sits on a child of the window; each showing starts on page 1, and page 2's button
// leads to the failure window.

#include "platform/widget.h"

namespace sudoku {

class ErrorHintPanel : public plat::Component {
 public:
  static inline ErrorHintPanel* instance = nullptr;
  plat::Widget* quitPanel = nullptr;  // the window; no operation uses it
  plat::Widget* hint1ImGo = nullptr;  // picture and text of page 1
  plat::Widget* hint1ContentGo = nullptr;
  plat::Widget* hint2ImGo = nullptr;  // picture and text of page 2
  plat::Widget* hint2ContentGo = nullptr;
  plat::Widget* okBt = nullptr;   // button of page 1
  plat::Widget* okBt1 = nullptr;  // button of page 2

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnEnable() override;   // page 1
  void OnDisable() override;  // the window went away
  void OnClickOk();   // page 2
  void OnClickOk1();  // close, then the failure window

 private:
  void ShowPage(bool second);
};

}  // namespace sudoku
