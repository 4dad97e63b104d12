// The new-game menu: a dimmed backdrop and a panel that slides up from below the screen with
// the four difficulties, restart, the daily challenge and cancel.

#include "design/game_screen.h"
#include "host/click_send_event.h"
#include "platform/localization.h"
#include "screens/main_menu.h"

namespace design {

using plat::Widget;

void BuildNewGameMenu(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::MainMenu* menu = s.menu;
  sudoku::ClickSendEvent* clicks = s.clicks;

  Widget* bg = kit.Button(s.root, "NewGameBG", {plat::kDesignWidth, plat::kDesignHeight},
                          plat::Color{0.05f, 0.07f, 0.1f, 0.45f}, 0, [menu] { menu->CloseNewMenu(); });
  bg->SetStretch(true);
  bg->SetActive(false);
  menu->newGameBG = bg;

  // Pivot at the bottom edge: local height -640 puts the panel's bottom on the screen's bottom
  // edge, -1400 hides it below the screen (the panel is lower than 760); its frame rests 640
  // units above the bottom edge of any screen. Its seven items fit above the host's banner strip.
  constexpr float kHeight = 750;
  constexpr float kItemHeight = 68, kItemStep = 76;
  Widget* frame = BottomFrame(s.root, "NewGameFrame", -sudoku::MainMenu::kMenuOpenY);
  Widget* panel = kit.Card(plat::MakeBox(frame, "NewGameMenu", {plat::kDesignWidth, kHeight}, {}, 40));
  panel->SetPivot({0.5f, 0});
  panel->SetLocalPosition(0, sudoku::MainMenu::kMenuClosedY);
  menu->newGameMenu = panel;

  Widget* handle = kit.FollowInk(plat::MakeBox(panel, "Handle", {64, 8}, kit.SubTextColor().WithAlpha(0.35f), 4));
  PlaceAt(handle, plat::kDesignWidth / 2, 22);
  PlaceAt(kit.Label(panel, "Title", plat::Tr("menu_title"), 34, kit.TextColor(), {600, 50}, true),
          plat::kDesignWidth / 2, 68);

  struct Item {
    const char* name;
    std::string text;
    std::function<void()> action;
    bool shown;
  };
  // A difficulty starts a new game of it at once (with an advertisement break first).
  auto start = [menu](void (sudoku::MainMenu::*open)()) {
    return [menu, open] {
      menu->CloseNewMenu();
      (menu->*open)();
      menu->JudgePhause(true);
    };
  };
  const Item items[] = {
      {"EasyItem", plat::Tr("classic_easy"), start(&sudoku::MainMenu::OpenEasyGame), true},
      {"MediumItem", plat::Tr("classic_medium"), start(&sudoku::MainMenu::OpenMediumGame), true},
      {"HardItem", plat::Tr("classic_hard"), start(&sudoku::MainMenu::OpenHardGame), true},
      {"ExpertItem", plat::Tr("classic_expert"), start(&sudoku::MainMenu::OpenExpertGame), true},
      {"RestartItem", plat::Tr("menu_restart"),
       [menu] {
         menu->CloseNewMenu();
         menu->RestartGame();
       },
       true},
      {"DailyItem", plat::Tr("menu_daily"),
       [menu, clicks] {
         menu->CloseNewMenu();
         clicks->MenuDaily();
         menu->JumpToDaily();
       },
       true},
      {"CloseItem", plat::Tr("menu_cancel"), [menu] { menu->CloseNewMenu(); }, true},
  };
  float y = 128;
  for (const Item& item : items) {
    bool secondary = std::string(item.name) == "CloseItem" || std::string(item.name) == "RestartItem";
    Widget* b = kit.Button(panel, item.name, {640, kItemHeight}, {}, 22, item.action);
    kit.ButtonBg(b);
    kit.Label(b, "Label", item.text, 30, secondary ? kit.SubTextColor() : kit.TextColor(), {600, kItemHeight}, !secondary);
    if (std::string(item.name) == "RestartItem") y += 12;  // a little space after the difficulties
    PlaceAt(b, plat::kDesignWidth / 2, y);
    b->SetActive(item.shown);
    if (item.shown) y += kItemStep;
  }
}

}  // namespace design
