#include "design/screens.h"

#include "design/class_wide_links.h"
#include "design/game_screen.h"
#include "platform/widget.h"
#include "state/game_master.h"

namespace design {

namespace {
// The long-lived object of the run; a copy on a later screen removes itself when it wakes.
void AddGameMaster(plat::Widget* parent) {
  if (sudoku::GameMaster::instance) return;
  parent->CreateChild("GameMaster")->AddComponent<sudoku::GameMaster>();
}
}  // namespace

void BuildScreen(int index, plat::Widget* parent) {
  WireClassWideLinks();
  AddGameMaster(parent);
  if (index == kClassicScreen || index == kDailyScreen) BuildGameScreen(parent);
}

}  // namespace design
