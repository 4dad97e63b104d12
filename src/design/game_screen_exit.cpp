// The quit-application confirmation of the game screen.

#include "design/game_screen.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "platform/widget.h"
#include "screens/exit_panel.h"
#include "state/game_manager.h"
#include "ui/stack_manager.h"

namespace design {

namespace {

// The question says the game is saved only while it is: while the disk refuses the last moves,
// quitting would lose them, and it says that instead. A daily game is continued from its day on
// the calendar, and the question says so.
class ExitTextFollower : public plat::Component {
 public:
  plat::Widget* text = nullptr;
  void Update() override {
    bool saved = plat::PrefsStore::Get().saveProblem() == plat::SaveProblem::None;
    const char* term = !saved ? "exit_text_unsaved" : sudoku::GameManager::IsClassic ? "exit_text" : "exit_text_daily";
    std::string words = plat::Tr(term);
    if (text->text() != words) text->SetText(words);
  }
};

}  // namespace

void BuildExitWindow(GameScreen& s) {
  Popup p = s.kit->MakeQuestion(s.root, "exitPanel", "exit_title", "exit_text", "exit_cancel", "exit_ok");
  auto* panel = p.window->AddComponent<sudoku::ExitPanel>();
  panel->exitPanel = p.window;
  p.card->Find("CancelButton")->button()->AddListener([panel] { panel->OnClickCancel(); });
  p.card->Find("OkButton")->button()->AddListener([panel] { panel->OnClickOk(); });
  AsMainButton(p.card->Find("OkButton"));
  p.window->AddComponent<ExitTextFollower>()->text = p.card->Find("Text");
  s.stack->exitPanel = p.window;
}

}  // namespace design
