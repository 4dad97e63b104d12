#pragma once

// GameManager: the class-wide facade over the preferences store. One property per key (or per
// family of keys whose name carries a suffix), the sound gate, the clock text and the fixed
// advertisement placement labels handed to the host bridge.

#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/widget.h"
#include "state/navigation_markers.h"
#include "state/pref_props.h"

namespace sudoku {

enum class GameModeType : int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };
// "Easy", "Medium", "Hard", "Expert"; any other value as its decimal digits.
std::string GameModeName(int32_t mode);

// Day stamp of a date: year, "_", month, "_", day without leading zeros ("2024_5_7").
std::string DayStamp(int year, int month, int day);
// Day stamp of the local date now.
std::string DayStamp();

struct GameManager {
  // ---- mode and navigation ----
  static inline const BoolProp IsClassic{{"IsClassic"}};
  static inline const IntProp GameMode{{"GameMode"}, 0};
  static inline const MarkerProp<ScreenState> TempScence{{{"TempScence"}, 0}};
  static inline const IntProp TypeScence{{"TypeScence"}, 0};
  static inline const MarkerProp<CalendarEntry> DailyNumber{{{"DailyNumber"}, 0}};
  static inline const BoolProp IsGamePause{{"isGamePause"}};
  static inline const BoolProp IsFirstOpen{{"IsFirstOpen"}};
  static inline const BoolProp IsFirstPlay{{"IsFirstPlay"}};
  static inline const IntProp FirstMonth{{"FirstMonth"}, 0};
  static inline const IntProp FirstErrorHint{{"FirstErrorHint"}, 0};
  // 1 once the explanation of the three-mistakes rule was shown (it is shown once ever).
  static inline const IntProp ErrorHintShown{{"ErrorHintShown"}, 0};

  // ---- settings ----
  static inline const BoolProp IsSound{{"isSound"}};
  static inline const BoolProp HighlightDuplicate{{"HighlightDuplicate"}};
  static inline const BoolProp HighlightIdenticalNumbers{{"HighlightIdenticalNumbers"}};
  static inline const BoolProp AutoRemoveNotes{{"AutoRemoveNotes"}};
  static inline const BoolProp MistakesLimit{{"MistakesLimit"}};

  // ---- classic progress ----
  static inline const IntProp LastEasyLoaded{{"LastLoadedEasy"}, -1};
  static inline const IntProp LastMediumLoaded{{"LastLoadedMedium"}, -1};
  static inline const IntProp LastHardLoaded{{"LastLoadedHard"}, -1};
  static inline const IntProp LastExpertLoaded{{"LastLoadedExpert"}, -1};
  static inline const BoardProp SavedEasyGame{{"savedEasyGame"}};
  static inline const BoardProp SavedMediumGame{{"savedMediumGame"}};
  static inline const BoardProp SavedHardGame{{"savedHardGame"}};
  static inline const BoardProp SavedExpertGame{{"savedExpertGame"}};
  static inline const FloatProp EasyTime{{"EasyTime"}, 0};
  static inline const FloatProp MediumTime{{"MediumTime"}, 0};
  static inline const FloatProp HardTiem{{"HardTiem"}, 0};
  static inline const FloatProp ExpertTime{{"ExpertTime"}, 0};
  static inline const IntProp EasyWrongNumber{{"EasyWrongNumber"}, 0};
  static inline const IntProp MediumWrongNumber{{"MediumWrongNumber"}, 0};
  static inline const IntProp HardWrongNumber{{"HardWrongNumber"}, 0};
  static inline const IntProp ExpertWrongNumber{{"ExpertWrongNumber"}, 0};
  static inline const IntProp LastLoaded{{"LastLoaded_", KeyForm::PerMode}, -1};
  static inline const BoardProp SavedGame{{"savedGame"}};
  static inline const IntProp WrongNumber{{"WrongNumber"}, 0};

  // ---- daily game in progress ----
  static inline const FloatProp GameTime{{"GameTime"}, 0};
  static inline const IntProp DailyWrong{{"DailyWrong"}, 0};

