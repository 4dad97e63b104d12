#include "screens/main_menu.h"

#include <algorithm>
#include <cmath>

#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/app_shell.h"
#include "platform/clock.h"
#include "platform/links.h"
#include "platform/localization.h"
#include "platform/parse_number.h"
#include "platform/tweener.h"
#include "screens/custom_import.h"
#include "screens/pause_panel.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"
#include "ui/timer.h"

namespace sudoku {

namespace {

bool IsDifficulty(int mode) { return mode >= 0 && mode <= 3; }

const char* const kModeTerms[] = {"classic_easy", "classic_medium", "classic_hard", "classic_expert"};

void SetText(plat::Widget* w, const std::string& text) {
  if (w) w->SetText(text);
}
void SetActive(plat::Widget* w, bool on) {
  if (w) w->SetActive(on);
}
StackManager* Stack() { return StackManager::Instance; }
void RepaintBoard() {
  if (SudokuManager::intance) SudokuManager::intance->UpdateAllBlockUI();
}
// Shown again while its close is still playing, the pause window never went off and so is not
// enabled anew: it fills its labels all the same.
void ShowPauseWindow(plat::Widget* window) {
  bool stillOn = window && window->activeSelf();
  ExtentionMethods::Activate(window);
  if (auto* panel = stillOn ? window->GetComponent<PausePanel>() : nullptr) panel->Fill();
}

}  // namespace

// ---------------- start-up ----------------

void MainMenu::Awake() {
  intance = this;
  RegisterInvokable("Canvasalpha", [this] { Canvasalpha(); });
}

void MainMenu::OnDestroy() {
  if (focusListener_) plat::AppShell::Get().RemovePauseListener(focusListener_);
  if (intance == this) intance = nullptr;
}

void MainMenu::Start() {
  // The very first start shows the guide (a build without a guide window shows nothing).
  if (GameManager::IsFirstOpen) {
    GameManager::IsFirstOpen = false;
    if (Stack()) ExtentionMethods::Activate(Stack()->NewbieGuidePanel);
  }
  (void)AdSdk::Instance->isVideoReady();
  GameManager::TempScence = ScreenState::ClassicGame;
  GameManager::IsClassic = true;
  GameManager::DailyNumber = CalendarEntry::FromGameScreen;
  Temp();
  if (SudokuManager::intance) SudokuManager::intance->TempStart();

  // Losing focus or going to the background pauses behind the pause window, as the pause
  // button does but without its event: the player pressed nothing. One listener per screen,
  // however often it starts: OnDestroy removes only this one.
  if (!focusListener_)
    focusListener_ = plat::AppShell::Get().AddPauseListener([this](bool paused) {
      if (paused && NeedsPauseWindow()) PauseBehindWindow();
    });
}

// ---------------- mode display ----------------

void MainMenu::Temp() {
  plat::Scheduler::Get().StopRoutine(this, "UpdateTime");
  if (GameManager::IsClassic) {
    ChangeMode();
    UpdateWrongUI();
    UpdateModeUI();
    SetActive(dailyIcon, true);
    SetActive(home_back, true);
    SetActive(dail_back, false);
    SetActive(shareButton, true);
  } else {
    SetActive(home_back, false);
    SetActive(dail_back, true);
    SetActive(dailyIcon, false);
    SetActive(shareButton, false);
    UpdateDailyWrong();
    UpdateDailyUI();
  }
  const char* caption = GameManager::InCustom() ? "bar_custom" : GameManager::IsClassic ? "bar_difficulty" : "bar_daily";
  for (plat::Widget* w : modeCaptions)
    if (w) w->SetText(plat::Tr(caption));
  // The stored time is shown at once, also when the clock does not count (the game was left
  // paused), so the label is never blank until the next tick.
  if (GameManager::IsClassic)
    UpdateTimeUI();
  else
    DailyTimeUI();
  plat::Scheduler::Get().StartRoutine(this, UpdateTime(), "UpdateTime");
  Timer::Schedule(this, 1.0f, [this] { SetupToggles(); });
}

void MainMenu::ChangeMode() {
  int phase = GameMaster::PhaseNum();
  if (IsDifficulty(phase)) GameManager::GameMode = phase;
}

void MainMenu::UpdateModeUI() {
  if (GameManager::InCustom()) {
    SetText(modeLable, CustomGradeText());
    return;
  }
  int phase = GameMaster::PhaseNum();
  SetText(modeLable, IsDifficulty(phase) ? plat::Tr(kModeTerms[phase]) : GameModeName(GameManager::GameMode));
}

void MainMenu::UpdateWrongUI() {
  if (const IntProp* wrongs = GameManager::PlayWrongNumberOf(GameMaster::PhaseNum()))
    SetText(wrongLable, GameManager::MistakesText(wrongs->Get()));
}

void MainMenu::UpdateDailyWrong() { SetText(wrongLable, GameManager::MistakesText(GameManager::DailyWrong)); }

void MainMenu::UpdateDailyUI() {
  SetText(modeLable, GameManager::SelectMonth.Get() + " " + std::to_string(GameManager::SelectDay.Get()));
}

// ---------------- clock display ----------------

void MainMenu::UpdateNewTimeUI(float time) { SetText(timeLable, GameManager::GetTimeString(time)); }

void MainMenu::DailyTimeUI() { UpdateNewTimeUI(GameManager::GameTime); }

void MainMenu::UpdateTimeUI() {
  if (const FloatProp* time = GameManager::PlayTimeOf(GameManager::GameMode)) UpdateNewTimeUI(*time);
}

plat::Routine MainMenu::UpdateTime() {
  auto& sched = plat::Scheduler::Get();
  // Steps keep a one-second cadence from the start of the routine (a wait resumes on the first
  // frame after it is due; waiting a whole second from there would let the clock fall behind).
  // While the clock stands (paused, finished, behind an offer) its waits are lazy: they do not
  // wake an idle window, which may then sleep until the player comes back. A step that comes
  // that late after standing counts no second (any play since began with this frame) and
  // starts the cadence anew; steps while frames run come on time, as before.
  constexpr double kSleptThrough = 0.25;
  double next = sched.RealTime();
  bool stood = false;
  for (;;) {
    // A finished board stops the clock at once: the celebration and the advertisement break
    // before the win dialog are not playing time.
    bool finished = SudokuManager::intance && SudokuManager::intance->winBooked();
    bool running = !GameManager::IsGamePause && !finished && !OfferShown();
    bool slept = stood && sched.RealTime() - next > kSleptThrough;
    stood = !running;
    if (running && !slept) {
      if (GameManager::IsClassic) {
        if (const FloatProp* time = GameManager::PlayTimeOf(GameManager::GameMode)) {
          *time += 1.0f;
          UpdateNewTimeUI(*time);
        }
      } else {
        GameManager::GameTime += 1.0f;
        UpdateNewTimeUI(GameManager::GameTime);
      }
    }
    next += 1.0;
    double now = sched.RealTime();
    if (next <= now) next = now + 1.0;  // after a stall, no burst of seconds
    co_await plat::WaitRealSeconds{static_cast<float>(next - now), stood};
  }
}

// ---------------- pause and resume ----------------

void MainMenu::PauseGame() {
  AdSdk::Instance->showFullAds([this] { PauseBehindWindow(); }, GameManager::home_pause);
  Analytics::Send(ev::ClassicClickPause);
}

void MainMenu::PauseBehindWindow() {
  GameManager::IsGamePause = true;
  if (Stack()) ShowPauseWindow(Stack()->pausePanel);
  RepaintBoard();
}

void MainMenu::QuitThis() { GameManager::IsGamePause = true; }

bool MainMenu::OfferShown() {
  return Stack() && Stack()->AnyRegistered(
                       {"freeHint", "fiveStart", "GameCompleted", "ImportPanel", "ImportRefused", "SharePanel"});
}

// A running game needs the pause window, and so does one that stands only for a moment with no
// window open (a new board flashing in, a restart waiting for its advertisement), which would
// run on by itself. A game that stands behind a window (pause, game over, win, leave-game
// question) stays as it is, and so does a complete board.
bool MainMenu::NeedsPauseWindow() const {
  // From the moment the board is complete the win window leads on; a pause over it would
  // outlive the board it covers.
  if (SudokuManager::intance && SudokuManager::intance->winBooked()) return false;
  StackManager* stack = Stack();
  if (!stack) return !GameManager::IsGamePause;
  if (stack->Contains("pausePanel")) return false;
  return !GameManager::IsGamePause || stack->screenStack.empty();
}

void MainMenu::ResumeGame() {
  GameManager::IsGamePause = false;
  // Only a shown window is hidden: hiding a closed one would leave a pending close behind that
  // could take down the next pause window.
  if (pausePanel && pausePanel->activeSelf()) ExtentionMethods::Deactivate(pausePanel);
  RepaintBoard();
}

void MainMenu::ResumeGameWithAd() {
  AdSdk::Instance->showFullAdsGameover([this](bool) { ResumeGame(); }, "暂停恢复");
}

// ---------------- new game and restart ----------------

void MainMenu::OpenNewMenu() {
  Analytics::Send(ev::ClassicClickNewGame);
  SetActive(newGameBG, true);
  if (newGameMenu) plat::Tweener::Get().MoveLocalY(newGameMenu, kMenuOpenY, kMenuSlideSeconds);
}

void MainMenu::CloseNewMenu() {
  if (!newGameBG || !newGameBG->activeSelf()) return;
  newGameBG->SetActive(false);
  if (newGameMenu) plat::Tweener::Get().MoveLocalY(newGameMenu, kMenuClosedY, kMenuSlideSeconds);
}

void MainMenu::OpenGame(int mode, const char* event) {
  GameMaster::SetPhaseNum(mode);
  ChangeMode();
  UpdateWrongUI();
  UpdateModeUI();
  Analytics::Send(event);
}

void MainMenu::OpenEasyGame() { OpenGame(0, ev::DiffClickEasy); }
void MainMenu::OpenMediumGame() { OpenGame(1, ev::DiffClickMedium); }
void MainMenu::OpenHardGame() { OpenGame(2, ev::DiffClickHard); }
void MainMenu::OpenExpertGame() { OpenGame(3, ev::DiffClickExpert); }

void MainMenu::StartGame(int mode, bool showAd) {
  GameManager::CustomMode = 0;  // a Classic game of a difficulty: a custom game is left
  GameManager::GameMode = mode;
  GameMaster::SetPhaseNum(mode);
  if (SudokuManager::intance) SudokuManager::intance->LoadNewGame(showAd);
}

void MainMenu::StartEasyGame(bool showAd) { StartGame(0, showAd); }
void MainMenu::StartMediumGame(bool showAd) { StartGame(1, showAd); }
void MainMenu::StartHardGame(bool showAd) { StartGame(2, showAd); }
void MainMenu::StartExpertGame(bool showAd) { StartGame(3, showAd); }

void MainMenu::JudgePhause(bool showAd) {
  int phase = GameMaster::PhaseNum();
  if (!IsDifficulty(phase)) return;
  ResumeGame();
  StartGame(phase, showAd);
}

void MainMenu::RestartGame() {
  if (SudokuManager::intance) SudokuManager::intance->NewRestartGame();
  Analytics::Send(ev::DiffClickRestart);
  Analytics::Send(ev::GameTotalStart);
}

void MainMenu::FailClickNewGame() {
  if (!GameManager::IsClassic) {
    OnClickOk();
    return;
  }
  int phase = GameMaster::PhaseNum();
  if (GameManager::InCustom()) {
    // A lost custom game starts its puzzle over: there is no other one to give.
    GameManager::CustomWin = 0;
    ResumeGame();
    if (SudokuManager::intance) SudokuManager::intance->RestartCustomGame();
    return;
  }
  if (!IsDifficulty(phase)) return;
  *GameManager::WinOf(phase) = 0;
  ResumeGame();
  StartGame(phase, true);
}

void MainMenu::LeaveCustom() {
  QuitThis();
  plat::Call(links.InitGameShow);
  GameManager::TempScence = ScreenState::StartScreen;
}

// ---------------- leaving the game and switching modes ----------------

void MainMenu::BackToClassic() {
  AdSdk::Instance->showFullAds(
      [this] {
        bool classic = GameManager::IsClassic;
        SetActive(describe, classic);
        SetActive(daily_des, !classic);
        if (Stack()) ExtentionMethods::Activate(Stack()->quitPanel);
        QuitThis();
      },
      GameManager::home_back);
}

void MainMenu::ClassicClick() {
  QuitThis();
  plat::Call(links.DailyJumpShow);
  GameManager::TempScence = ScreenState::CalendarFromGame;
}

void MainMenu::JumpToDaily() {
  GameManager::TempScence = ScreenState::CalendarFromGame;
  GameManager::DailyNumber = CalendarEntry::FromGameScreen;
  AdSdk::Instance->showFullAds(
      [this] {
        QuitThis();
        plat::Call(links.DailyJumpShow);
      },
      GameManager::home_todaily);
  Analytics::Send(ev::DiffClickDaily);
}

void MainMenu::OnClickOk() {
  AdSdk::Instance->showFullAds(
      [this] {
        GameManager::TempScence = ScreenState::CalendarFromGame;
        plat::Call(links.DailyJumpShow);
        GameManager::IsClassic = true;
      },
      GameManager::daily_fail);
  Analytics::Send(ev::BackDialogOk);
}

void MainMenu::OnClickBack() {
  CalendarEntry from = GameManager::DailyNumber;
  if (from == CalendarEntry::FromGameScreen) {
    AdSdk::Instance->showFullAds(
        [this] {
          plat::Call(links.DailyJumpHide);
          GameManager::TempScence = ScreenState::ClassicGame;
          ResumeGame();
          GameManager::IsClassic = true;
          if (SudokuManager::intance) SudokuManager::intance->TempStart();
          Temp();
        },
        GameManager::DailyBack);
  } else if (from == CalendarEntry::FromStartScreen) {
    AdSdk::Instance->showFullAds(
        [this] {
          plat::Call(links.InitGameShow);
          plat::Call(links.DailyJumpHide);
          GameManager::TempScence = ScreenState::StartScreen;
        },
        GameManager::DailyBack);
  }
}

// ---------------- other ----------------

void MainMenu::playSound(const plat::AudioClip* clip) { GameManager::PlaySound(clip); }

int MainMenu::ContTime() const {
  auto now = static_cast<long long>(std::llround(plat::Clock::Get().NowUtcSeconds()));
  long long then = plat::ParseNumber<long long>(GameManager::LongTime.Get()).value_or(now);  // no readable heartbeat: now
  auto diff = static_cast<int32_t>(static_cast<uint32_t>(now - then));
  return diff / 3600;
}

}  // namespace sudoku
