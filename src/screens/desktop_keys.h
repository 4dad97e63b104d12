#pragma once

// The keyboard plays like a finger: each key taps the control it stands for (a digit taps its
// number pad button, N the pencil, arrows the neighbouring cell ...). A control that is hidden
// or covered by a window is not tapped, exactly as a finger could not reach it.

#include <string>

#include "platform/widget.h"

namespace sudoku {

class DesktopKeys : public plat::Component {
 public:
  void Update() override;
  // The control a key taps, as a script path ("NumberPad/Num5"); empty when the key has none.
  static std::string ControlFor(const std::string& key);
  // The cell an arrow moves to from `selected` (-1: none selected yet, start at the centre).
  static int CellAfterArrow(int selected, const std::string& key);

 private:
  bool TapControl(const std::string& path);
};

}  // namespace sudoku
