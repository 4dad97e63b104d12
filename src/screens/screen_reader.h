#pragma once

// What the screen shows, told in words, for a player who hears it instead of seeing it (the
// browser page draws it behind the canvas as ARIA for a screen reader): the board's 81 cells,
// each named by its place and what it holds; every control a finger could reach, named by its
// visible text; the texts around them; the window in front with its title; and, after each
// change, sentences that say what changed ("6 placed", "Mistake 2 of 3", "Paused", a hint's
// reason). It only reads the widget tree and the board; a press or a focus from the mirror is
// a finger's tap on the control, or the keyboard's focus ring on it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/data_game.h"
#include "platform/geometry.h"
#include "platform/widget.h"

namespace sudoku {

// A cell as the player sees it: the digit (0: none), whether it is given, wrong (its mark
// shows) or clashes with the selected cell's, and its notes.
struct CellFacts {
  int num = 0;
  bool given = false;
  bool wrong = false;
  bool clash = false;
  Notes notes{};
  friend bool operator==(const CellFacts&, const CellFacts&) = default;
};

// "Row 3, column 5, empty, notes 1 4 7", "Row 3, column 5, 6, given", "Row 3, column 5, 4, wrong"
// in the player's language (cells 0-80 row by row).
std::string CellLabel(int index, const CellFacts& cell);

struct ReaderItem {
  enum class Kind { Text, Button, Toggle, Board };
  Kind kind = Kind::Text;
  std::string key;    // the widget's path of names: the same item from one look to the next
  std::string label;  // what it says
  std::string part;   // the part of the screen it lies in ("Bar", "ToolsRow", "pausePanel", ...)
  bool enabled = true;
  bool on = false;    // a toggle's state
  plat::Rect rect;    // where it is, in window pixels
  plat::WidgetRef widget;
  // The same item says the same (the widget it stands for is found again by its key).
  friend bool operator==(const ReaderItem& a, const ReaderItem& b) {
    return a.kind == b.kind && a.key == b.key && a.label == b.label && a.part == b.part && a.enabled == b.enabled &&
           a.on == b.on && a.rect == b.rect;
  }
};

struct ReaderView {
  std::string window;  // the window in front (its name), "" when none
  std::string title;   // its title
  std::vector<ReaderItem> items;  // in the order of the tree: as a finger meets them, top down
  bool board = false;             // the board is in reach (one of the items is the board)
  std::array<CellFacts, 81> cells{};
  std::array<plat::Rect, 81> cellRects{};
  int selected = -1;
  std::string mistakes;  // the mistakes counter as the bar shows it ("2/3")
  std::vector<std::pair<std::string, std::string>> notices;  // texts read out when they change: key, text
  plat::Color accent{};  // the theme's strong colour (the browser's bars follow it)
  friend bool operator==(const ReaderView&, const ReaderView&) = default;
};

// The sentences that tell the change from `before` to `after`, in the order a player wants them:
// a window that opened, the board's change, a mistake, and any notice that changed.
std::vector<std::string> SayChanges(const ReaderView& before, const ReaderView& after);

class ScreenReader {
 public:
  // Filled by the screen design.
  struct Links {
    // The term that names a control, "{text}" standing for its visible text; "" where its
    // visible text alone names it.
    std::function<std::string(const plat::Widget& control)> NameOf;
    // The term that names a part of the screen ("" where none does).
    std::function<std::string(const std::string& part)> PartName;
    // Whether a text is read out as soon as it changes (a hint's reason, a refused note).
    std::function<bool(const plat::Widget& text)> IsNotice;
    // The term that titles a window with no text named "Title" ("" none).
    std::function<std::string(const std::string& window)> WindowTitle;
  };
  static inline Links links;

  // Looks at the screen under `root` again, when anything in it changed since the last look
  // (the widget tree's revision moved); true when what it tells changed.
  bool Look(plat::Widget* root);
  // Whether anything changed since the last look (a look would look again).
  bool Stale() const;
  const ReaderView& view() const { return view_; }
  // The sentences of the changes since the last take.
  std::vector<std::string> TakeSaid();
  // A finger's tap on the item (the `key` of a control, or "cell:N"), once it is reached; false
  // when it is gone or covered.
  static bool Press(plat::Widget* root, const ReaderView& view, const std::string& key);
  // The widget of an item of `view` ("cell:N" a cell), null when gone.
  static plat::Widget* Find(const ReaderView& view, const std::string& key);
  // What a control is called: its visible text, or the design's name for it ("{text}" its text,
  // "{n}" the number its widget's name ends in: Star3).
  static std::string NameOf(const plat::Widget& control, const std::string& visible);
  // The name of a part in the player's language ("" none).
  static std::string PartLabel(const std::string& part);

 private:
  ReaderView view_;
  uint64_t revision_ = 0;
  std::string language_;
  std::vector<std::string> said_;
  bool looked_ = false;
};

}  // namespace sudoku
