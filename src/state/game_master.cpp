#include "state/game_master.h"

#include <cfenv>
#include <cmath>

#include "platform/app_shell.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "state/game_manager.h"

namespace sudoku {

int GameMaster::PhaseNum() { return GameManager::GameInitMode; }
void GameMaster::SetPhaseNum(int v) { GameManager::GameInitMode = v; }

void GameMaster::Awake() {
  RegisterInvokable("SaveTime", [this] { SaveTime(); });
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    widget()->Destroy();  // a later copy never replaces the first
    return;
  }
  plat::AppShell::Get().KeepAcrossScreens(widget());
  // A damaged store may hold a difficulty the game does not have: it plays Easy, and the store
  // is set right so that this is said once.
  int phase = PhaseNum();
  if (phase < 0 || phase > 3) {
    plat::LogError("the stored difficulty GameInitMode is " + std::to_string(phase) + ", not 0-3; playing Easy");
    SetPhaseNum(0);
  }
}

void GameMaster::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameMaster::Update() { plat::Scheduler::Get().InvokeByName(this, "SaveTime", 10.0f, plat::Scheduler::Wake::Lazy); }

void GameMaster::SaveTime() {
  double secs = plat::Clock::Get().NowUtcSeconds();
  std::fesetround(FE_TONEAREST);  // halves go to the even neighbour
  auto whole = static_cast<long long>(std::nearbyint(secs));
  GameManager::LongTime = std::to_string(whole);
}

}  // namespace sudoku