  // ---- statistics ----
  static inline const IntProp EasyPass{{"EasyPass"}, 0};
  static inline const IntProp MediumPass{{"MediumPass"}, 0};
  static inline const IntProp HardPass{{"HardPass"}, 0};
  static inline const IntProp ExpertPass{{"ExpertPass"}, 0};
  static inline const FloatProp TotalEasyTime{{"TotalEasyTime"}, 0};
  static inline const FloatProp TotalMediumTime{{"TotalMediumTime"}, 0};
  static inline const FloatProp TotalHardTime{{"TotalHardTime"}, 0};
  static inline const FloatProp TotalExpertTime{{"TotalExpertTime"}, 0};
  static constexpr float kNoBestTime = 3.4028235e38f;  // the largest finite float
  static inline const FloatProp EasyHighScoreTime{{"EasyHighScore"}, kNoBestTime};
  static inline const FloatProp MediumHighScoreTime{{"MediumHighScore"}, kNoBestTime};
  static inline const FloatProp HardHighScoreTime{{"HardHighScore"}, kNoBestTime};
  static inline const FloatProp ExpertHighScoreTime{{"ExpertHighScore"}, kNoBestTime};
  static inline const IntProp EasyWin{{"EasyWin"}, 0};
  static inline const IntProp MediumWin{{"MediumWin"}, 0};
  static inline const IntProp HardWin{{"HardWin"}, 0};
  static inline const IntProp ExpertWin{{"ExpertWin"}, 0};
  static inline const IntProp EasyLastWin{{"EasyLastWin"}, 0};
  static inline const IntProp MediumLastWin{{"MediumLastWin"}, 0};
  static inline const IntProp HardLastWin{{"HardLastWin"}, 0};
  static inline const IntProp ExpertLastWin{{"ExpertLastWin"}, 0};
  static inline const FloatProp HighScoreTime{{"HighScore", KeyForm::PerMode}, kNoBestTime};

  // ---- daily challenge ----
  static inline const IntProp Index{{"Index"}, 0};
  static inline const IntProp Seed{{"Seed"}, 0};
  static inline const IntProp SeedNumber{{"SeedNumber"}, 0};
  static inline const IntProp AllAward{{"AllAward", KeyForm::PerIndex}, -1};
  static inline const IntProp DailyWin{{"DailyWin"}, 0};
  static inline const IntProp IsNowMonth{{"IsNowMonth"}, 0};
  // Year of IsNowMonth (0: kept before the year was, taken as the current year).
  static inline const IntProp IsNowYear{{"IsNowYear"}, 0};
  static inline const BoolProp IsDailyWin{{"IsDailyWin"}};
  static inline const IntProp SelectDay{{"SelectDay"}, 0};
  static inline const StringProp SelectMonth{{"SelectMonth"}, ""};
  static inline const StringProp MonthDay{{"MonthDay"}, ""};

  // ---- hints ----
  static int32_t InitialHints();  // GetConfigData.initialHit, read at each access
  static inline const IntProp Hints{{"Hints"}, 1, &GameManager::InitialHints};

  // ---- custom puzzles: the player's own, played beside Classic and Daily under keys of their own ----
  // 1 while the game screen plays the custom puzzle rather than a Classic difficulty (read only
  // in a Classic-style game: a daily game is never a custom one).
  static inline const IntProp CustomMode{{"CustomMode"}, 0};
  static inline const BoardProp SavedCustomGame{{"savedCustomGame"}};
  static inline const FloatProp CustomTime{{"CustomTime"}, 0};
  static inline const IntProp CustomWrongNumber{{"CustomWrongNumber"}, 0};
  static inline const IntProp CustomPass{{"CustomPass"}, 0};
  static inline const FloatProp TotalCustomTime{{"TotalCustomTime"}, 0};
  static inline const FloatProp CustomHighScoreTime{{"CustomHighScore"}, kNoBestTime};
  static inline const IntProp CustomWin{{"CustomWin"}, 0};
  static inline const IntProp CustomLastWin{{"CustomLastWin"}, 0};
  // The last puzzles imported, newest first, as JSON (state/custom_puzzles.h).
  static inline const StringProp CustomPuzzles{{"CustomPuzzles"}, "[]"};
  // The game screen plays the custom puzzle now.
  static bool InCustom() { return IsClassic && CustomMode == 1; }

  // ---- counters kept for reporting ----
  static inline const IntProp TotalOpenGame{{"TotalOpenGame"}, 0};
  static inline const IntProp DayOpenGame{{"DayOpenGame", KeyForm::PerDay}, 0};
  static inline const StringProp InstallGame{{"InstallGame"}, ""};
  static inline const IntProp DayStartGame{{"DayStartGame", KeyForm::PerDay}, 0};
  static inline const IntProp DayWinGame{{"DayWinGame", KeyForm::PerDay}, 0};
  static inline const IntProp DayFailGame{{"DayFailGame", KeyForm::PerDay}, 0};
  static inline const FloatProp DayTimeGame{{"DayTimeGame", KeyForm::PerDay}, 0};
  static inline const StringProp CurrentGameWin{{"CurrentGameWin", KeyForm::PerLevel}, ""};
  static inline const StringProp CurrentGameFail{{"CurrentGameFail", KeyForm::PerLevel}, ""};
  static inline const IntProp firstHint{{"firstHint", KeyForm::PerDay}, 0};
  static inline const IntProp DayCurrentLevel{{"DayCurrentLevel", KeyForm::PerDay}, 0};
  static inline const IntProp TodayBackGame{{"TodayBackGame", KeyForm::PerDay}, 0};
  static inline const StringProp LongTime{{"LongTime"}, "0"};

