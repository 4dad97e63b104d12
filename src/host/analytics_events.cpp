/*
 * Turns an event name into the category, action and label that AdSdk::SendEvent takes, and defines
 * the table of names. SendByMode picks one name of a pair and hands it to Send, which gets the
 * three texts from FormOf and passes them straight on. Nothing is queued and AdSdk::Instance is
 * used unchecked, so the bridge must exist before the first event.
 */
#include "host/analytics_events.h"

#include <iterator>

#include "host/ad_sdk.h"
#include "state/game_manager.h"

namespace sudoku {

namespace ev {

// Nothing ties this table to the header at compile time: a name added there has to be added here
// by hand, while kAllCount follows by itself.
const char* const kAll[] = {
    GameOpen, HomeClickClassic, HomeClickDaily,
    GameTotalStart, GameClassicStart, GameEasyStart, GameMediumStart, GameHardStart, GameExpertStart, GameDailyStart,
    DiffClickEasy, DiffClickMedium, DiffClickHard, DiffClickExpert, DiffClickDaily, DiffClickRestart,
    ClassicClickNewGame, ClassicClickPause, PauseClickContinue, ClassicClickSetting, DailyClickSetting,
    ClassicClickHome3Errors, DailyClickHome3Errors, ClassicClickTheme, ClassicClickDaily, ClassicClickPencil,
    DailyClickPencil, ClassicClickEraser, DailyClickEraser, ClassicClickUndo, DailyClickUndo,
    ClassicClickHint, DailyClickHint, HintVideoChance, HintClickVideo, HintVideoReady, HintVideoClosedEarly,
    HintVideoWatched,
    FailVideoChance, FailVideoReady, FailVideoNotReady, GameFail, FailClickVideo, FailVideoClosedEarly,
    FailVideoWatched, FailClickNewGame, FailNoVideoClickNewGame, ThreeErrorsShown, ThreeErrorsHidden,
    ThreeErrorsClickOk, ThreeErrorsClickContinue,
    GameWin, DailyBronzeCup, DailySilverCup, DailyGoldCup, ClassicWinClickNewGame, WinClickNewGame,
    DailyClickPlay, DailyClickBack,
    SettingClickStatistics, SettingClickGuide, SettingCloseMistakesLimit, SettingOpenMistakesLimit,
    SettingClickIdenticalNumbers, SettingClickDuplicate, SettingClickAutoRemoveNotes, StatsClickReset,
    ResetClickCancel, ResetClickClear,
    ThemeClickBlue, ThemeClickPink, ThemeClickYellow, ThemeClickSmallblue, ThemeClickGreen, ThemeClickBigblue,
    ThemeClickOk,
    BackDialogCancel, BackDialogOk, QuitDialogCancel, QuitDialogOk, FiveLevelsShown, FiveLevelsHidden,
    FiveLevelsClickCancel, FiveLevelsClickOk, FreeHintsNoThanks,
};
const int kAllCount = static_cast<int>(std::size(kAll));

}  // namespace ev

namespace {
const std::string kBom = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
}

// Compares by content, not by address. For FailVideoReady the category is the name plus three
// invisible bytes, so category and action look alike in print but are unequal strings;
// DailySilverCup leaves the action empty and carries its name in the label instead.
EventTexts Analytics::FormOf(const std::string& name) {
  if (name == ev::FreeHintsNoThanks) return {name + kBom, name, ""};
  if (name == ev::FailVideoReady) return {name + kBom, name, name};
  if (name == ev::DailySilverCup) return {name, "", name};
  return {name, name, ""};
}

void Analytics::Send(const std::string& name) {
  EventTexts t = FormOf(name);
  AdSdk::Instance->SendEvent(t.category, t.action, t.label);
}

void Analytics::SendByMode(const std::string& classicName, const std::string& dailyName) {
  Send(GameManager::IsClassic ? classicName : dailyName);
}

}  // namespace sudoku
