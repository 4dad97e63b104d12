// The settings window: a page with the five switches (each named after its setting) and the
// entries to statistics, the guide and the themes. Each switch row is a toggle as a whole: a
// tap anywhere on it flips it; its analytics handler runs first, while the setting still holds
// the old value.

#include <functional>

#include "design/game_screen.h"
#include "design/icons.h"
#include "design/page_kit.h"
#include "host/click_send_event.h"
#include "platform/localization.h"
#include "screens/main_menu.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Color;
using plat::Widget;

namespace {

constexpr float kRowHeight = 104;
constexpr plat::Vec2 kSwitch{96, 56};
constexpr float kTextX = 36;  // left edge of the texts in a row
constexpr float kEntriesTop = page::kFirstCardTop + kRowHeight * 5 + 32;

// The switch on the right of a row: a light track with the knob on the left, covered while on
// by the theme-coloured track with the knob on the right (the toggle's checkmark).
Widget* MakeSwitch(Kit& kit, Widget* row) {
  const float knob = kSwitch.y - 10;
  Color offTrack = kit.SubTextColor();
  offTrack.a = 0.38f;
  Widget* off = kit.FollowInk(plat::MakeBox(row, "Switch", kSwitch, offTrack, kSwitch.y / 2));
  off->EditGraphic().raycastTarget = false;
  PlaceAt(off, page::kCardWidth - 32 - kSwitch.x / 2, kRowHeight / 2);
  PlaceAt(plat::MakeBox(off, "Knob", {knob, knob}, {1, 1, 1, 1}, knob / 2), 5 + knob / 2, kSwitch.y / 2);
  Widget* on = kit.Dark(plat::MakeBox(off, "On", kSwitch, {}, kSwitch.y / 2));
  on->EditGraphic().raycastTarget = false;
  PlaceAt(on, kSwitch.x / 2, kSwitch.y / 2);
  PlaceAt(plat::MakeBox(on, "Knob", {knob, knob}, {1, 1, 1, 1}, knob / 2), kSwitch.x - 5 - knob / 2, kSwitch.y / 2);
  for (Widget* k : {off->child(0), on->child(0)}) k->EditGraphic().raycastTarget = false;
  return on;
}

// Title (and a line under it) at the left of a row.
void RowTexts(Kit& kit, Widget* row, const std::string& titleTerm, const std::string& lineTerm, float textWidth) {
  bool twoLines = !lineTerm.empty();
  Widget* title = kit.Label(row, "Label", plat::Tr(titleTerm), 30, kit.TextColor(), {textWidth, 42}, false,
                            plat::TextAlign::Left);
  PlaceAt(title, kTextX + textWidth / 2, twoLines ? 36 : kRowHeight / 2);
  if (twoLines)
    PlaceAt(kit.Label(row, "Line", plat::Tr(lineTerm), 22, kit.SubTextColor(), {textWidth, 32}, false,
                      plat::TextAlign::Left),
            kTextX + textWidth / 2, 72);
}

// A row across the card at `index` (from the top), taking taps.
Widget* Row(Kit& kit, Widget* card, const std::string& name, int index, std::function<void()> onClick) {
  Widget* row = kit.Button(card, name, {page::kCardWidth, kRowHeight}, {0, 0, 0, 0}, 0, std::move(onClick));
  PlaceAt(row, page::kCardWidth / 2, kRowHeight * (index + 0.5f));
  if (index > 0) {  // a hairline between rows
    Color line = kit.SubTextColor();
    line.a = 0.18f;
    Widget* l = kit.FollowInk(plat::MakeBox(row, "Divider", {page::kCardWidth - kTextX, 2}, line));
    l->EditGraphic().raycastTarget = false;
    PlaceAt(l, kTextX + (page::kCardWidth - kTextX) / 2, 1);
  }
  return row;
}

struct SwitchSpec {
  const char* name;  // the setting's name
  const char* title;
  const char* line;
  plat::Widget* sudoku::MainMenu::*field;
  void (sudoku::ClickSendEvent::*event)();  // null: no event
};

}  // namespace

void BuildSettingsWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::MainMenu* menu = s.menu;
  sudoku::ClickSendEvent* clicks = s.clicks;
  Popup p = MakePage(kit, s.root, "SettingMenu", "settings_title", [menu] { menu->SettingBack(); });

  const SwitchSpec switches[] = {
      {"IsSound", "set_sound", "set_sound_line", &sudoku::MainMenu::soundToggle, nullptr},
      {"HighlightDuplicate", "set_duplicate", "set_duplicate_line", &sudoku::MainMenu::duplicateToggle,
       &sudoku::ClickSendEvent::OnClickDuplicate},
      {"HighlightIdenticalNumbers", "set_identical", "set_identical_line", &sudoku::MainMenu::identicalNumToggle,
       &sudoku::ClickSendEvent::OnClickIdenticalNumbers},
      {"MistakesLimit", "set_mistakes", "set_mistakes_line", &sudoku::MainMenu::mistakeLimit,
       &sudoku::ClickSendEvent::OnClickLimit},
      {"AutoRemoveNotes", "set_autonotes", "set_autonotes_line", &sudoku::MainMenu::autoToggle,
       &sudoku::ClickSendEvent::OnClickAutoRemoveNotes},
  };
  Widget* toggles = MakeCard(kit, p.card, "Switches", page::kFirstCardTop, kRowHeight * 5);
  int index = 0;
  for (const SwitchSpec& sw : switches) {
    auto event = sw.event;
    Widget* row = Row(kit, toggles, sw.name, index++, [clicks, event] {
      if (event) (clicks->*event)();
    });
    RowTexts(kit, row, sw.title, sw.line, page::kCardWidth - kTextX - kSwitch.x - 56);
    plat::Toggle& t = row->AddToggle();
    t.checkmark = MakeSwitch(kit, row);
    t.targetGraphic = t.checkmark;
    t.SetIsOnWithoutNotify(true);  // as designed until SetupToggles reads the settings
    menu->*sw.field = row;
  }

  struct Entry {
    const char* name;
    const char* icon;
    const char* title;
    void (sudoku::MainMenu::*open)();
  };
  const Entry entries[] = {
      {"StatisticsButton", icon::kChart, "set_statistics", &sudoku::MainMenu::OnClickStatis},
      {"GuideButton", icon::kHelp, "set_guide", &sudoku::MainMenu::OnClickNewbieQuide},
      {"ThemeButton", icon::kPalette, "set_themes", &sudoku::MainMenu::openThemeManager},
  };
  Widget* more = MakeCard(kit, p.card, "Entries", kEntriesTop, kRowHeight * 3);
  index = 0;
  for (const Entry& e : entries) {
    auto open = e.open;
    Widget* row = Row(kit, more, e.name, index++, [menu, open] { (menu->*open)(); });
    Widget* badge = kit.ButtonBg(plat::MakeBox(row, "Badge", {60, 60}, {}, 18));
    badge->EditGraphic().raycastTarget = false;
    PlaceAt(badge, kTextX + 30, kRowHeight / 2);
    kit.Dark(plat::MakeIcon(badge, "Icon", e.icon, {36, 36}, {}));
    Widget* label = kit.Label(row, "Label", plat::Tr(e.title), 30, kit.TextColor(), {420, 42}, false,
                              plat::TextAlign::Left);
    PlaceAt(label, kTextX + 84 + 210, kRowHeight / 2);
    PlaceAt(kit.FollowInk(plat::MakeIcon(row, "Chevron", icon::kNext, {30, 30}, kit.SubTextColor())), page::kCardWidth - 44,
            kRowHeight / 2);
  }

  menu->settingGameObj = p.window;
  s.clicks->settingGameObj = p.window;
  s.stack->SettingMenu = p.window;
}

}  // namespace design
