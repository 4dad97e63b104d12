#pragma once

// Every analytics event name the game sends, in one place. Senders use these names and
// Analytics::Send, never their own literals. Sending event X hands X as category and action and
// an empty label to AdSdk::SendEvent; Send applies the three events that deviate from that
// form by itself.

#include <string>

namespace sudoku {

namespace ev {

// ---- start of the application and start screen ----
inline constexpr char GameOpen[] = "GameOpen";
inline constexpr char HomeClickClassic[] = "首页_点击经典";
inline constexpr char HomeClickDaily[] = "首页_点击每日挑战";

// ---- starting games (counts) ----
inline constexpr char GameTotalStart[] = "游戏_总开局数";
inline constexpr char GameClassicStart[] = "游戏_普通模式开局数";
inline constexpr char GameEasyStart[] = "游戏_Easy开局数";
inline constexpr char GameMediumStart[] = "游戏_Medium开局数";
inline constexpr char GameHardStart[] = "游戏_Hard开局数";
inline constexpr char GameExpertStart[] = "游戏_Expert开局数";
inline constexpr char GameDailyStart[] = "游戏_每日挑战开局数";

// ---- difficulty choice ----
inline constexpr char DiffClickEasy[] = "难度界面_点击Easy";
inline constexpr char DiffClickMedium[] = "难度界面_点击Medium";
inline constexpr char DiffClickHard[] = "难度界面_点击Hard";
inline constexpr char DiffClickExpert[] = "难度界面_点击Expert";
inline constexpr char DiffClickDaily[] = "难度界面_点击Daily";
inline constexpr char DiffClickRestart[] = "难度界面_点击Restart";

// ---- game screen (classic / daily pairs) ----
inline constexpr char ClassicClickNewGame[] = "经典模式_点击新游戏";
inline constexpr char ClassicClickPause[] = "经典模式_点击暂停";
inline constexpr char PauseClickContinue[] = "暂停弹窗_点击continue";
inline constexpr char ClassicClickSetting[] = "经典模式_点击设置";
inline constexpr char DailyClickSetting[] = "每日挑战_点击设置";
inline constexpr char ClassicClickHome3Errors[] = "经典模式_点击主页3次错误";
inline constexpr char DailyClickHome3Errors[] = "每日挑战_点击主页3次错误";
inline constexpr char ClassicClickTheme[] = "经典模式_点击主题";
inline constexpr char ClassicClickDaily[] = "经典模式_点击每日挑战";
inline constexpr char ClassicClickPencil[] = "经典模式_点击标记";
inline constexpr char DailyClickPencil[] = "每日挑战_点击标记";
inline constexpr char ClassicClickEraser[] = "经典模式_点击擦除";
inline constexpr char DailyClickEraser[] = "每日挑战_点击擦除";
inline constexpr char ClassicClickUndo[] = "经典模式_点击回退";
inline constexpr char DailyClickUndo[] = "每日挑战_点击回退";

// ---- hints ----
inline constexpr char ClassicClickHint[] = "经典模式_点击提示";
inline constexpr char DailyClickHint[] = "每日挑战_点击提示";
inline constexpr char HintVideoChance[] = "提示按钮_激励视频机会数";
inline constexpr char HintClickVideo[] = "提示按钮_点击激励视频";
inline constexpr char HintVideoReady[] = "提示按钮_激励视频准备好";
inline constexpr char HintVideoClosedEarly[] = "提示按钮_激励视频中途关闭";
inline constexpr char HintVideoWatched[] = "提示按钮_激励视频观看结束";

// ---- mistakes and game over ----
inline constexpr char FailVideoChance[] = "游戏失败_激励视频机会数";
inline constexpr char FailVideoReady[] = "游戏失败_激励视频准备好";  // deviating form
inline constexpr char FailVideoNotReady[] = "游戏失败_激励视频没准备好";
inline constexpr char GameFail[] = "游戏_失败";
inline constexpr char FailClickVideo[] = "游戏失败_点击观看视频";
inline constexpr char FailVideoClosedEarly[] = "游戏失败_激励视频中途关闭";
inline constexpr char FailVideoWatched[] = "游戏失败_激励视频观看结束";
inline constexpr char FailClickNewGame[] = "游戏失败_点击新游戏";
inline constexpr char FailNoVideoClickNewGame[] = "游戏失败_视频没准备好点击新游戏";
inline constexpr char ThreeErrorsShown[] = "3次错误提示弹窗弹出";
inline constexpr char ThreeErrorsHidden[] = "3次错误提示弹窗关闭";
inline constexpr char ThreeErrorsClickOk[] = "点击3次错误提示弹窗ok";
inline constexpr char ThreeErrorsClickContinue[] = "点击3次错误提示弹窗继续";

// ---- winning ----
inline constexpr char GameWin[] = "游戏胜利";
inline constexpr char DailyBronzeCup[] = "每日挑战_铜杯弹窗";
inline constexpr char DailySilverCup[] = "每日挑战_银杯弹窗";  // deviating form
inline constexpr char DailyGoldCup[] = "每日挑战_金杯弹窗";
inline constexpr char ClassicWinClickNewGame[] = "经典胜利界面_点击新的游戏";
inline constexpr char WinClickNewGame[] = "胜利界面点击新游戏";

// ---- daily challenge ----
inline constexpr char DailyClickPlay[] = "每日挑战_点击play";
inline constexpr char DailyClickBack[] = "每日挑战_点击返回";

// ---- settings and statistics ----
inline constexpr char SettingClickStatistics[] = "设置界面_点击统计";
inline constexpr char SettingClickGuide[] = "设置界面_点击玩法介绍";
inline constexpr char SettingCloseMistakesLimit[] = "设置界面_点击关闭mistakesLimit";
inline constexpr char SettingOpenMistakesLimit[] = "设置界面_点击开启mistakesLimit";
inline constexpr char SettingClickIdenticalNumbers[] = "设置界面_点击IdenticalNumbers";
inline constexpr char SettingClickDuplicate[] = "设置界面_点击Duplicate";
inline constexpr char SettingClickAutoRemoveNotes[] = "设置界面_点击AutoRemoveNotes";
inline constexpr char StatsClickReset[] = "统计界面_点击ResetStatics";
inline constexpr char ResetClickCancel[] = "删除记录界面_点击取消";
inline constexpr char ResetClickClear[] = "删除记录界面_点击清空";

// ---- themes ----
inline constexpr char ThemeClickBlue[] = "主题界面_点击蓝色";
inline constexpr char ThemeClickPink[] = "主题界面_点击粉色";
inline constexpr char ThemeClickYellow[] = "主题界面_点击土黄色";
inline constexpr char ThemeClickSmallblue[] = "主题界面_点击稍深蓝色";
inline constexpr char ThemeClickGreen[] = "主题界面_点击绿色";
inline constexpr char ThemeClickBigblue[] = "主题界面_点击深蓝色";
inline constexpr char ThemeClickOk[] = "主题界面_点击Ok";

// ---- dialogs ----
inline constexpr char BackDialogCancel[] = "返回弹窗_点击cancel";
inline constexpr char BackDialogOk[] = "返回弹窗_点击ok";
inline constexpr char QuitDialogCancel[] = "退出游戏弹窗_点击cancel";
inline constexpr char QuitDialogOk[] = "退出游戏弹窗_点击Ok";
inline constexpr char FiveLevelsShown[] = "5关提升难度弹窗显示";
inline constexpr char FiveLevelsHidden[] = "5关提升难度弹窗隐藏";
inline constexpr char FiveLevelsClickCancel[] = "5关提升难度弹窗_点击取消";
inline constexpr char FiveLevelsClickOk[] = "5关提升难度返回弹窗_点击好";
inline constexpr char FreeHintsNoThanks[] = "回归游戏_点击NoThanks";  // deviating form

// Every name above, once.
extern const char* const kAll[];
extern const int kAllCount;

}  // namespace ev

// The three texts an event reaches the host with.
struct EventTexts {
  std::string category, action, label;
  friend bool operator==(const EventTexts&, const EventTexts&) = default;
};

class Analytics {
 public:
  // The texts of event `name`: category = action = name, label empty, except for the three
  // deviating events (ev::FreeHintsNoThanks, ev::FailVideoReady, ev::DailySilverCup).
  static EventTexts FormOf(const std::string& name);
  // Sends event `name` through AdSdk::Instance->SendEvent in its form.
  static void Send(const std::string& name);
  // Sends the classic or the daily name of a pair, by GameManager.IsClassic now.
  static void SendByMode(const std::string& classicName, const std::string& dailyName);
};

}  // namespace sudoku
