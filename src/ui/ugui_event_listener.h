#pragma once

// Forwards the pointer and selection events of a widget to plain callbacks, and repeats a
// long-press callback while the pointer is held.

#include <functional>

#include "platform/widget.h"

namespace sudoku {

class UGUIEventListener : public plat::Component {
 public:
  using VoidDelegate = std::function<void(plat::Widget*)>;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  VoidDelegate onLongPress;
  float interval = 1.0f;        // hold time before the repeats start
  float invokeInterval = 0.2f;  // repeat period
  bool isPointDown = false;     // set by the pointer going down, which also wakes the Update
  float lastInvokeTime = 0;     // game time at which the pointer went down
  float timer = 0;              // time gathered towards the next long-press call

  // The listener on `go`, added when it has none.
  static UGUIEventListener* Get(plat::Widget* go);

  bool WantsPointer() const override { return true; }
  void OnPointerClick(const plat::PointerEvent&) override;
  void OnPointerDown(const plat::PointerEvent&) override;
  void OnPointerEnter(const plat::PointerEvent&) override;
  void OnPointerExit(const plat::PointerEvent&) override;
  void OnPointerUp(const plat::PointerEvent&) override;
  void OnSelect();
  void OnUpdateSelected();
  void Update() override;

 private:
  void Call(const VoidDelegate& d) {
    if (d) d(widget());
  }
};

}  // namespace sudoku
