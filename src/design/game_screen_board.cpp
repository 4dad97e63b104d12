// The board: a square frame holding the 3x3 box containers, and the cell template that the
// board controller clones into them 81 times.

#include "board/block.h"
#include "board/hint.h"
#include "board/sudoku_manager.h"
#include "design/game_screen.h"
#include "design/icons.h"

namespace design {

using plat::Vec2;
using plat::Widget;

namespace {

constexpr float kBoxesSize = layout::kBoardSize - 2 * layout::kBoardFrame;
constexpr float kBoxSize = (kBoxesSize - 2 * layout::kBoxGap) / 3;  // = (board - 20) / 3
constexpr float kCellSize = (kBoxSize - 2 * layout::kCellGap) / 3;  // = (box - 4) / 3
static_assert(kBoxSize == (layout::kBoardSize - 20) / 3, "box size as the controller sizes it");
static_assert(kCellSize == (kBoxSize - 4) / 3, "cell size as the controller sizes it");
static_assert(layout::kNoteSlotSize == kCellSize / 3, "a note takes a third of a cell each way");
// The wrong digit's bar lies below the digit's baseline, above the selection's ring; the clash's
// flag is a right triangle with legs of this length in the cell's top-left corner.
constexpr float kWrongBarWidth = 32, kWrongBarHeight = 6, kWrongBarDrop = 26;
constexpr float kClashFlagSize = 24;

// One cell: background, pop/conflict overlay, the selection and place rings, digit, notes grid and
// the cover, in drawing order.
Widget* MakeCell(Kit& kit, Widget* holder) {
  const sudoku::Theme& t = kit.theme;
  const Vec2 size{kCellSize, kCellSize};
  Widget* cell = holder->CreateChild("Cell");
  cell->SetSize(size);
  cell->AddButton();
  auto* b = cell->AddComponent<sudoku::Block>();
  b->btn = cell;
  b->bg = plat::MakeBox(cell, "bg", size, t.boxNormalColor);

  b->hint_box = plat::MakeBox(cell, "hint_box", size, t.wroungNumColor, 10);
  b->hint_box->EditGraphic().raycastTarget = false;
  b->hint_box->AddCanvasGroup().alpha = 0.4f;  // tints the cell, the digit stays readable
  b->hint_box->SetBlocksRaycasts(false);
  b->hint_box->SetActive(false);

  // The selected cell: a square ring along the cell's edge.
  b->selectedRing = plat::MakeBox(cell, "SelectedRing", size, plat::Color{0, 0, 0, 0}, 2);
  b->selectedRing->EditGraphic().raycastTarget = false;
  b->selectedRing->EditGraphic().borderWidth = 4;
  b->selectedRing->EditGraphic().borderColor = t.darkColor;
  b->selectedRing->SetActive(false);

  // The digit's places: a dashed rounded ring inside the cell's edge, around the notes (the
  // selection's ring is solid and square).
  b->placeMark = plat::MakeIcon(cell, "PlaceMark", icon::kPlaceRing, size, t.darkColor);
  b->placeMark->EditGraphic().raycastTarget = false;
  b->placeMark->SetActive(false);

  // Shapes beside the colours: a bar under a wrong digit, a flag in the corner of a digit that
  // clashes with the selected cell's (clear of the digit and of the selection's ring).
  b->wrongMark = plat::MakeBox(cell, "WrongMark", {kWrongBarWidth, kWrongBarHeight}, t.wroungNumColor,
                               kWrongBarHeight / 2);
  b->wrongMark->SetLocalPosition(0, -kWrongBarDrop);
  b->clashMark = plat::MakeIcon(cell, "ClashMark", icon::kCornerFlag, {kClashFlagSize, kClashFlagSize}, t.wroungNumColor);
  b->clashMark->SetLocalPosition((kClashFlagSize - kCellSize) / 2, (kCellSize - kClashFlagSize) / 2);
  for (Widget* mark : {b->wrongMark, b->clashMark}) {
    mark->EditGraphic().raycastTarget = false;
    mark->SetActive(false);
  }

  b->lbl = kit.Label(cell, "lbl", "", 46, t.rightNumColor, size);

  b->hintParent = cell->CreateChild("hintParent");
  b->hintParent->SetSize(size);
  auto& grid = b->hintParent->AddGridLayout();
  grid.columns = 3;
  grid.cellSize = {kCellSize / 3, kCellSize / 3};
  b->hintParent->AddComponent<sudoku::Hint>();
  for (int d = 0; d < 9; ++d)
    b->hintLbl[d] = kit.Label(b->hintParent, std::string("n").append(std::to_string(d + 1)), "",
                              layout::kNoteFontSize, t.hintNumColor, {kCellSize / 3, kCellSize / 3},
                              layout::kNoteBold);

  b->upperBg = plat::MakeBox(cell, "upperBg", size, t.boxNormalColor);
  b->upperBg->EditGraphic().raycastTarget = false;
  b->upperBg->SetActive(false);

  sudoku::MakeCellTemplate(cell);
  return cell;
}

}  // namespace

void BuildBoard(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::SudokuManager* board = s.board;

  // The thick lines are the board showing between the boxes, the thin lines each box showing
  // between its cells.
  Widget* rt = plat::MakeBox(s.boardRow, "Board", {layout::kBoardSize, layout::kBoardSize}, {}, 10);
  kit.Dark(rt);
  board->rt = rt;

  Widget* boxes = rt->CreateChild("Boxes");
  boxes->SetSize(kBoxesSize, kBoxesSize);
  auto& g1 = boxes->AddGridLayout();
  g1.columns = 3;
  g1.spacing = {layout::kBoxGap, layout::kBoxGap};
  g1.cellSize = {kBoxSize, kBoxSize};
  board->gridLayout1 = boxes;
  for (int i = 0; i < 9; ++i) {
    Widget* box = plat::MakeBox(boxes, "Box" + std::to_string(i), {kBoxSize, kBoxSize}, {});
    kit.Light(box);
    auto& g2 = box->AddGridLayout();
    g2.columns = 3;
    g2.spacing = {layout::kCellGap, layout::kCellGap};
    g2.cellSize = {kCellSize, kCellSize};
    board->boxPrents[i] = box;
    board->gridLayout2[i] = box;
  }

  // The template lives under an inactive holder: it never starts, its clones do.
  Widget* holder = s.root->CreateChild("Templates");
  holder->SetActive(false);
  board->blockTemplate = MakeCell(kit, holder);
}

}  // namespace design
