// The quit-application confirmation of the game screen.

#include "design/game_screen.h"
#include "screens/exit_panel.h"
#include "ui/stack_manager.h"

namespace design {

void BuildExitWindow(GameScreen& s) {
  Popup p = s.kit->MakeQuestion(s.root, "exitPanel", "exit_title", "exit_text", "exit_cancel", "exit_ok");
  auto* panel = p.window->AddComponent<sudoku::ExitPanel>();
  panel->exitPanel = p.window;
  p.card->Find("CancelButton")->button()->AddListener([panel] { panel->OnClickCancel(); });
  p.card->Find("OkButton")->button()->AddListener([panel] { panel->OnClickOk(); });
  AsMainButton(p.card->Find("OkButton"));
  s.stack->exitPanel = p.window;
}

}  // namespace design
