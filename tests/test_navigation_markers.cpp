// The navigation markers are stored as the integers that saved data and scripts know; each name
// stands for one of them.

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "state/game_manager.h"

namespace {

using sudoku::CalendarEntry;
using sudoku::GameManager;
using sudoku::ScreenState;

TEST(NavigationMarkers, EachNameIsStoredAsItsInteger) {
  // A store in memory starts empty and keeps the test away from saved data on disk.
  plat::PrefsStore::Get().OpenInMemory();
  // The integers are not consecutive, as 8 is followed by 10 and then 20, so each pair is spelled
  // out rather than counted up.
  const std::pair<ScreenState, const char*> states[] = {
      {ScreenState::StartScreen, "0"},       {ScreenState::CalendarFromStart, "1"},
      {ScreenState::DailyGame, "2"},         {ScreenState::ClassicGame, "3"},
      {ScreenState::CalendarFromGame, "4"},  {ScreenState::ClassicSettingsOutsideGame, "5"},
      {ScreenState::DailySettings, "6"},     {ScreenState::DailyStatistics, "7"},
      {ScreenState::ClassicStatistics, "8"}, {ScreenState::ClassicSettingsInGame, "10"},
      {ScreenState::ThemePanel, "20"},
  };
  for (auto [state, stored] : states) {
    GameManager::TempScence = state;
    // Comparing the stored text catches a changed integer, which a round trip through the same
    // conversion would hide. The line after it checks the way back.
    EXPECT_EQ(plat::PrefsStore::Get().DebugValue("TempScence"), stored);
    EXPECT_EQ(GameManager::TempScence.Get(), state) << stored;
  }
  const std::pair<CalendarEntry, const char*> entries[] = {
      {CalendarEntry::Unset, "0"}, {CalendarEntry::FromStartScreen, "1"}, {CalendarEntry::FromGameScreen, "2"}};
  for (auto [entry, stored] : entries) {
    GameManager::DailyNumber = entry;
    EXPECT_EQ(plat::PrefsStore::Get().DebugValue("DailyNumber"), stored);
  }
  // The loops left ThemePanel and FromGameScreen behind, so the values read now cannot be
  // leftovers.
  plat::PrefsStore::Get().OpenInMemory();  // a fresh store reads the defaults
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::StartScreen);
  EXPECT_EQ(GameManager::DailyNumber.Get(), CalendarEntry::Unset);
}

}  // namespace
