// The daily-challenge window "DailyPrefab": a page that slides down over the game with the month
// title and its arrows on a coloured header, the monthly award bar with its bronze, silver and
// gold plates, the calendar card (weekday headers, 42 day cells, the month/year grid behind the
// title) and the play button. The header, the chosen-day mark and the play button take the
// colour of the theme when the calendar first opens; the page, the card and the texts on it
// follow every theme change, as the settings pages do.

#include <algorithm>

#include "board/sudoku_manager.h"
#include "daily/calendar.h"
#include "daily/daily_entrance.h"
#include "daily/daily_jump.h"
#include "daily/daily_level.h"
#include "design/cup_tint.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "design/screens.h"
#include "design/slider_fill.h"
#include "design/themes.h"
#include "model/award_rule.h"
#include "platform/app_shell.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Color;
using plat::Vec2;
using plat::Widget;

namespace {

constexpr Color Hex(unsigned rgb, float a = 1) {
  return Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

constexpr Color kWhite = Hex(0xFFFFFF);
constexpr Color kTrack = Hex(0xFFFFFF, 0.3f);
constexpr Color kCupHollow = Hex(0xFFFFFF, 0.2f);   // a cup not reached yet
constexpr Color kSilverOnHeader = Hex(0xE4E8EE);    // silver bright enough on the coloured header
constexpr float kHeaderHeight = 300;
constexpr float kCardTop = 322;
constexpr Vec2 kDayCell{92, 86};
constexpr float kCardWidth = 680;

// The calendar's colour in each theme: the theme's strong colour, deep enough under white text.
Color ThemeColour(int theme) {
  if (theme == 5) return Hex(0x3B5A9E);  // the night theme's blue is too light under white
  return Themes()[theme].darkColor;
}

Widget* Text(Widget* parent, const std::string& name, const std::string& text, float size, Color c, Vec2 box,
             bool bold = false) {
  Widget* w = plat::MakeText(parent, name, text, size, c, box);
  w->EditGraphic().bold = bold;
  w->EditGraphic().raycastTarget = false;
  return w;
}

Widget* Icon(Widget* parent, const std::string& name, const char* icon, Vec2 size, Color c) {
  Widget* w = plat::MakeIcon(parent, name, icon, size, c);
  w->EditGraphic().raycastTarget = false;
  return w;
}

// A round button of white ink on the header.
Widget* HeaderButton(Kit& kit, Widget* header, const std::string& name, const char* icon, float x,
                     std::function<void()> onClick) {
  Widget* b = kit.Button(header, name, {72, 72}, Hex(0xFFFFFF, 0.16f), 36, std::move(onClick));
  Icon(b, "Icon", icon, {36, 36}, kWhite);
  PlaceAt(b, x, 70);
  return b;
}

// A month arrow beside the title: a bare chevron.
Widget* Arrow(Kit& kit, Widget* header, const std::string& name, const char* icon, float x,
              std::function<void()> onClick) {
  Widget* b = kit.Button(header, name, {72, 72}, Color{1, 1, 1, 0}, 36, std::move(onClick));
  Icon(b, "Icon", icon, {40, 40}, kWhite);
  PlaceAt(b, x, 70);
  return b;
}

// Monthly award: the month's short name, the bar with the three plates over it, the number of
// days of the month at its end (gold is the whole month).
void BuildAward(Widget* header, sudoku::Calendar* cal) {
  Widget* award = header->CreateChild("Award");
  award->SetSize(plat::kDesignWidth, 140);
  PlaceAt(award, 360, 220);
  Widget* month = Text(award, "MonthLabel", "", 30, kWhite, {90, 44}, true);
  PlaceAt(month, 62, 84);
  cal->allText.push_back(month);

  constexpr float kLeft = 118, kWidth = 510, kBarY = 84;
  Widget* bar = plat::MakeBox(award, "AwardBar", {kWidth, 18}, kTrack, 9);
  bar->EditGraphic().raycastTarget = false;
  PlaceAt(bar, kLeft + kWidth / 2, kBarY);
  Widget* fill = plat::MakeBox(bar, "Fill", {18, 18}, kGold, 9);
  fill->SetPivot({0, 0.5f});
  fill->SetLocalPosition(-kWidth / 2, 0);
  fill->EditGraphic().raycastTarget = false;
  fill->SetActive(false);
  bar->AddSlider().fill = fill;
  bar->AddComponent<SliderFill>();
  cal->award_slider = bar;
  cal->slider_fill = fill;

  // Each cup at its share of the bar, over the wins it takes; the gold cup's caption is the
  // month's length (every day of the month).
  const struct {
    const char* name;
    Color colour;
  } plates[sudoku::kCupCount] = {{"Plate1", kBronze}, {"Plate2", kSilverOnHeader}, {"Plate3", kGold}};
  Widget** fields[] = {&cal->plate_01, &cal->plate_02, &cal->plate_03};
  for (int i = 0; i < sudoku::kCupCount; ++i) {
    bool last = i == sudoku::kCupCount - 1;
    float x = kLeft + kWidth * sudoku::kCupShare[i];
    PlaceAt(Icon(award, std::string(plates[i].name) + "Hollow", "cup", {48, 48}, kCupHollow), x, 34);
    Widget* plate = Icon(award, plates[i].name, "cup", {48, 48}, plates[i].colour);
    PlaceAt(plate, x, 34);
    plate->SetActive(false);
    *fields[i] = plate;
    Widget* caption = Text(award, std::string(plates[i].name) + "Wins",
                           last ? "" : std::to_string(sudoku::kCupWins[i]), 22, kWhite, {60, 30}, true);
    PlaceAt(caption, x, 120);
    if (last) cal->lastDay = caption;
  }
  cal->lastDay->SetName("LastDayLabel");
}

// A month or year cell's pill: a tint of the secondary text ink on the card.
constexpr float kPillTint = 0.12f;

// The weekday headers, the day cells and the month/year cells, each from its template. The
// calendar colours the day numbers: the theme's text ink for a day that can be played, that ink
// faded towards the card for a later day (LockedDayInk), white on the chosen day's mark.
void BuildGrids(Kit& kit, Widget* window, sudoku::Calendar* cal, Color themeColour) {
  // Over the card, a direct child of the window (the view finds its grids there).
  Widget* container = window->CreateChild("Container");
  container->SetSize(kCardWidth, 600);
  PlaceAt(container, 360, kCardTop + 330);

  Widget* weeks = container->CreateChild("Weeks");
  weeks->SetSize(kDayCell.x * 7, 48);
  PlaceAt(weeks, kCardWidth / 2, 24);
  auto& wg = weeks->AddGridLayout();
  wg.columns = 7;
  wg.cellSize = {kDayCell.x, 48};
  kit.FollowInkOnClones(Text(weeks, "WeekTemplate", "", 24, kit.SubTextColor(), {kDayCell.x, 48}, true));

  Widget* days = container->CreateChild("Days");
  days->SetSize(kDayCell.x * 7, kDayCell.y * 6);
  PlaceAt(days, kCardWidth / 2, 56 + kDayCell.y * 3);
  auto& dg = days->AddGridLayout();
  dg.columns = 7;
  dg.cellSize = kDayCell;
  Widget* day = plat::MakeBox(days, "DayTemplate", kDayCell, Color{1, 1, 1, 0});
  day->AddButton();
  Widget* selected = plat::MakeBox(day, "Selected", {70, 70}, themeColour, 35);
  selected->EditGraphic().raycastTarget = false;
  selected->SetActive(false);
  cal->bg_image = selected;  // coloured before the cells are cloned from it
  Widget* trophy = day->CreateChild("Trophy");  // child 1: the trophy mark
  trophy->SetSize(30, 30);
  trophy->SetLocalPosition(28, 26);
  // On a disc of the card's colour, where it overlaps the day number.
  Widget* disc = kit.FollowInkOnClones(plat::MakeBox(trophy, "Disc", {30, 30}, kit.CardColor(), 15));
  disc->EditGraphic().raycastTarget = false;
  Icon(trophy, "Icon", icon::kTrophy, {24, 24}, kGold);
  trophy->SetActive(false);
  Widget* today = plat::MakeBox(day, "Today", {74, 74}, Color{1, 1, 1, 0}, 37);
  today->EditGraphic().borderWidth = 3;
  today->EditGraphic().borderColor = themeColour;
  today->EditGraphic().raycastTarget = false;
  today->SetActive(false);
  Text(day, "Text", "", 32, kit.TextColor(), kDayCell, true)->SetSortOrder(2);
  // The trophy stays child 1 (the calendar finds it there) but is drawn over today's ring, and
  // the day number over both.
  trophy->SetSortOrder(1);
  day->SetCloneHook([days, cal](const Widget&, Widget& to) {
    // Today's ring in the colour the calendar gave the chosen-day mark when it first opened.
    Widget* ring = to.Find("Today");
    Widget* mark = to.Find("Selected");
    if (ring && mark) ring->EditGraphic().borderColor = mark->color();
    auto* level = to.AddComponent<sudoku::DailyLevel>();
    level->tempBt = &to;
    level->dayText = to.Find("Text");
    level->parent_temp = days;
    level->dayColor = cal->dayColor;
    level->chosenColor = kWhite;
  });

  Widget* months = container->CreateChild("Months");
  months->SetSize(kCardWidth - 40, 4 * 130);
  PlaceAt(months, kCardWidth / 2, 290);
  auto& mg = months->AddGridLayout();
  mg.columns = 3;
  mg.cellSize = {(kCardWidth - 40) / 3, 130};
  Widget* monthCell = plat::MakeBox(months, "MonthTemplate", {(kCardWidth - 40) / 3, 130}, Color{1, 1, 1, 0});
  monthCell->AddButton();
  Widget* pill = plat::MakeBox(monthCell, "Pill", {190, 100}, kit.SubTextColor().WithAlpha(kPillTint), 22);
  pill->EditGraphic().raycastTarget = false;
  kit.FollowInkOnClones(pill);
  kit.FollowInkOnClones(Text(monthCell, "Text", "", 32, kit.TextColor(), {190, 100}, true));
  months->SetActive(false);

  cal->dayColor = kit.TextColor();
  cal->futureColor = LockedDayInk(kit.theme);
  cal->chosenColor = kWhite;
  kit.OnThemeChange([window = plat::WidgetRef(window)](const sudoku::Theme& theme) {
    if (Widget* w = window.get())
      if (auto* calendar = w->GetComponent<sudoku::Calendar>())
        calendar->SetDayInks(theme.defultNumColor, LockedDayInk(theme));
  });
}

}  // namespace

void BuildDailyWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  // Above the screen while hidden; DailyJump slides it down by the screen's height (its frame's
  // 1280 units). It is a column of the reference screen at the top of the screen, its
  // background covers the screen.
  Widget* frame = SlideFrame(s.root, "DailyFrame", true, plat::kDesignHeight, TopColumnCentre);
  Widget* window = frame->CreateChild("DailyPrefab");
  window->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  window->SetLocalPosition(0, plat::kDesignHeight);
  window->SetActive(false);
  CoverScreen(kit.MainBg(plat::MakeBox(window, "Background", {plat::kDesignWidth, plat::kDesignHeight}, {})),
              TopColumnCentre);

