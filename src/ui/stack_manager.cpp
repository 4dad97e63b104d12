/*
 * Keeps the open windows' names in order and turns a back key press into one action on the last of
 * them. Update passes the last name to ProcessBackButton, whose table row makes its link calls and
 * usually closes the window. The rows never touch the stack themselves: Close goes through
 * ExtentionMethods::Deactivate, which unregisters the name. DelayDo and DeactivateGamePlay stand
 * apart from this path.
 */
#include "ui/stack_manager.h"

#include <algorithm>
#include <utility>

#include "platform/input.h"
#include "platform/links.h"
#include "platform/log.h"
#include "ui/extention_methods.h"

namespace sudoku {

void StackManager::Awake() { Instance = this; }

void StackManager::OnDestroy() {
  // A new screen may wake before the old one is destroyed; the test keeps the old one from
  // clearing the newer registration.
  if (Instance == this) Instance = nullptr;
}

void StackManager::Push(const std::string& screenName) {
  // A name already present keeps its place: pushing "pausePanel" onto [pausePanel, SettingMenu]
  // leaves SettingMenu last, so the back key still acts on it.
  if (!Contains(screenName)) screenStack.push_back(screenName);
}

bool StackManager::Contains(const std::string& screenName) const {
  return std::find(screenStack.begin(), screenStack.end(), screenName) != screenStack.end();
}

std::string StackManager::Peek() const { return screenStack.empty() ? std::string() : screenStack.back(); }

bool StackManager::AnyRegistered(std::initializer_list<const char*> names) const {
  return std::any_of(names.begin(), names.end(), [this](const char* name) { return Contains(name); });
}

void StackManager::Pop(const std::string& screenName) {
  auto it = std::find(screenStack.begin(), screenStack.end(), screenName);
  // One erase is enough because Push admits no duplicates.
  if (it != screenStack.end()) screenStack.erase(it);
}

void StackManager::Update() {
  if (!plat::Input::Get().BackKeyDown()) return;
  if (screenStack.empty()) {
    // Activate registers the window's name, so with an object named "exitPanel" the next press
    // finds that row and closes it again.
    ExtentionMethods::Activate(exitPanel);
    return;
  }
  plat::Log("android_  Escape 3");
  // Peek returns a copy, so the name stays valid while the row removes it from the stack.
  ProcessBackButton(Peek());
}

void StackManager::Close(plat::Widget* window) { ExtentionMethods::Deactivate(window); }

void StackManager::ProcessBackButton(const std::string& currentScreen) {
  plat::Log("android_  ProcessBackButton:" + currentScreen);
  using Row = void (*)(StackManager&);
  // The lambdas capture nothing and so convert to plain function pointers; the static table is
  // built once and serves every instance through the argument. Each key must equal the window's
  // object name, since that is what gets registered.
  static const std::pair<const char*, Row> kTable[] = {
      {"wrongPanel", [](StackManager& s) { plat::Call(s.links.FailClickNewGame); Close(s.wrongPanel); }},
      {"wrongPanel_novideo", [](StackManager& s) { plat::Call(s.links.FailClickNewGame); Close(s.wrongPanel_novideo); }},
      {"pausePanel", [](StackManager& s) { Close(s.pausePanel); plat::Call(s.links.ResumeGame); }},
      {"ThemeManager",
       [](StackManager& s) {
         // This call dereferences the window, hence the null test; Close needs none because
         // Deactivate ignores null.
         if (s.ThemeManager) s.ThemeManager->SetCanvasAlpha(0);
         plat::Call(s.links.ResumeGame);
         Close(s.ThemeManager);
       }},
      {"GameCompleted", [](StackManager& s) { Close(s.GameCompleted); }},
      {"SettingMenu", [](StackManager& s) { plat::Call(s.links.ResumeGame); Close(s.SettingMenu); }},
      {"NewGameCompleted",
       [](StackManager& s) {
         plat::Call(s.links.LoadNewGame, true);
         Close(s.NewGameCompleted);
       }},
      {"quitPanel", [](StackManager& s) { plat::Call(s.links.DailyJumpShow); Close(s.quitPanel); }},
      {"fiveStart", [](StackManager& s) { plat::Call(s.links.UpdateAllBlockUI); Close(s.fiveStart); }},
      {"statisticsPanel", [](StackManager& s) { Close(s.statisticsPanel); }},
      {"NewbieGuidePanel", [](StackManager& s) { Close(s.NewbieGuidePanel); }},
      {"waringPanel", [](StackManager& s) { Close(s.waringPanel); }},
      {"freeHint", [](StackManager& s) { Close(s.freeHint); }},
      {"DailyPrefab",
       [](StackManager& s) {
         plat::Call(s.links.CalendarOnClickBack);
         ExtentionMethods::Activate(s.DailyPrefab);  // the calendar stays open and registered
       }},
      // The explanation stands for a game lost at three mistakes: the failure window follows,
      // so the game cannot go on as if the third mistake had not happened.
      {"ErrorHintPanel", [](StackManager& s) { Close(s.ErrorHintPanel); plat::Call(s.links.ShowWrongDialog); }},
      {"FiveHintLevel",
       [](StackManager& s) {
         plat::Call(s.links.LoadNewGame, true);
         Close(s.FiveHintLevel);
       }},
      {"exitPanel", [](StackManager& s) { Close(s.exitPanel); }},
      {"ImportPanel", [](StackManager& s) { Close(s.ImportPanel); }},
      {"ImportRefused", [](StackManager& s) { Close(s.ImportRefused); }},
      {"YourPuzzles", [](StackManager& s) { Close(s.YourPuzzles); }},
      {"SharePanel", [](StackManager& s) { Close(s.SharePanel); }},
  };
  // A name without a row leaves the stack unchanged, so the back key does nothing while that name
  // stays last.
  for (auto& [name, row] : kTable)
    if (currentScreen == name) {
      row(*this);
      return;
    }
}

void StackManager::DeactivateGamePlay() {
  plat::Log("android_ 销毁GamePlay 1");
  if (!gamePlayScreen.held()) return;
  plat::Log("android_ 销毁GamePlay 2");
  // The reference can be held while get() yields null; then it is just cleared.
  if (plat::Widget* screen = gamePlayScreen.get()) screen->Destroy();
  gamePlayScreen = nullptr;
}

namespace {
// Both parameters are taken by value so that they live in the coroutine frame after DelayDo has
// returned; references would dangle at the first wait.
plat::Routine DelayRoutine(std::function<void()> action, StackManager::WaitInstruction delay) {
  // The final else stands for NextFrame, so an alternative added to WaitInstruction needs its own
  // branch or it waits a single frame.
  if (auto* s = std::get_if<plat::WaitSeconds>(&delay))
    co_await *s;
  else if (auto* r = std::get_if<plat::WaitRealSeconds>(&delay))
    co_await *r;
  else
    co_await plat::NextFrame{};
  if (action) action();
}
}  // namespace

void StackManager::DelayDo(std::function<void()> action, WaitInstruction delay) {
  plat::Scheduler::Get().StartRoutine(this, DelayRoutine(std::move(action), delay));
}

}  // namespace sudoku
