#include "design/guide_pictures.h"

#include <functional>
#include <string>

#include "design/icons.h"
#include "platform/localization.h"

namespace design::guide {

using plat::Color;
using plat::Widget;

namespace {

// A solved board: every row, column and box holds 1-9 once.
int Solution(int row, int col) { return (row * 3 + row / 3 + col) % 9 + 1; }

struct CellLook {
  Color background;
  int digit = 0;  // 0: empty
  Color digitColor{};
};

// A grid of `n` x `n` cells (3 or 9) with thick lines between boxes of three, `size` wide.
Widget* MiniGrid(Kit& kit, Widget* page, int n, float size, float x, float y,
                 const std::function<CellLook(int row, int col)>& look) {
  const sudoku::Theme& t = kit.theme;
  Widget* frame = plat::MakeBox(page, "Picture", {size, size}, t.defultNumColor, 10);
  frame->EditGraphic().raycastTarget = false;
  PlaceAt(frame, x, y);
  // Lines stay at least a pixel wide in the smallest window (half the design size).
  const float outer = 5, box = 4, thin = n == 3 ? 3.0f : 2.0f;
  const int boxes = n / 3;
  float cell = (size - 2 * outer - (boxes - 1) * box - (n - boxes) * thin) / static_cast<float>(n);
  auto offset = [&](int k) {
    const int boxLines = k / 3;  // the lines before cell k: every third a box line, the rest thin
    return outer + k * cell + boxLines * box + (k - boxLines) * thin;
  };
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      CellLook l = look(r, c);
      Widget* w = plat::MakeBox(frame, "Cell" + std::to_string(r * n + c), {cell, cell}, l.background);
      PlaceAt(w, offset(c) + cell / 2, offset(r) + cell / 2);
      if (l.digit)
        PlaceAt(plat::MakeText(w, "Digit", std::to_string(l.digit), cell * 0.62f, l.digitColor, {cell, cell}),
                cell / 2, cell / 2);
    }
  return frame;
}

// Small candidate digits in the 3x3 places of a cell.
void Notes(Widget* cell, float size, std::initializer_list<int> digits, Color color) {
  float third = size / 3;
  for (int d : digits) {
    const int row = (d - 1) / 3, col = (d - 1) % 3;
    PlaceAt(plat::MakeText(cell, "Note" + std::to_string(d), std::to_string(d), third * 0.8f, color, {third, third}),
            third * col + third / 2, third * row + third / 2);
  }
}

// A caption under an icon, for the tools the last page names.
void ToolBadge(Kit& kit, Widget* page, const char* icon, const std::string& text, float x, float y, Color c) {
  Widget* circle = plat::MakeBox(page, "Badge", {96, 96}, kit.theme.ButtonAllBgColor, 48);
  PlaceAt(circle, x, y);
  PlaceAt(plat::MakeIcon(circle, "Icon", icon, {52, 52}, c), 48, 48);
  PlaceAt(kit.Label(page, "BadgeText", text, 24, kit.SubTextColor(), {170, 36}), x, y + 76);
}

}  // namespace

void RulesPicture(Kit& kit, Widget* page, float x, float y) {
  const sudoku::Theme& t = kit.theme;
  // Row 1, column 6 and the middle box are filled in, each with its own tint; a few givens
  // elsewhere make it look like a game.
  const Color rowTint = t.boxHighlight, colTint = t.boxWithWorngNum, boxTint = t.lightColor;
  MiniGrid(kit, page, 9, 450, x, y, [&](int r, int c) {
    bool inRow = r == 1, inCol = c == 6, inBox = r / 3 == 1 && c / 3 == 1;
    CellLook l{t.boxNormalColor, 0, t.defultNumColor};
    if (inRow) l.background = rowTint;
    if (inCol) l.background = colTint;
    if (inBox) l.background = boxTint;
    if (inRow || inCol || inBox || (r * 7 + c * 5) % 6 == 0) l.digit = Solution(r, c);
    return l;
  });
}

