/*
 * Uses the stored theme index to pick one of six colours and paints the title and difficulty
 * buttons in it at start.
 */
#include "screens/change_the_me.h"

#include "screens/theme_colours.h"
#include "state/game_manager.h"

namespace sudoku {

void ChangeTheMe::Start() {
  const plat::Color colours[] = {theMe_00, theMe_01, theMe_02, theMe_03, theMe_04, theMe_05};
  int theme = GameManager::SelectedTheme;
  if (theme < 0 || theme > 5) return;
  for (plat::Widget* w : {title_image, easy_bt, medium_bt, hard_bt, expert_bt}) PaintOpaque(w, colours[theme]);
}

}  // namespace sudoku