  // ---- keys written directly by other classes (kept here so the key space is in one place) ----
  static inline const IntProp GameInitMode{{"GameInitMode"}, 0};  // GameMaster.PhaseNum
  static inline const IntProp SelectedTheme{{"SelectedTheme"}, 0};
  static inline const IntProp Install{{"install"}, 0};
  static inline const IntProp ShowFiveStart{{"ShowFiveStart", KeyForm::DayFirst}, 0};
  static inline const IntProp IsSubmit{{"isSubmit"}, 0};

  // ---- per-difficulty selectors (0 Easy .. 3 Expert; null outside 0-3) ----
  static const IntProp* LastLoadedOf(int mode);
  static const BoardProp* SavedGameOf(int mode);
  static const FloatProp* TimeOf(int mode);
  static const IntProp* WrongNumberOf(int mode);
  static const IntProp* PassOf(int mode);
  static const FloatProp* TotalTimeOf(int mode);
  static const FloatProp* HighScoreTimeOf(int mode);
  static const IntProp* WinOf(int mode);
  static const IntProp* LastWinOf(int mode);

  // ---- the game being played: a custom game's own keys, else those of difficulty `mode` ----
  static const BoardProp* PlaySavedGameOf(int mode);
  static const FloatProp* PlayTimeOf(int mode);
  static const IntProp* PlayWrongNumberOf(int mode);
  static const IntProp* PlayPassOf(int mode);
  static const FloatProp* PlayTotalTimeOf(int mode);
  static const FloatProp* PlayHighScoreTimeOf(int mode);
  static const IntProp* PlayWinOf(int mode);
  static const IntProp* PlayLastWinOf(int mode);

  // ---- services ----
  // Plays a clip once on the game's audio output when sound is on; a missing clip logs
  // "sound File not set".
  static void PlaySound(const plat::AudioClip* clip);
  static inline plat::AudioPlayer* audioSource = nullptr;
  // Clock text: minutes and seconds, hours in front from one hour on, joined by " : ".
  static std::string GetTimeString(double t);
  // Mistakes text: the count followed by "/3" while the mistakes limit is on, the bare count
  // while it is off.
  static std::string MistakesText(int count);

  // Calls into the parts above the store, filled by the screen design.
  struct Links {
    std::function<int()> CurrentLevel;  // SudokuManager.currentLevel, for the per-level keys (0 unset)
    std::function<int()> InitialHit;    // GetConfigData.initialHit (1 unset)
  };
  static inline Links links;

  // ---- advertisement placement labels ----
  static inline const std::string DailyBack = "每日挑战点击返回";
  static inline const std::string DailyStartGame = "每日挑战点击开局";
  static inline const std::string daily_fail = "返回弹窗_点击ok";
  static inline const std::string home_back = "首页点击返回";
  static inline const std::string home_todaily = "难度界面点击每日挑战";
  static inline const std::string home_pause = "经典模式点击暂停";
  static inline const std::string home_theme = "点击主题";
  static inline const std::string to_statis = "设置界面点击统计";
  static inline const std::string to_newHint = "设置界面点击新引导";
  static inline const std::string quit_cancel = "返回弹窗_点击取消";
  static inline const std::string quit_ok = "返回弹窗_点击确定";
  static inline const std::string statis_back = "统计界面点击返回";
  static inline const std::string statis_Ok = "统计界面点击确定";
  static inline const std::string statis_cancle = "统计界面点击取消";
  static inline const std::string statis_reset = "统计界面点击重置";
  static inline const std::string newGame = "游戏开局";
  static inline const std::string show_fail = "游戏失败";
  static inline const std::string diff_enter = "难度界面点击确认";
  static inline const std::string diff_back = "难度界面点击返回";
  static inline const std::string three_error_ok = "三次错误弹窗点击确定";
  static inline const std::string three_error_contina = "三次错误弹窗点击继续";
  static inline const std::string five_hint_level_cancle = "五关提升难度点击取消";
  static inline const std::string five_hint_level_ok = "五关提升难度点击确定";
  static inline const std::string home_setting = "点击设置";
  static inline const std::string home_Daily = "点击每日挑战";
  static inline const std::string theme_ok = "主题界面点击确定";
  static inline const std::string banner = "banner";
};

// The object of the game screen that carries GameManager: captures the audio output on start.
class GameManagerHost : public plat::Component {
 public:
  // The clock's seconds and the heartbeat alone may wait up to 5 s before they are written.
  void Awake() override;
  void Start() override { GameManager::audioSource = &plat::Audio(); }
  void OnDestroy() override {
    if (GameManager::audioSource == &plat::Audio()) GameManager::audioSource = nullptr;
  }
};

}  // namespace sudoku