  auto* cal = window->AddComponent<sudoku::Calendar>();
  cal->DisplayType = plat::Localization::Get().language() == "zh" ? sudoku::E_DisplayType::Chinese
                                                                  : sudoku::E_DisplayType::Standard;
  Color* themeColours[] = {&cal->theMe_00, &cal->theMe_01, &cal->theMe_02,
                           &cal->theMe_03, &cal->theMe_04, &cal->theMe_05};
  for (int i = 0; i < 6; ++i) *themeColours[i] = ThemeColour(i);
  Color now = ThemeColour(std::clamp(static_cast<int>(sudoku::GameManager::SelectedTheme), 0, 5));

  auto* move = window->AddComponent<sudoku::EasyAnimation_Move>();
  move->animationTime = 0.3f;
  move->easetype = sudoku::EaseActionMethod::CubicEaseOut;
  auto* jump = window->AddComponent<sudoku::DailyJump>();
  jump->ani = move;

  // Header: back, the arrows around the month title, the award.
  Widget* header = plat::MakeBox(window, "Title", {plat::kDesignWidth, kHeaderHeight}, now);
  header->EditGraphic().raycastTarget = true;  // a tap beside the buttons does nothing
  PlaceAt(header, 360, kHeaderHeight / 2);
  // The band reaches both sides of a wide screen; its controls stay in the column.
  header->SetLayout([](Widget& band) { band.SetSize(std::max(plat::kDesignWidth, plat::Screen::Size().x), kHeaderHeight); });
  cal->title_image = header;
  // Its own mark, not a second chevron beside the month arrow: the window closes.
  HeaderButton(kit, header, "BackButton", icon::kClose, 58, [cal] { cal->OnClickBack(); });
  Widget* title = kit.Button(header, "TimeButton", {330, 72}, Color{1, 1, 1, 0}, 20, [cal] { cal->OnTimeButtonClick(); });
  PlaceAt(title, 360, 70);
  Text(title, "Text", "", 40, kWhite, {330, 72}, true);
  cal->lastButton = Arrow(kit, header, "LastButton", "prev", 200, [cal] { cal->OnLastButtonClick(); });
  cal->nextButton = Arrow(kit, header, "NextButton", "next", 520, [cal] { cal->OnNextButtonClick(); });
  cal->nextButton->SetActive(false);
  BuildAward(header, cal);

