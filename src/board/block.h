#pragma once

// One of the 81 live cells: the cell's state (the DataBlock fields, the selection flag and the
// neighbour lists), the widgets that show it, and its repaint.

#include <array>
#include <vector>

#include "model/board.h"
#include "platform/widget.h"

namespace sudoku {

class SudokuManager;
struct Theme;

class Block : public plat::Component {
 public:
  // ---- state, in declaration order ----
  int num = 0;
  bool selected = false;
  bool canEdit = true;
  int andNum = 1;
  Notes hintNum{};
  // ---- widgets (from the cell template) ----
  plat::Widget* bg = nullptr;          // cell background
  plat::Widget* upperBg = nullptr;     // cover: shown while paused and during the cell flash
  plat::Widget* lbl = nullptr;         // the digit
  plat::Widget* hintParent = nullptr;  // 3x3 grid of note digits
  std::array<plat::Widget*, 9> hintLbl{};
  plat::Widget* btn = nullptr;         // tap target (carries the button)
  std::vector<Block*> boxList, rowList, colList;
  plat::Widget* hint_box = nullptr;    // overlay image (the widget itself is coloured) for the
                                       // identical-digit pop and the conflict flash; inactive
  plat::Widget* placeMark = nullptr;   // shown while the cell is one of the marked digit's places
  plat::Widget* selectedRing = nullptr;  // ring round the selected cell, in the theme's strong colour
  // Shapes that tell what the colours tell, for a player who does not see the red: a bar under
  // a wrong digit, and a corner flag on a digit that clashes with the selected cell's.
  plat::Widget* wrongMark = nullptr;
  plat::Widget* clashMark = nullptr;

  int index = 0;  // position on the board, 0-80

  // Copy semantics: reading returns a copy; writing copies andNum, canEdit, num and the first 9
  // notes into fresh storage and leaves `selected` alone.
  DataBlock GetDataBlock() const { return DataBlock{num, canEdit, andNum, hintNum}; }
  void SetDataBlock(const DataBlock& d) {
    andNum = d.andNum;
    canEdit = d.canEdit;
    num = d.num;
    hintNum = d.hintNum;
    boardApplied_ = true;
  }

  bool IsWoungInput() const { return IsWrongEntry(num, andNum); }
  bool IsRigthInput() const { return IsRightEntry(num, andNum); }

  // Repaint from the state, the selection, the settings and the current theme.
  void UpdateUI();
  // Refresh the 9 note digits.
  void UpdateHint();

  // Clears the notes and repaints; a cell that starts late (its board was hidden) keeps the
  // notes of a board already applied to it.
  void Start() override;

 private:
  // The steps of UpdateUI: the place mark and the selection ring, the digit or the notes (and
  // the wrong digit's bar), and the background from the selection (true: a clash with the
  // selected cell's digit).
  void PaintMarks(const Theme& theme, const SudokuManager* board);
  void PaintDigit(const Theme& theme);
  bool PaintBackground(const Theme& theme, SudokuManager* board);
  static void ShowMark(plat::Widget* mark, bool shown, const plat::Color& colour);
  bool boardApplied_ = false;
};

}  // namespace sudoku
