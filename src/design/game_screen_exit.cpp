// The quit-application confirmation of the game screen.

#include "design/game_screen.h"
#include "design/icons.h"
#include "platform/localization.h"
#include "screens/exit_panel.h"
#include "ui/stack_manager.h"

namespace design {

void BuildExitWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  constexpr float kCardWidth = 580;
  constexpr plat::Vec2 kButton{230, 92};
  Popup p = kit.MakePopup(s.root, "exitPanel", {kCardWidth, 360});
  PlaceAt(kit.Label(p.card, "Title", plat::Tr("exit_title"), 44, kit.TextColor(), {kCardWidth - 40, 60}, true),
          kCardWidth / 2, 80);
  PlaceAt(kit.Label(p.card, "Text", plat::Tr("exit_text"), 27, kit.SubTextColor(), {kCardWidth - 50, 40}),
          kCardWidth / 2, 150);
  auto* panel = p.window->AddComponent<sudoku::ExitPanel>();
  panel->exitPanel = p.window;
  PlaceAt(kit.WideButton(p.card, "CancelButton", plat::Tr("exit_cancel"), kButton, false,
                         [panel] { panel->OnClickCancel(); }),
          kCardWidth / 2 - 130, 270);
  PlaceAt(AsMainButton(kit.WideButton(p.card, "OkButton", plat::Tr("exit_ok"), kButton, true,
                                      [panel] { panel->OnClickOk(); })),
          kCardWidth / 2 + 130, 270);
  s.stack->exitPanel = p.window;
}

}  // namespace design
