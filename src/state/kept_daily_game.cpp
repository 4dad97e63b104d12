/*
 * Keeps one set of rows per daily game in the preferences store, plus a list of the days that have
 * one. Running time and mistakes live in GameTime and DailyWrong; TurnTo swaps them between days,
 * while Save copies them with the board. Save files those values under whatever day it is given,
 * so TurnTo must have made that day current first.
 */
#include "state/kept_daily_game.h"

#include <algorithm>

#include "model/board_json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {
plat::PrefsStore& Store() { return plat::PrefsStore::Get(); }
std::string BoardKey(const std::string& day) { return "KeptDailyGame" + day; }
std::string TimeKey(const std::string& day) { return "KeptDailyTime" + day; }
std::string WrongKey(const std::string& day) { return "KeptDailyWrong" + day; }
const StringProp kDays{{"KeptDailyDays"}, ""};

void WriteDays(const std::vector<std::string>& days) {
  std::string text;
  for (const std::string& d : days) text += (text.empty() ? "" : ",") + d;
  kDays = text;
}
}  // namespace

std::vector<std::string> KeptDailyGame::Days() {
  std::vector<std::string> days;
  std::string text = kDays;
  size_t start = 0;
  // With "2026_7_18,2026_7_19" the comma is at 9, so the second stamp starts at 10 and the loop
  // ends once start passes the size, 19. Empty pieces between commas are skipped.
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) days.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return days;
}

bool KeptDailyGame::Has(const std::string& day) { return !day.empty() && Store().HasKey(BoardKey(day)); }

void KeptDailyGame::TurnTo(const std::string& day) {
  std::string previous = PlayDay;
  if (previous == day) return;  // the running time and mistakes are already this day's
  // Parking comes before loading because both use the same two running values. A day whose game
  // was cleared fails Has, so no time or mistakes are written back for it.
  if (Has(previous)) {
    Store().SetFloat(TimeKey(previous), GameManager::GameTime);
    Store().SetInt(WrongKey(previous), GameManager::DailyWrong);
  }
  // For a day without a kept game the running values stay as they are; only PlayDay changes.
  if (Has(day)) {
    GameManager::GameTime = Store().GetFloat(TimeKey(day), 0);
    GameManager::DailyWrong = Store().GetInt(WrongKey(day), 0);
  }
  PlayDay = day;
}

bool KeptDailyGame::Load(const std::string& day, DataGame& board) {
  if (!Has(day)) return false;
  std::string why;
  if (ParseBoardJson(Store().GetString(BoardKey(day), ""), board, &why)) return true;
  plat::LogError("the kept daily game of " + day + " is not a board: " + why);
  return false;
}

void KeptDailyGame::Save(const std::string& day, const DataGame& board) {
  if (day.empty()) return;
  Store().SetString(BoardKey(day), WriteBoardJson(board));
  Store().SetFloat(TimeKey(day), GameManager::GameTime);
  Store().SetInt(WrongKey(day), GameManager::DailyWrong);
  auto days = Days();
  // Save runs repeatedly for the same day, so its stamp is added only once.
  if (std::find(days.begin(), days.end(), day) == days.end()) {
    days.push_back(day);
    WriteDays(days);
  }
}

void KeptDailyGame::Clear(const std::string& day) {
  if (day.empty()) return;
  Store().DeleteKey(BoardKey(day));
  Store().DeleteKey(TimeKey(day));
  Store().DeleteKey(WrongKey(day));
  auto days = Days();
  auto it = std::find(days.begin(), days.end(), day);
  if (it != days.end()) {
    days.erase(it);
    WriteDays(days);
  }
}

void KeptDailyGame::LimitMistakes(int (*rule)(int)) {
  for (const std::string& day : Days()) {
    int wrong = Store().GetInt(WrongKey(day), 0);
    // Writing only on a change leaves a count already within the rule, or a missing one read as 0
    // that the rule keeps at 0, without a new row.
    if (rule(wrong) != wrong) Store().SetInt(WrongKey(day), rule(wrong));
  }
}

void KeptDailyGame::ClearAll() {
  // Days returns its own vector, so Clear can rewrite the stored list during the loop. The last
  // Clear leaves an empty list, whose row is then deleted.
  for (const std::string& day : Days()) Clear(day);
  Store().DeleteKey(kDays.key.Build());
}

}  // namespace sudoku
