// The start panel of the game screen: the start screen's title, its Classic and Daily choices
// and its four difficulties on a full-screen panel that waits off screen to the left and
// slides over the board.

#include "design/custom_windows.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "design/start_title.h"
#include "platform/localization.h"
#include "screens/init_game.h"
#include "screens/main_menu.h"
#include "ui/easy_animations.h"

namespace design {

using plat::Widget;

void BuildStartPanel(GameScreen& s) {
  Kit& kit = *s.kit;
  // The panel is a column of the reference screen in the middle of the screen, its background
  // covers the screen; its slide of 720 units crosses the whole screen in its frame's units.
  Widget* frame = SlideFrame(s.root, "StartPanelFrame", false, sudoku::InitGame::kSlide);
  Widget* panel = frame->CreateChild("StartPanel");
  panel->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  Widget* background = kit.MainBg(plat::MakeBox(panel, "Background", {plat::kDesignWidth, plat::kDesignHeight}, {}));
  CoverScreen(background);
  kit.Dark(BuildStartTitle(kit, panel));

  auto* move = panel->AddComponent<sudoku::EasyAnimation_Move>();
  move->easetype = sudoku::EaseActionMethod::CubicEaseOut;
  auto* init = panel->AddComponent<sudoku::InitGame>();
  init->panel = panel;
  init->ani = move;

  Widget* classic = kit.WideButton(panel, "ClassicButton", plat::Tr("start_classic"), start_layout::kChoice, true,
                                   [init] { init->OnClick(2); }, icon::kPlay);
  PlaceAt(AsMainButton(classic), plat::kDesignWidth / 2, start_layout::kClassicY);
  Widget* daily = kit.WideButton(panel, "DailyButton", plat::Tr("menu_daily"), start_layout::kChoice, false,
                                 [init] { init->OnClick(1); }, icon::kCalendar);
  PlaceAt(daily, plat::kDesignWidth / 2, start_layout::kDailyY);
  init->daily = daily;
  // Below, the four difficulties, as the start screen has them; in the theme's strong colour.
  for (Widget* b : BuildDifficultyButtons(kit, panel, kit.theme.darkColor, [init](int phase) { init->OnClickDifficulty(phase); }))
    kit.Dark(b);
  BuildCustomEntries(kit, panel, s.imports, start_layout::kCustomY);

  // Waiting off screen, one slide to the left of its place.
  panel->SetLocalPosition(-sudoku::InitGame::kSlide, 0);
  s.menu->links.InitGameShow = [init] { init->Show(); };
}

}  // namespace design
