/*
 * Turns the stored figures of five statistics lines into label texts and clears one line after a
 * confirmation. FiguresOf picks the keys for both reading and clearing, so the two work on the
 * same figures. A reset takes two steps that share temp_index: OnClickReset notes the line and
 * opens the dialog, then OnClickOK clears that line and refreshes the labels. The button handlers
 * do this work in the callback they hand to showFullAds.
 */
#include "screens/statistics_data.h"

#include <cmath>

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

namespace {
std::string Count(int n) { return std::to_string(n < 0 ? 0 : n); }
// A time the clock text can show: a damaged (negative or non-finite) one counts as none.
float Shown(float t) { return std::isfinite(t) && t > 0 ? t : 0; }
void SetText(plat::Widget* w, const std::string& t) {
  if (w) w->SetText(t);
}

// The keys of one line: a difficulty's, or the custom puzzles' own.
struct Figures {
  const IntProp* pass;
  const FloatProp* best;
  const FloatProp* total;
  const IntProp* lastWin;
  const IntProp* win;
};
Figures FiguresOf(int line) {
  if (line == StatisticsData::kCustomLine)
    return {&GameManager::CustomPass, &GameManager::CustomHighScoreTime, &GameManager::TotalCustomTime,
            &GameManager::CustomLastWin, &GameManager::CustomWin};
  // These lookups give null outside 0..3 and the callers dereference the result, so `line` must be
  // 0..4.
  return {GameManager::PassOf(line), GameManager::HighScoreTimeOf(line), GameManager::TotalTimeOf(line),
          GameManager::LastWinOf(line), GameManager::WinOf(line)};
}
}  // namespace

StatisticsData::Texts StatisticsData::TextsOf(int mode) {
  Figures f = FiguresOf(mode);
  int completed = *f.pass;
  float best = *f.best;
  float total = *f.total;
  Texts t;
  t.complete = Count(completed);
  // The marker stands for no win yet and shows as "00 : 00", not as a huge time.
  t.best = GameManager::GetTimeString(best == GameManager::kNoBestTime ? 0 : Shown(best));
  // A total of 600 s over 4 games gives 150 s, "02 : 30"; with no completed games the division is
  // skipped.
  t.average = GameManager::GetTimeString(total != 0 && completed > 0 ? Shown(total) / static_cast<float>(completed) : 0);
  t.longWin = Count(*f.lastWin);
  return t;
}

void StatisticsData::UpdateUI() {
  for (int i = 0; i < kLines; ++i) {
    Texts t = TextsOf(i);
    SetText(complete[i], t.complete);
    SetText(bestTime[i], t.best);
    SetText(averageTime[i], t.average);
    SetText(longWin[i], t.longWin);
  }
}

void StatisticsData::OnClickBack() {
  AdSdk::Instance->showFullAds([this] { ExtentionMethods::Deactivate(widget()); }, GameManager::statis_back);
}

void StatisticsData::OnClickReset(int index) {
  AdSdk::Instance->showFullAds(
      [this, index] {
        temp_index = index;
        ExtentionMethods::Activate(warning);
      },
      GameManager::statis_reset);
  Analytics::Send(ev::StatsClickReset);
}

void StatisticsData::OnClickOK() {
  AdSdk::Instance->showFullAds(
      [this] {
        int line = temp_index - 1;
        if (line >= 0 && line < kLines) {
          Figures f = FiguresOf(line);
          *f.best = GameManager::kNoBestTime;
          *f.pass = 0;
          *f.lastWin = 0;
          *f.total = 0;
          *f.win = 0;
        }
        UpdateUI();
        ExtentionMethods::Deactivate(warning);
      },
      GameManager::statis_Ok);
  Analytics::Send(ev::ResetClickClear);
}

void StatisticsData::OnClickCancel() {
  AdSdk::Instance->showFullAds([this] { ExtentionMethods::Deactivate(warning); }, GameManager::statis_cancle);
  Analytics::Send(ev::ResetClickCancel);
}

}  // namespace sudoku
