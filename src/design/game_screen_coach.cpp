// The coach: its component on a layer over the board's boxes, where it draws its outlines and
// marks on the cells, and its line: a dark strip over the tools' labels, shown while it speaks.

#include "board/coach.h"
#include "board/sudoku_manager.h"
#include "design/game_screen.h"

namespace design {

void BuildCoach(GameScreen& s) {
  Kit& kit = *s.kit;
  plat::Widget* layer = s.board->rt->CreateChild("CoachMarks");
  auto* coach = layer->AddComponent<sudoku::Coach>();
  coach->board = s.board;
  coach->marksLayer = layer;
  s.board->coach = coach;
  s.coach = coach;

  const float width = plat::kDesignWidth - 2 * layout::kSideMargin;
  plat::Widget* bar = plat::MakeBox(s.toolsRow, "CoachBar", {width, layout::kCoachLineHeight}, {}, 16);
  kit.Dark(bar);
  bar->EditGraphic().raycastTarget = false;  // the tools under it still take their taps
  PlaceAt(bar, plat::kDesignWidth / 2, layout::kCoachLineY);
  plat::Widget* line = kit.Label(bar, "CoachLine", "", layout::kCoachFontSize, kit.CardColor(),
                                 {width - 24, layout::kCoachLineHeight - 4});
  bar->SetActive(false);
  coach->lineBar = bar;
  coach->line = line;
  coach->lineFontSize = layout::kCoachFontSize;
}

}  // namespace design
