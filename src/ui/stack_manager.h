#pragma once

// The window registry of the game screen and the back key. ExtentionMethods::Activate and
// Deactivate keep the names of the open windows here, oldest first; every frame the back key
// acts on the most recently registered window through a fixed table, or opens the exit
// confirmation when nothing is registered.
//
// The screen design sets the twenty-one window references and fills `links` with the calls the
// table makes into the game screen (MainMenu), the board controller (SudokuManager), the daily
// panel (DailyJump) and the calendar. An unset link is skipped; the window is still closed.

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/scheduler.h"
#include "platform/widget.h"

namespace sudoku {

class StackManager : public plat::Component {
 public:
  // The registry of the current game screen (replaced by each new screen).
  static inline StackManager* Instance = nullptr;
  // The window held in `field` of the current registry; null without a game screen.
  static plat::Widget* WindowOf(plat::Widget* StackManager::*field) { return Instance ? Instance->*field : nullptr; }

  std::vector<std::string> screenStack;

  plat::Widget* wrongPanel = nullptr;
  plat::Widget* wrongPanel_novideo = nullptr;
  plat::Widget* pausePanel = nullptr;
  plat::Widget* ThemeManager = nullptr;
  plat::Widget* GameCompleted = nullptr;
  plat::Widget* SettingMenu = nullptr;
  plat::Widget* NewGameCompleted = nullptr;
  plat::Widget* quitPanel = nullptr;
  plat::Widget* fiveStart = nullptr;
  plat::Widget* statisticsPanel = nullptr;
  plat::Widget* NewbieGuidePanel = nullptr;
  plat::Widget* waringPanel = nullptr;
  plat::Widget* freeHint = nullptr;
  plat::Widget* DailyPrefab = nullptr;
  plat::Widget* ErrorHintPanel = nullptr;
  plat::Widget* FiveHintLevel = nullptr;
  plat::Widget* exitPanel = nullptr;
  // The player's own puzzles: the grade before play, a refusal, the kept puzzles, a copy.
  plat::Widget* ImportPanel = nullptr;
  plat::Widget* ImportRefused = nullptr;
  plat::Widget* YourPuzzles = nullptr;
  plat::Widget* SharePanel = nullptr;

  plat::WidgetRef gamePlayScreen;  // the board's screen object; null once destroyed
  plat::Widget* GamePlayScreen() const { return gamePlayScreen.get(); }
  void GamePlayScreen(plat::Widget* w) { gamePlayScreen = w; }

  // Calls of the back table into other components, filled by the screen design.
  struct Links {
    std::function<void()> FailClickNewGame;      // MainMenu::FailClickNewGame
    std::function<void()> ResumeGame;            // MainMenu::ResumeGame
    std::function<void(bool showAd)> LoadNewGame;  // SudokuManager::LoadNewGame
    std::function<void()> UpdateAllBlockUI;      // SudokuManager::UpdateAllBlockUI
    std::function<void()> DailyJumpShow;         // DailyJump::Show
    std::function<void()> CalendarOnClickBack;   // Calendar::OnClickBack
    std::function<void()> ShowWrongDialog;       // SudokuManager::showWrongDialog
  };
  Links links;

  // Appends the name unless it is already registered.
  void Push(const std::string& screenName);
  // Whether the name is registered (its window shown and not being hidden).
  bool Contains(const std::string& screenName) const;
  // The last registered name, or "" when nothing is registered.
  std::string Peek() const;
  // Removes the name wherever it stands; nothing when absent.
  void Pop(const std::string& screenName);
  // Whether any of the names is registered.
  bool AnyRegistered(std::initializer_list<const char*> names) const;
  // Carries out the back table for the given name; an unknown name does nothing.
  void ProcessBackButton(const std::string& currentScreen);
  // Destroys the board's screen object, if set, and clears the reference.
  void DeactivateGamePlay();

  // What DelayDo waits for before it calls its action.
  using WaitInstruction = std::variant<plat::WaitSeconds, plat::WaitRealSeconds, plat::NextFrame>;
  void DelayDo(std::function<void()> action, WaitInstruction delay);
  void showLeaderboard() {}

  void Awake() override;
  void Update() override;  // the back key
  void OnDestroy() override;

 private:
  // Closes the window held in a field (Deactivate).
  static void Close(plat::Widget* window);
};

}  // namespace sudoku