  Widget* card = kit.Card(plat::MakeBox(window, "Card", {kCardWidth, 660}, {}, 32));
  PlaceAt(card, 360, kCardTop + 330);
  BuildGrids(kit, window, cal, now);

  // Play is the window's main button: Enter and Space press it.
  Widget* play = AsMainButton(kit.Button(window, "PlayButton", {480, 100}, now, 50, [jump] { jump->OnClick(); }));
  PlaceAt(play, 360, 1075);
  cal->bt_image = play;
  Widget* playIcon = Icon(play, "Icon", icon::kPlay, {40, 40}, kWhite);
  PlaceAt(playIcon, 150, 50);
  Widget* label = Text(play, "Label", plat::Tr("daily_play"), 38, kWhite, {300, 100}, true);
  PlaceAt(label, 270, 50);

  s.stack->DailyPrefab = window;
  s.menu->links.DailyJumpShow = [jump] { jump->Show(); };
  s.menu->links.DailyJumpHide = [jump] { jump->Hide(); };
  s.stack->links.DailyJumpShow = [jump] { jump->Show(); };
  s.stack->links.CalendarOnClickBack = [cal] { cal->OnClickBack(); };
  // A daily win marks its day and moves the bar.
  s.board->links.CalendarRefresh = [cal] {
    cal->RefreshCalendar();
    cal->RefreshTimeButtonContent();
  };

  // Entered for the daily challenge: the calendar opens with the screen (after MainMenu's start).
  if (plat::AppShell::Get().currentScreen() == kDailyScreen) s.menu->widget()->AddComponent<sudoku::DailyEntrance>();
}

}  // namespace design
