// Painting of a cell from its state, the selection, the display settings and the theme.

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "platform/tweener.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {
const std::string kDigits[10] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
std::string DigitText(int n) { return n >= 0 && n <= 9 ? kDigits[n] : std::to_string(n); }

// Pops the overlay: up to 1.2 and back to 1, then hidden.
void Pop(plat::Widget* box) {
  auto& tw = plat::Tweener::Get();
  tw.Scale(box, 1.2f, 0.5f, plat::Ease::OutBack, [box] {
    plat::Tweener::Get().Scale(box, 1.0f, 0.5f, plat::Ease::OutBack, [box] { box->SetActive(false); });
  });
  box->SetActive(true);
}
}  // namespace

void Block::UpdateUI() {
  const Theme& theme = CurrentTheme();
  SudokuManager* board = SudokuManager::intance;
  PaintMarks(theme, board);
  if (GameManager::IsGamePause) {
    if (upperBg) {
      upperBg->SetActive(true);
      upperBg->SetColor(theme.boxNormalColor);
    }
    return;
  }
  if (upperBg) upperBg->SetActive(false);
  PaintDigit(theme);
  // A digit that clashes with the selected cell's carries a flag besides its tint (the band's
  // tint and the clash's differ mostly in hue).
  ShowMark(clashMark, PaintBackground(theme, board), theme.wroungNumColor);
}

void Block::PaintMarks(const Theme& theme, const SudokuManager* board) {
  // The selected cell's fill is close to its band (both carry dark and light digits); its ring
  // marks it plainly.
  const bool ringed = selectedRing && selected && !GameManager::IsGamePause;
  if (selectedRing) {
    if (ringed && !(selectedRing->graphic().borderColor == theme.darkColor))
      selectedRing->EditGraphic().borderColor = theme.darkColor;
    selectedRing->SetActive(ringed);
  }
  // The digit's places (the cover, drawn over the cell while paused, hides them). Both rings lie
  // along the cell's edge: in the selected cell the dashed one goes just inside the solid one.
  if (placeMark) {
    bool marked = board && board->IsPlaceMarked(index);
    if (marked) placeMark->SetColor(theme.darkColor);
    float scale = 1;
    if (marked && ringed) {
      float side = placeMark->size().x;
      float inset = selectedRing->graphic().borderWidth + 1;
      if (side > 2 * inset) scale = (side - 2 * inset) / side;
    }
    if (placeMark->localScale().x != scale) placeMark->SetLocalScale(scale);
    placeMark->SetActive(marked);
  }
}

void Block::ShowMark(plat::Widget* mark, bool shown, const plat::Color& colour) {
  if (!mark) return;
  if (shown && !(mark->color() == colour)) mark->SetColor(colour);
  mark->SetActive(shown);
}

void Block::PaintDigit(const Theme& theme) {
  // A wrong digit is told by its colour and by the bar under it, whenever the colour shows.
  const bool wrong = num != 0 && canEdit && IsWoungInput() && GameManager::HighlightDuplicate;
  ShowMark(wrongMark, wrong, theme.wroungNumColor);
  if (num == 0) {
    if (hintParent) hintParent->SetActive(true);
    UpdateHint();
    if (lbl) lbl->SetText(std::string());
    return;
  }
  if (hintParent) hintParent->SetActive(false);
  if (!lbl) return;
  lbl->SetText(DigitText(num));
  if (!canEdit)
    lbl->SetColor(theme.defultNumColor);
  else if (wrong)
    lbl->SetColor(theme.wroungNumColor);
  else
    lbl->SetColor(theme.rightNumColor);
}

bool Block::PaintBackground(const Theme& theme, SudokuManager* board) {
  auto paint = [this](plat::Color c) {
    if (bg) bg->SetColor(c);
  };
  if (selected) {
    paint(theme.boxSelectedColor);
    return false;
  }
  Block* s = board ? board->CurrentSelected() : nullptr;
  // The selected cell is in this cell's box, row or column.
  bool related = s && AreNeighbours(index, s->index);
  bool identical = num != 0 && s && s->num == num && GameManager::HighlightIdenticalNumbers;
  if (!identical && !related) {
    paint(theme.boxNormalColor);
    return false;
  }
  if (s->num != num || num == 0) {
    paint(theme.boxHighlight);
    return false;
  }
  if (related) {
    paint(theme.boxWithWorngNum);
    if (hint_box) hint_box->SetColor(theme.wroungNumColor);
  } else {
    paint(theme.lightColor);
    if (hint_box) hint_box->SetColor(theme.MainBgColor);
  }
  if (board->UserTriggered && hint_box) Pop(hint_box);
  return related;
}

void Block::UpdateHint() {
  const Theme& theme = CurrentTheme();
  for (int d = 0; d < 9; ++d) {
    if (!hintLbl[d]) continue;
    // Notes count from zero: flag 4 shows the digit 5.
    hintLbl[d]->SetText(hintNum[d] ? kDigits[d + 1] : std::string());
    hintLbl[d]->SetColor(theme.hintNumColor);
  }
}

}  // namespace sudoku
