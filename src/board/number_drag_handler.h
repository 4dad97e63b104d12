#pragma once

// The number pad: nine digit buttons in nine equal columns across `rt`. A press enters the digit
// of the column under the pointer (not the pressed button's own digit) into the selected cell,
// shows the neighbours that refuse a note, and pops the button. Beside that, a key held for
// kLongPressSeconds marks the places of its digit instead (and enters nothing), and a press with
// no cell selected does the same; the same digit again clears the marks.

#include <array>
#include <vector>

#include "model/board.h"
#include "platform/scheduler.h"
#include "platform/widget.h"

namespace sudoku {

class NumberDragHandler : public plat::Component {
 public:
  plat::Widget* rt = nullptr;            // the pad's area (local x 0..width, y 0..height)
  std::array<plat::Widget*, 9> hintNum{};  // digit buttons 1-9; each has a button and a sort order
  int currentNumber = -1;                // last digit pressed, -1 when none or released

  void Start() override;
  bool WantsPointer() const override { return true; }
  void OnPointerUp(const plat::PointerEvent&) override { currentNumber = -1; }

  // Digit column under a screen point (design units, y down): 1-9, or 0 outside the pad.
  int DigitAt(float screenX, float screenY) const;
  void OnPress();
  void hintNumImgClick(int number);
  // A finger going down on and leaving the key of `digit` (each key tells the pad).
  void OnKeyDown(int digit);
  void OnKeyUp();
  static constexpr float kLongPressSeconds = 0.5f;
  // A digit placed right in all nine of its cells shows as done on its key: dimmed, with its
  // child "Done" active, and still pressable (for notes); it comes back when one is erased.
  void ShowFinishedDigits(const Board& board);

 private:
  plat::Routine LongPress(int digit);
  // The places mark as the key's press found it (the press itself clears the marks), for the
  // press to toggle its digit's marks.
  void TogglePlacesFromPress(int digit);
  int placesBeforePress_ = 0;
  bool longPressed_ = false;  // the press now ending marked the places: it enters no digit
};

}  // namespace sudoku
