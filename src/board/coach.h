#pragma once

// The coach: a control of the game screen that shows the next logical step in three presses and
// never spends a hint. The first press names the step and outlines its houses (or, when a digit
// on the board is wrong, marks that cell and says so); the second marks the cells that make the
// pattern and what the step removes or places, with one sentence; the third applies the step as
// the player's own move, undone by one undo (a wrong digit is erased at the second press). Any
// other action closes it. It also says, after a hint, why the hinted digit goes there.
//
// It works from the player's notes when no note the solution needs is missing, else from all
// the candidates the digits leave (and says so).
//
// The screen design creates it on the board and sets the fields below; the board controller
// calls OnHintGiven after each hint it gives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "logic/board_view.h"
#include "logic/next_step.h"
#include "platform/widget.h"

namespace sudoku {

class SudokuManager;

class Coach : public plat::Component {
 public:
  // The marks, in shapes of their own: a house outlined (CoachHouse), a cell of the pattern
  // ringed (CoachPattern), a candidate removed or a wrong digit crossed out (CoachRemove), the
  // digit to place on a solid square (CoachPlace).
  enum class MarkKind { House, Pattern, Remove, Place };

  // ---- set with the screen ----
  SudokuManager* board = nullptr;
  plat::Widget* lineBar = nullptr;     // the strip under the board, shown while there is a line
  plat::Widget* line = nullptr;        // its text ("CoachLine")
  plat::Widget* marksLayer = nullptr;  // over the board; the outlines and marks are made in it
  float lineFontSize = 22;             // a sentence too long for two lines takes a smaller font
  float houseSeconds = 4;              // a hint's house stays outlined this long at most

  // The font size of the line for `text` in a label of `box`: `largest`, or smaller so that it
  // takes two lines at most and lies whole in the box.
  static float LineFontSize(const std::string& text, plat::Vec2 box, float largest);

  // The coach button and the '?' key.
  void Press();
  // A hint filled `cell`: the line says why its digit goes there, and its house is outlined.
  void OnHintGiven(int cell);
  // Takes the line and every mark away.
  void Close();
  bool open() const { return stage_ != Stage::Closed; }

  // The step the coach would show now, without showing anything (the script command `step`):
  // {"technique", "houses", "pattern", "placements", "eliminations", "fromNotes"}.
  nlohmann::ordered_json NextStepJson() const;

  void Update() override;      // closes the coach after any other action
  void LateUpdate() override;  // keeps the marks on their cells when the layout moves

 private:
  enum class Stage { Closed, Reason, Wrong, Named, Shown, NoStep };
  struct Mark {
    plat::WidgetRef widget;
    MarkKind kind;
    int where;  // a unit for a house, else a cell
    int digit;  // the candidate crossed out or the digit placed; 0: the whole cell
  };
  struct Found {
    logic::BoardView view;
    std::optional<logic::Step> step;
    logic::Board before;  // the candidates the step was found on
  };

  bool Playable() const;
  Found Look() const;
  void ShowLine(const std::string& text);
  void ShowNamed();
  void ShowMarks();
  void Apply();
  void EraseWrong();
  void ClearMarks();
  plat::Widget* MakeMark(MarkKind kind, int digit) const;
  plat::Rect MarkArea(const Mark& mark) const;
  void PlaceMarks();
  void Remember();  // the board as the coach left it: any change from here closes it
  uint64_t Signature() const;

  Stage stage_ = Stage::Closed;
  Found found_;
  std::vector<Mark> marks_;
  uint64_t signature_ = 0;
  uint64_t layoutSeen_ = 0;
  uint64_t serial_ = 0;  // counts the coach's openings (a late timer finds a newer one)
};

}  // namespace sudoku