void EnterPicture(Kit& kit, Widget* page, float x, float y) {
  const sudoku::Theme& t = kit.theme;
  const int selRow = 4, selCol = 3;
  MiniGrid(kit, page, 9, 400, x, y - 40, [&](int r, int c) {
    CellLook l{t.boxNormalColor, 0, t.defultNumColor};
    bool related = r == selRow || c == selCol || (r / 3 == selRow / 3 && c / 3 == selCol / 3);
    if (related) l.background = t.boxHighlight;
    if (r == selRow && c == selCol) {
      l.background = t.boxSelectedColor;
      l.digit = Solution(r, c);
      l.digitColor = t.rightNumColor;
    } else if ((r * 4 + c * 7) % 5 == 0) {
      l.digit = Solution(r, c);
    }
    return l;
  });
  // The number pad under the board with the digit just pressed lit.
  const int pressed = Solution(selRow, selCol);
  Widget* pad = plat::MakeBox(page, "Pad", {450, 60}, t.BottomNumBgColor, 14);
  PlaceAt(pad, x, y + 210);
  for (int d = 1; d <= 9; ++d) {
    Widget* key = plat::MakeBox(pad, "Key" + std::to_string(d), {44, 52},
                                d == pressed ? t.boxSelectedColor : Color{0, 0, 0, 0}, 10);
    PlaceAt(key, 25 + (d - 1) * 50, 30);
    PlaceAt(plat::MakeText(key, "Digit", std::to_string(d), 34, t.rightNumColor, {44, 52}), 22, 26);
  }
}

void NotesPicture(Kit& kit, Widget* page, float x, float y) {
  const sudoku::Theme& t = kit.theme;
  // One box: two givens, one cell just filled, and candidates pencilled into the others.
  const float size = 390;
  Widget* grid = MiniGrid(kit, page, 3, size, x, y - 20, [&](int r, int c) {
    CellLook l{t.boxNormalColor, 0, t.defultNumColor};
    if (r == 0 && c == 0) l.digit = 5;
    if (r == 2 && c == 1) l.digit = 8;
    if (r == 1 && c == 1) {
      l.background = t.boxSelectedColor;
      l.digit = 3;
      l.digitColor = t.rightNumColor;
    }
    return l;
  });
  float cell = grid->Find("Cell1")->size().x;
  Notes(grid->Find("Cell1"), cell, {1, 2, 7}, t.hintNumColor);
  Notes(grid->Find("Cell2"), cell, {1, 4, 6, 9}, t.hintNumColor);
  Notes(grid->Find("Cell3"), cell, {2, 4}, t.hintNumColor);
  Notes(grid->Find("Cell5"), cell, {4, 6, 7}, t.hintNumColor);
  Notes(grid->Find("Cell6"), cell, {1, 9}, t.hintNumColor);
  Notes(grid->Find("Cell8"), cell, {2, 6, 9}, t.hintNumColor);
  // The pencil that switches notes on, in its "on" colour, beside the box's top-right corner
  // (over it, it would hide that cell's notes).
  Widget* badge = plat::MakeBox(page, "Pencil", {84, 84}, t.pencilActiveBgColor, 42);
  PlaceAt(badge, x + size / 2 + 16 + 42, y - 20 - size / 2 + 42);
  PlaceAt(plat::MakeIcon(badge, "Icon", icon::kPencil, {46, 46}, t.boxNormalColor), 42, 42);
}

void RepairPicture(Kit& kit, Widget* page, float x, float y) {
  const sudoku::Theme& t = kit.theme;
  // A wrong 7 beside the 7 it repeats, and the three tools that help.
  MiniGrid(kit, page, 3, 300, x, y - 60, [&](int r, int c) {
    CellLook l{t.boxNormalColor, 0, t.defultNumColor};
    if (r == 0 && c == 2) l.digit = 7;
    if (r == 1 && c == 0) l.digit = 2;
    if (r == 2 && c == 2) {
      l.background = t.boxWithWorngNum;
      l.digit = 7;
      l.digitColor = t.wroungNumColor;
    }
    if (r == 0 && c == 2) l.background = t.boxWithWorngNum;
    return l;
  });
  float row = y + 170;
  ToolBadge(kit, page, icon::kHeartBroken, plat::Tr("guide_badge_mistakes"), x - 170, row, t.wroungNumColor);
  ToolBadge(kit, page, icon::kHint, plat::Tr("tool_hint"), x, row, t.defultNumColor);
  ToolBadge(kit, page, icon::kUndo, plat::Tr("tool_undo"), x + 170, row, t.defultNumColor);
}

}  // namespace design::guide
