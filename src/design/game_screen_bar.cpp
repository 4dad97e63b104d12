// The bar at the top of the game screen: home (or back to the calendar in a daily game), share,
// new game, daily challenge and settings; below them difficulty, mistakes, time and pause.

#include "board/sudoku_manager.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "host/click_send_event.h"
#include "platform/localization.h"
#include "screens/custom_import.h"
#include "screens/main_menu.h"
#include "ui/stack_manager.h"

namespace design {

using plat::TextAlign;
using plat::Widget;

namespace {

// One caption over one value, aligned left, centred or right at x.
Widget* InfoColumn(GameScreen& s, Widget* bar, const std::string& caption, const std::string& valueName, float x,
                   TextAlign align) {
  Kit& kit = *s.kit;
  const plat::Vec2 size{220, 40};
  float cx = align == TextAlign::Left ? x + size.x / 2 : align == TextAlign::Right ? x - size.x / 2 : x;
  Widget* cap = kit.Label(bar, valueName + "Caption", plat::Tr(caption), 24, kit.SubTextColor(), size, false, align);
  PlaceAt(cap, cx, layout::kCaptionY);
  Widget* value = kit.Label(bar, valueName, "", 34, kit.TextColor(), {size.x, 48}, true, align);
  PlaceAt(value, cx, layout::kInfoY);
  return value;
}

}  // namespace

void BuildBar(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::MainMenu* menu = s.menu;
  sudoku::ClickSendEvent* clicks = s.clicks;
  Widget* bar = s.barRow;

  // Row of buttons: Home asks before leaving the game, Daily opens the calendar, Settings the
  // settings page.
  Widget* home = kit.IconButton(bar, "HomeButton", icon::kHome, 72, [menu] { menu->BackToClassic(); });
  PlaceAt(home, 58, layout::kBarRowY);
  menu->home_back = home;  // shown in a Classic game, it asks before leaving
  // In a daily game the same place asks before leaving (the try is not kept), then shows the
  // calendar.
  Widget* dailyBack = kit.IconButton(bar, "DailyBackButton", icon::kBack, 72, [menu, clicks] {
    clicks->HomeClickBack();
    menu->BackToClassic();
  });
  PlaceAt(dailyBack, 58, layout::kBarRowY);
  dailyBack->SetActive(false);
  menu->dail_back = dailyBack;

  // Copies the puzzle of a Classic or custom game (hidden in a daily game).
  sudoku::CustomImport* imports = s.imports;
  Widget* share = kit.IconButton(bar, "ShareButton", icon::kShare, 72, [imports] { imports->Share(); });
  PlaceAt(share, 160, layout::kBarRowY);
  menu->shareButton = share;

  Widget* newGame = kit.WideButton(bar, "NewGameButton", plat::Tr("new_game"), {250, 66}, true,
                                   [menu] { menu->OpenNewMenu(); }, icon::kPlus);
  PlaceAt(newGame, 360, layout::kBarRowY);

  // The calendar: registered with the window stack, then the game pauses and it slides in.
  Widget* daily = kit.IconButton(bar, "DailyButton", icon::kCalendar, 72, [clicks, menu] {
    clicks->HomeClickDaily();
    menu->ClassicClick();
  });
  PlaceAt(daily, 578, layout::kBarRowY);
  menu->dailyIcon = daily;
  Widget* settings =
      kit.IconButton(bar, "SettingsButton", icon::kSettings, 72, [clicks] { clicks->HomeClickSetting(); });
  PlaceAt(settings, 662, layout::kBarRowY);

  // Difficulty, mistakes and time of the game.
  menu->modeLable = InfoColumn(s, bar, "bar_difficulty", "ModeLabel", layout::kSideMargin + 4, TextAlign::Left);
  menu->modeCaptions.push_back(bar->Find("ModeLabelCaption"));
  Widget* wrong = InfoColumn(s, bar, "bar_mistakes", "WrongLabel", 330, TextAlign::Center);
  // The mistakes counter also opens the settings window.
  wrong->EditGraphic().raycastTarget = true;
  wrong->AddButton().AddListener([clicks] { clicks->ErrorNumOnclick(); });
  menu->wrongLable = wrong;
  s.board->wrongText = wrong;
  menu->timeLable = InfoColumn(s, bar, "bar_time", "TimeLabel", 606, TextAlign::Right);

  Widget* pause = kit.IconButton(bar, "PauseButton", icon::kPause, 64, [menu] { menu->PauseGame(); });
  PlaceAt(pause, 662, (layout::kCaptionY + layout::kInfoY) / 2);
}

}  // namespace design
