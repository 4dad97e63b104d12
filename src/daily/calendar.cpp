#include "daily/calendar.h"

#include <array>

#include "daily/daily_level.h"

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "model/award_rule.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "state/kept_daily_game.h"
#include "ui/timer.h"

namespace sudoku {

namespace {

// Lookup keys for plat::Tr, indexed by month - 1, so month 3 gives "month_three".
constexpr std::array<const char*, 12> kMonthTerms = {"month_one",   "month_two",   "month_three", "month_four",
                                                     "month_five",  "month_six",   "month_seven", "month_eight",
                                                     "month_night", "month_ten",   "month_11",    "month_12"};

void Show(plat::Widget* w, bool on = true) {
  if (w) w->SetActive(on);
}

// Keyed by position in the 42-cell grid, not by day of the month: position 12 gives "AllAward12".
std::string AwardKey(int position) { return "AllAward" + std::to_string(position); }

// Alpha is forced to 1, so only the hue of the given colour matters.
void Colour(plat::Widget* w, plat::Color c) {
  if (w) w->SetColor(plat::Color{c.r, c.g, c.b, 1});
}

}  // namespace

void Calendar::Awake() {
  instance = this;
  m_selectDT = DateOnly(plat::Clock::Get().NowLocal());
  // The win guard of a back action lasts 3 s of the screen that armed it; one left stored by a
  // game quit within them would keep every later board from being won.
  GameManager::IsDailyWin = true;
}

void Calendar::OnDestroy() {
  // A newer calendar may already have registered itself; its pointer must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

plat::Widget* Calendar::DayLabel(plat::Widget* cell) { return cell ? cell->Find("Text") : nullptr; }
plat::Widget* Calendar::SelectedMark(plat::Widget* cell) { return cell ? cell->Find("Selected") : nullptr; }
plat::Widget* Calendar::TodayMark(plat::Widget* cell) { return cell ? cell->Find("Today") : nullptr; }
plat::Widget* Calendar::TrophyMark(plat::Widget* cell) {
  // Found by child order rather than by name, so the trophy must stay the second child of the day
  // template.
  return cell && cell->childCount() > 1 ? cell->child(1) : nullptr;
}

// ---------------- set-up ----------------

bool Calendar::TakeToday() {
  Date today = DateOnly(plat::Clock::Get().NowLocal());
  if (today.year == nowYear && today.month == nowMonth && today.day == nowDay) return false;
  nowYear = today.year;
  nowMonth = today.month;
  nowDay = today.day;
  return true;
}

void Calendar::OnEnable() {
  if (!started() || !TakeToday()) return;
  // A new day: the view starts over on it, today chosen; a new month clears the old one's wins.
  m_selectDT = Today();
  CalendarType = E_CalendarType::Day;
  calendarTypeChange(true);
  ShowArrowsFor(0);
  isFirst = false;
  chosenDate.reset();
  if (NewMonthBegun()) CleanData();
  PlateUpdate();
  Refresh();
}

void Calendar::Start() {
  // m_selectDT still holds today here. The now fields keep that date while later taps move the
  // selection.
  nowMonth = m_selectDT.month;
  nowYear = m_selectDT.year;
  if (GameManager::IsFirstPlay) {
    GameManager::FirstMonth = nowMonth;
    GameManager::IsFirstPlay = false;
  }
  nowDay = m_selectDT.day;
  SetTheMe();
  timeText = widget()->Find("Title/TimeButton/Text");
  weeks = widget()->Find("Container/Weeks");
  days = widget()->Find("Container/Days");
  months = widget()->Find("Container/Months");
  WeekGenerator();
  DayGenerator();
  MonthGenerator();
  // Must precede PlateUpdate, which would otherwise draw last month's wins, and RefreshCalendar,
  // whose day layout stores the month and makes NewMonthBegun false.
  if (NewMonthBegun()) CleanData();
  PlateUpdate();
  RefreshCalendar();
  RefreshTimeButtonContent();
}

void Calendar::WeekGenerator() {
  plat::Widget* tpl = weeks ? weeks->Find("WeekTemplate") : nullptr;
  if (!tpl) return;
  for (int i = 0; i < 7; ++i) {
    plat::Widget* w = tpl->CloneInto(weeks);
    w->SetName("Week" + std::to_string(i));
    w->SetLocalScale(1);
    if (plat::Widget* label = w->Find("Text"))
      label->SetText(getWeekName(std::to_string(i)));
    else
      w->SetText(getWeekName(std::to_string(i)));
  }
  // Removed once copied, so that only the seven clones remain in the row.
  tpl->Destroy();
}

// Six rows of seven: a 31-day month starting in the last column needs 6 + 31 = 37 cells, more than
// five rows hold.
void Calendar::DayGenerator() { _daysPool = CloneCells(days, "DayTemplate", "Day", 42, &Calendar::OnDayTapped); }

void Calendar::MonthGenerator() {
  _monthYearPool = CloneCells(months, "MonthTemplate", "Month", 12, &Calendar::OnMonthYearTapped);
}

// Shared by the day and month grids; onTap is the member function each clone's button calls with
// its own cell. A missing container or template gives an empty pool, which the layout code
// accepts.
std::vector<DMY*> Calendar::CloneCells(plat::Widget* container, const char* templateName, const std::string& prefix,
                                       int count, void (Calendar::*onTap)(DMY*)) {
  std::vector<DMY*> pool;
  plat::Widget* tpl = container ? container->Find(templateName) : nullptr;
  if (!tpl) return pool;
  for (int i = 0; i < count; ++i) {
    plat::Widget* w = tpl->CloneInto(container);
    w->SetName(prefix + std::to_string(i));
    w->SetLocalScale(1);
    auto* cell = w->AddComponent<DMY>();
    if (!w->button()) w->AddButton();
    w->button()->AddListener([this, cell, onTap] { (this->*onTap)(cell); });
    pool.push_back(cell);
  }
  tpl->Destroy();
  return pool;
}

void Calendar::SetTheMe() {
  const plat::Color colours[] = {theMe_00, theMe_01, theMe_02, theMe_03, theMe_04, theMe_05};
  int theme = GameManager::SelectedTheme;
  // The index must fit the six colours above; any other theme leaves the images as they are.
  if (theme < 0 || theme > 5) return;
  for (plat::Widget* w : {title_image, bg_image, bt_image}) Colour(w, colours[theme]);
}

void Calendar::SetDayInks(plat::Color day, plat::Color future) {
  dayColor = day;
  futureColor = future;
  for (DMY* cell : _daysPool)
    if (auto* level = cell->widget()->GetComponent<DailyLevel>()) level->dayColor = day;
  RefreshCalendar();
}

void Calendar::SetReachable(DMY* cell, bool reachable) {
  plat::Widget* w = cell->widget();
  if (w->button()) w->button()->interactable = reachable;
  if (cell->_text) cell->_text->SetColor(reachable ? dayColor : futureColor);
  Show(w->Find("Pill"), reachable);  // the look of a cell that takes a tap
}

// Trophies are kept by month number and, since players come back after a year, by year too. A
// store from before the year was kept counts as this year's.
bool Calendar::NewMonthBegun() const {
  if (nowMonth != GameManager::IsNowMonth) return true;
  int year = GameManager::IsNowYear;
  return year != 0 && year != nowYear;
}

void Calendar::CleanData() {
  for (plat::Widget* w : {slider_fill, plate_01, plate_02, plate_03}) Show(w, false);
  if (award_slider) award_slider->SetSliderValue(0);
  GameManager::DailyWin = 0;
  KeptDailyGame::ClearAll();  // the daily games in progress were the old month's
}

void Calendar::PlateUpdate() {
  int wins = GameManager::DailyWin;
  if (wins <= 0) return;
  Show(slider_fill);
  plat::Widget* plates[kCupCount] = {plate_01, plate_02, plate_03};
  const int shown = CupsShown(wins, MaxDay);
  for (int i = 0; i < kCupCount; ++i)
    if (i < shown) Show(plates[i]);
  if (award_slider) award_slider->SetSliderValue(BarValue(wins, MaxDay));
}

// ---------------- layout ----------------

void Calendar::RefreshCalendar() {
  switch (CalendarType) {
    case E_CalendarType::Day:
      LayOutDays();
      break;
    // Only the months the arrows reach take taps: a later or an older month would open days
    // beyond this month and the eleven before it.
    case E_CalendarType::Month: {
      auto list = m_calendarData.Months(m_selectDT);
      for (size_t i = 0; i < _monthYearPool.size() && i < list.size(); ++i) {
        _monthYearPool[i]->SetMonth(list[i], DisplayType);
        SetReachable(_monthYearPool[i], MonthReachable(Today(), list[i].year, list[i].month));
      }
      break;
    }
    case E_CalendarType::Year: {
      auto list = m_calendarData.Years(m_selectDT);
      for (size_t i = 0; i < _monthYearPool.size() && i < list.size(); ++i) {
        _monthYearPool[i]->SetYear(list[i], DisplayType);
        SetReachable(_monthYearPool[i], YearReachable(Today(), list[i].year));
      }
      break;
    }
  }
}

void Calendar::LayOutDays() {
  if (_daysPool.empty()) return;
  auto list = m_calendarData.Days(m_selectDT);
  bool newMonth = NewMonthBegun();
  for (int i = 0; i < static_cast<int>(_daysPool.size()) && i < static_cast<int>(list.size()); ++i)
    LayOutDay(i, list[i], newMonth);
  GameManager::IsNowMonth = nowMonth;
  GameManager::IsNowYear = nowYear;
}

void Calendar::LayOutDay(int i, const Date& t, bool newMonth) {
  auto& prefs = plat::PrefsStore::Get();
  DMY* c = _daysPool[i];
  plat::Widget* cell = c->widget();
  if (newMonth) {
    prefs.SetInt(AwardKey(i), -1);
    Show(TrophyMark(cell), false);
  }
  // A position without its key was never won (the stored default of a trophy mark is -1;
  // reading 0 would put a trophy on position 0 of every month).
  if (prefs.GetInt(AwardKey(i), -1) == i) Show(TrophyMark(cell));
  Show(TodayMark(cell), t.year == nowYear && t.month == nowMonth && t.day == nowDay);
  if (t.month == m_selectDT.month) {
    ShowDayOfMonth(i, t, c);
    return;
  }
  c->SetNullDay();
  Show(SelectedMark(cell), false);
  if (cell->button()) cell->button()->interactable = false;
}

void Calendar::ShowDayOfMonth(int i, const Date& t, DMY* c) {
  plat::Widget* cell = c->widget();
  if (!isFirst && t.day == nowDay) {
    GameManager::Index = i;
    // Today is chosen as a tap would choose it: Play without a tap plays today.
    GameManager::Seed = t.day;
    chosenDate = t;
    isFirst = true;
  }
  bool future = m_selectDT.month == nowMonth && t.day > nowDay;
  if (cell->button()) cell->button()->interactable = !future;
  // The mark is on the chosen date alone, not on its grid position in another month; the
  // chosen day stays readable on it.
  bool chosen = chosenDate && *chosenDate == t;
  Show(SelectedMark(cell), chosen);
  plat::Color colour = chosen ? chosenColor : future ? futureColor : dayColor;
  c->SetDay(t, DisplayType, colour);
}

void Calendar::RefreshTimeButtonContent() {
  if (timeText) timeText->SetText(plat::Tr(kMonthTerms[m_selectDT.month - 1]));
  GameManager::SelectDay = m_selectDT.day;
  GameManager::SelectMonth = ShortMonthName(m_selectDT.month);
  if (allText.empty()) return;
  for (plat::Widget* label : allText)
    if (label) label->SetText(GameManager::SelectMonth);
  Date now = plat::Clock::Get().NowLocal();
  Date first{now.year, now.month, 1};
  // The day before the first of next month is the last of this one, so 28, 29, 30 and 31 need no
  // table.
  int last = AddDays(AddMonths(first, 1), -1).day;
  if (lastDay) lastDay->SetText(std::to_string(last));
  // Set before PlateUpdate, which compares the win count with it to decide on the last plate.
  MaxDay = last;
  PlateUpdate();
}

void Calendar::Refresh() {
  RefreshCalendar();
  RefreshTimeButtonContent();
}

// ---------------- taps ----------------

void Calendar::OnDayTapped(DMY* cell) {
  m_selectDT = cell->DateTime;
  chosenDate = cell->DateTime;
  if (onDayClick) onDayClick(cell->DateTime);
  Refresh();
}

void Calendar::OnMonthYearTapped(DMY* cell) {
  m_selectDT = cell->DateTime;
  if (CalendarType == E_CalendarType::Month) {
    CalendarType = E_CalendarType::Day;
    calendarTypeChange(true);
    // The arrows go on from the month chosen, as if it had been reached by them.
    ShowArrowsFor(MonthsBefore(Today(), m_selectDT.year, m_selectDT.month));
    if (onMonthClick) onMonthClick(cell->DateTime);
  } else if (CalendarType == E_CalendarType::Year) {
    CalendarType = E_CalendarType::Month;
    if (onYearClick) onYearClick(cell->DateTime);
  }
  Refresh();
}

// Goes one level up, from days to months to years; in the year view it only redraws.
void Calendar::OnTimeButtonClick() {
  if (CalendarType == E_CalendarType::Day) {
    CalendarType = E_CalendarType::Month;
    calendarTypeChange(false);
  } else if (CalendarType == E_CalendarType::Month) {
    CalendarType = E_CalendarType::Year;
  }
  Refresh();
}

void Calendar::calendarTypeChange(bool isDays) {
  Show(weeks, isDays);
  Show(days, isDays);
  Show(months, !isDays);
}

// One arrow press moves a full page: a month in the day view, a year in the month view, and 12
// years in the year view, matching its twelve cells.
Date Calendar::Step(int direction) const {
  switch (CalendarType) {
    case E_CalendarType::Month:
      return AddYears(m_selectDT, direction);
    case E_CalendarType::Year:
      return AddYears(m_selectDT, 12 * direction);
    default:
      return AddMonths(m_selectDT, direction);
  }
}

void Calendar::ShowArrowsFor(int back) {
  clickLastBtn = back;
  Show(lastButton, back < kMonthsBack);
  Show(nextButton, back > 0);
}

void Calendar::OnNextButtonClick() {
  // clickLastBtn falls with each step forward and rises with each step back. When it reaches 0,
  // the forward arrow is hidden.
  clickLastBtn -= 1;
  if (clickLastBtn > 0)
    Show(lastButton);
  else
    Show(nextButton, false);
  m_selectDT = Step(1);
  Refresh();
}

void Calendar::OnLastButtonClick() {
  Show(nextButton);
  // Tested before the increment: a press at 10 hides the back arrow and leaves the count at 11.
  // The next step forward makes it 10 and shows the arrow again.
  if (clickLastBtn >= 10) Show(lastButton, false);
  clickLastBtn += 1;
  m_selectDT = Step(-1);
  Refresh();
}

std::string Calendar::getWeekName(const std::string& weekName) const { return WeekName(weekName, DisplayType); }

// ---------------- back ----------------

void Calendar::OnClickBack() {
  // The classic board reloaded right after leaving must not count as won.
  GameManager::IsDailyWin = false;
  // CheckWin books nothing while IsDailyWin is false, so the timer must raise it again for later
  // boards.
  Timer::Schedule(this, 3.0f, [] { GameManager::IsDailyWin = true; });
  // Back to the classic game or to the start panel, by where the calendar was opened from.
  if (MainMenu::intance) MainMenu::intance->OnClickBack();
  Analytics::Send(ev::DailyClickBack);
}

}  // namespace sudoku
