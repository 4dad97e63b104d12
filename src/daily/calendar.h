#pragma once

// Calendar: the view of the daily-challenge window "DailyPrefab". On its first activation it
// builds the weekday headers, the 42 day cells and the 12 month/year cells from templates,
// clears the trophies and the monthly count when a new month has begun, and lays out the
// current month: today chosen, future days grey and locked, won days with their trophy, the
// monthly award bar with its bronze, silver and gold plates. The arrows browse back up to
// eleven months; the title switches to the month and year grids.
//
// Structure looked up at the first activation: "Title/TimeButton/Text" (the title label),
// "Container/Weeks", "Container/Days", "Container/Months" with the templates "WeekTemplate",
// "DayTemplate" and "MonthTemplate". A day cell has its label "Text", a child "Selected" (the
// selected-day mark), as child 1 its trophy mark, and may have a child "Today" (a ring shown
// around today's date). A month/year cell may have a child "Pill", shown only while the cell
// can be tapped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "daily/calendar_data.h"
#include "daily/dmy.h"
#include "platform/widget.h"

namespace sudoku {

class Calendar : public plat::Component {
 public:
  static inline Calendar* instance = nullptr;

  // ---- set with the screen ----
  plat::Widget* plate_01 = nullptr;  // bronze, silver and gold plates of the monthly award
  plat::Widget* plate_02 = nullptr;
  plat::Widget* plate_03 = nullptr;
  plat::Widget* award_slider = nullptr;  // slider 0-1
  plat::Widget* slider_fill = nullptr;   // hidden while the bar is empty
  std::vector<plat::Widget*> allText;    // labels of the chosen month's three-letter name
  plat::Widget* lastDay = nullptr;       // number of days of the current month
  plat::Widget* lastButton = nullptr;
  plat::Widget* nextButton = nullptr;
  plat::Color theMe_00{}, theMe_01{}, theMe_02{}, theMe_03{}, theMe_04{}, theMe_05{};
  plat::Widget* title_image = nullptr;
  plat::Widget* bg_image = nullptr;
  plat::Widget* bt_image = nullptr;
  E_DisplayType DisplayType = E_DisplayType::Chinese;
  E_CalendarType CalendarType = E_CalendarType::Day;
  plat::Color dayColor{0, 0, 0, 1};          // a day that can be played
  plat::Color futureColor{0.4f, 0.4f, 0.4f, 1};  // a later day of this month
  plat::Color chosenColor{1, 1, 1, 1};        // the chosen day, drawn on its mark

  // ---- working state ----
  Date m_selectDT;
  int nowMonth = 0;
  int nowDay = 0;
  int nowYear = 0;
  int MaxDay = 31;
  int clickLastBtn = 0;
  bool isFirst = false;
  // The chosen date (today's at the first layout, then the tapped day's): its cell alone shows
  // the selected mark, in whichever month it is shown. Unset before the first layout.
  std::optional<Date> chosenDate;
  CalendarData m_calendarData;
  std::vector<DMY*> _daysPool;
  std::vector<DMY*> _monthYearPool;
  plat::Widget* weeks = nullptr;
  plat::Widget* days = nullptr;
  plat::Widget* months = nullptr;
  plat::Widget* timeText = nullptr;  // the localised title label
  std::function<void(const Date&)> onDayClick, onMonthClick, onYearClick;

  void Awake() override;
  void Start() override;  // the set-up
  // Each time the window is shown: a new day since the last showing (the game ran past
  // midnight) opens the calendar on it, as a new start would.
  void OnEnable() override;
  void OnDestroy() override;

  void PlateUpdate();
  void RefreshCalendar();
  void RefreshTimeButtonContent();
  void Refresh();
  void OnTimeButtonClick();
  void OnNextButtonClick();
  void OnLastButtonClick();
  void OnClickBack();
  void SetTheMe();
  // New inks of the playable and the later days (another theme): the days shown take them now.
  void SetDayInks(plat::Color day, plat::Color future);
  void CleanData();
  void calendarTypeChange(bool isDays);
  std::string getWeekName(const std::string& weekName) const;

  // The day cells' label, selected mark and trophy mark (null when absent).
  static plat::Widget* DayLabel(plat::Widget* cell);
  static plat::Widget* SelectedMark(plat::Widget* cell);
  static plat::Widget* TrophyMark(plat::Widget* cell);
  static plat::Widget* TodayMark(plat::Widget* cell);  // a ring around today, when the cell has one

 private:
  void WeekGenerator();
  void DayGenerator();
  void MonthGenerator();
  // `count` copies of the container's template named prefix0, prefix1 ..., each a cell whose tap
  // calls `onTap`; the template is destroyed.
  std::vector<DMY*> CloneCells(plat::Widget* container, const char* templateName, const std::string& prefix,
                               int count, void (Calendar::*onTap)(DMY*));
  void LayOutDays();
  // One cell of the day grid: its trophy and today marks, then its day of the shown month (or
  // nothing for a day of a month beside it).
  void LayOutDay(int i, const Date& t, bool newMonth);
  void ShowDayOfMonth(int i, const Date& t, DMY* c);
  // A month other than the one of the stored trophies (by month and year) has begun.
  bool NewMonthBegun() const;
  void OnDayTapped(DMY* cell);
  void OnMonthYearTapped(DMY* cell);
  // The selected date moved by one step of the grid on show.
  Date Step(int direction) const;
  Date Today() const { return Date{nowYear, nowMonth, nowDay}; }
  // Takes today's date from the clock (nowYear, nowMonth, nowDay); false when it is the same.
  bool TakeToday();
  // The arrows as they stand after browsing `back` months before this one.
  void ShowArrowsFor(int back);
  // Whether a month or year cell can be tapped, drawn in the ink of a playable or a locked day.
  void SetReachable(DMY* cell, bool reachable);
};

}  // namespace sudoku
