#pragma once

// MainMenu: the controller of the game screen. It keeps the bar up to date (difficulty or daily
// date, mistakes, elapsed time), runs the game clock, pauses and resumes play, offers the
// new-game menu and restart, and switches between the classic game, the daily calendar and the
// start screen. The board itself belongs to SudokuManager.
//
// The screen design creates the object and sets the widget fields below (null = absent and
// skipped); it also installs the calls into screens that live elsewhere (calendar, start panel,
// statistics) once they exist. The operations of the settings window are here too (SetupToggles,
// SettingBack, the entries to statistics, guide and themes); an absent window is skipped.

#include <functional>
#include <vector>

#include "platform/audio.h"
#include "platform/scheduler.h"
#include "platform/widget.h"

namespace sudoku {

class StatisticsData;

class MainMenu : public plat::Component {
 public:
  static inline MainMenu* intance = nullptr;

  // ---- set with the screen, in declaration order ----
  plat::Widget* pauseDialoag = nullptr;  // not used by any operation
  plat::Widget* quitDialoag = nullptr;   // not used by any operation
  plat::Widget* pausePanel = nullptr;    // the pause window ("pausePanel")
  plat::Widget* describe = nullptr;      // classic explanation of the leave-game confirmation
  plat::Widget* daily_des = nullptr;     // daily explanation of the leave-game confirmation
  plat::Widget* timeLable = nullptr;
  plat::Widget* modeLable = nullptr;
  plat::Widget* wrongLable = nullptr;
  plat::Widget* newGameBG = nullptr;     // backdrop of the new-game menu
  plat::Widget* newGameMenu = nullptr;   // the sliding panel
  plat::Widget* soundToggle = nullptr;
  plat::Widget* duplicateToggle = nullptr;
  plat::Widget* identicalNumToggle = nullptr;
  plat::Widget* autoToggle = nullptr;
  plat::Widget* mistakeLimit = nullptr;
  plat::Widget* statisPanel = nullptr;
  StatisticsData* tempStatis = nullptr;   // the statistics component of statisPanel
  plat::Widget* dailyIcon = nullptr;      // classic-only bar element
  plat::Widget* home_back = nullptr;      // classic-only bar element
  plat::Widget* dail_back = nullptr;      // daily-only bar element
  plat::Widget* shareButton = nullptr;    // copies the puzzle: a Classic or custom game only
  // Captions over the mode label (the bar's, the pause window's): "Difficulty" in a classic
  // game, "Daily" over the date of a daily one.
  std::vector<plat::Widget*> modeCaptions;
  plat::Widget* freeHint = nullptr;       // not used by any operation
  plat::Widget* NewbieGuide = nullptr;    // not used by any operation
  plat::Widget* ThemeManager = nullptr;   // the theme window
  plat::Widget* statis = nullptr;         // not used by any operation
  plat::Widget* wrong = nullptr;          // not used by any operation
  plat::Widget* pause = nullptr;          // not used by any operation
  plat::Widget* theMe = nullptr;          // canvas group, not used by any operation
  plat::Widget* failPanel = nullptr;      // not used by any operation
  plat::Widget* failnoVideo = nullptr;    // not used by any operation
  plat::Widget* settingGameObj = nullptr;  // the settings window

  // Calls into windows built by other screens; unset = that window does not exist yet.
  struct Links {
    std::function<void()> DailyJumpShow;  // slide the daily calendar in
    std::function<void()> DailyJumpHide;
    std::function<void()> InitGameShow;   // show the in-game start panel
  };
  Links links;

  // Local heights of the new-game menu, in the coordinates of its parent.
  static constexpr float kMenuOpenY = -640.0f;
  static constexpr float kMenuClosedY = -1400.0f;
  static constexpr float kMenuSlideSeconds = 0.2f;

  // ---- start-up ----
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- mode display ----
  void Temp();
  void ChangeMode();
  void UpdateModeUI();
  void UpdateWrongUI();
  void UpdateDailyWrong();
  void UpdateDailyUI();

  // ---- clock display ----
  void UpdateNewTimeUI(float time);
  void DailyTimeUI();
  void UpdateTimeUI();

  // ---- pause and resume ----
  void PauseGame();
  void QuitThis();
  void ResumeGame();
  void ResumeGameWithAd();

  // ---- new game and restart ----
  void OpenNewMenu();
  void CloseNewMenu();
  void OpenEasyGame();
  void OpenMediumGame();
  void OpenHardGame();
  void OpenExpertGame();
  void StartEasyGame(bool showAd);
  void StartMediumGame(bool showAd);
  void StartHardGame(bool showAd);
  void StartExpertGame(bool showAd);
  // A new game of difficulty `mode` (0 Easy .. 3 Expert): the chosen difficulty and the running
  // game's both become `mode`, so that the board reads that difficulty's puzzle files and
  // saved-game key, then loads its next level.
  static void StartGame(int mode, bool showAd);
  void JudgePhause(bool showAd);
  void RestartGame();
  void FailClickNewGame();
  // A custom game was won and left: the start panel, as after leaving a game.
  void LeaveCustom();

  // ---- leaving the game and switching modes ----
  void BackToClassic();
  void ClassicClick();
  void JumpToDaily();
  void OnClickOk();
  void OnClickBack();

  // ---- settings window (main_menu_settings.cpp) ----
  void SetupToggles();
  // The window's own back control: closes it and sets the navigation marker.
  void SettingBack();
  void OnClickStatis();
  void OnClickNewbieQuide();
  void openThemeManager();
  // Fades the theme window in over 0.5 s (also callable by name).
  void Canvasalpha();

  // ---- other ----
  void playSound(const plat::AudioClip* clip);
  // Whole hours since the heartbeat GameManager.LongTime.
  int ContTime() const;

 private:
  plat::Routine UpdateTime();
  // The pause itself: paused, the pause window up, the cells covered.
  void PauseBehindWindow();
  // Whether losing focus should open the pause window.
  bool NeedsPauseWindow() const;
  // Whether a window that opens by itself over the board (the free hints, the rating, the
  // completion), or one of a pasted or copied puzzle, is up: the board cannot be played then, so
  // its clock stands.
  static bool OfferShown();
  void OpenGame(int mode, const char* event);
  int focusListener_ = 0;
};

}  // namespace sudoku
