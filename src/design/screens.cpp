#include "design/screens.h"

#include "design/class_wide_links.h"
#include "design/game_screen.h"
#include "platform/app_shell.h"
#include "platform/widget.h"
#include "state/game_master.h"

namespace design {

// The long-lived object of the run; a copy on a later screen removes itself when it wakes.
void AddGameMaster(plat::Widget* parent) {
  if (sudoku::GameMaster::instance) return;
  parent->CreateChild("GameMaster")->AddComponent<sudoku::GameMaster>();
}

void BuildScreen(int index, plat::Widget* parent) {
  WireClassWideLinks();
  AddScreenFader(parent);
  if (index == kStartScreen) {
    BuildStartScreen(parent);  // its controller makes the GameMaster
    return;
  }
  AddGameMaster(parent);
  if (index == kClassicScreen || index == kDailyScreen) BuildGameScreen(parent);
}

void ReplaceScreen(int index, plat::Widget* parent) {
  while (parent->childCount() > 0) parent->child(0)->Destroy();
  plat::AppShell::Get().SetCurrentScreen(index);
  BuildScreen(index, parent);
}

}  // namespace design
