// Board controller timings: one digit entry (SetNumber through the save and the repaint of all
// 81 cells, without the frame's store commit), and loading and applying a shipped level.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "state/game_manager.h"
#include "state/game_master.h"

using namespace sudoku;

namespace {

// A board laid out as the screen design does, on an in-memory store and the shipped levels.
struct Board {
  std::unique_ptr<plat::Widget> root = std::make_unique<plat::Widget>("Root");
  std::unique_ptr<plat::Widget> templ = std::make_unique<plat::Widget>("Cell");
  SudokuManager* manager = nullptr;

  Board() {
    plat::SetErrorsToStderr(false);
    plat::PrefsStore::Get().OpenInMemory();
    plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
    plat::Scheduler::Get().Reset();
    plat::Tweener::Get().Reset();
    plat::FrameLoop::Get().SetRoot(root.get());
    // The template stays outside the root's tree and inactive; the manager gets only a raw pointer
    // to it, so it has to outlive the board.
    templ->SetActive(false);
    auto* cell = templ->AddComponent<Block>();
    cell->bg = plat::MakeBox(templ.get(), "bg", {60, 60}, {1, 1, 1, 1});
    cell->lbl = plat::MakeText(templ.get(), "lbl", "", 40, {0, 0, 0, 1});
    cell->hintParent = templ->CreateChild("notes");
    for (int d = 0; d < 9; ++d) cell->hintLbl[d] = plat::MakeText(cell->hintParent, "n", "", 14, {0, 0, 0, 1});
    cell->btn = plat::MakeBox(templ.get(), "btn", {60, 60}, {0, 0, 0, 0});
    cell->btn->AddButton();
    cell->hint_box = plat::MakeBox(templ.get(), "hint_box", {60, 60}, {1, 0, 0, 1});
    cell->upperBg = plat::MakeBox(templ.get(), "upperBg", {60, 60}, {1, 1, 1, 1});
    MakeCellTemplate(templ.get());
    auto* boardObj = root->CreateChild("Board");
    manager = boardObj->AddComponent<SudokuManager>();
    // Matches the 500 levels that BM_LoadAndApplyLevel cycles through.
    manager->totalEasyLevel = 500;
    manager->blockTemplate = templ.get();
    for (int b = 0; b < 9; ++b) manager->boxPrents[b] = boardObj->CreateChild("Box");
    manager->wrongText = plat::MakeText(root.get(), "WrongLabel", "", 20, {0, 0, 0, 1});
    // Frames run only once the manager's template, box parents and label are assigned, so nothing
    // it does in them meets an unset pointer.
    for (int i = 0; i < 3; ++i) plat::FrameLoop::Get().RunFrame(1 / 60., 1 / 60.);
    GameManager::IsClassic = true;
    GameManager::GameMode = 0;
    GameManager::MistakesLimit = false;
    GameMaster::SetPhaseNum(0);
    manager->LoadGame(0, 0);
    // Ninety frames are 1.5 virtual seconds, in which the animation and automatic selection
    // started by the load can run before anything is timed.
    for (int i = 0; i < 90; ++i) plat::FrameLoop::Get().RunFrame(1 / 60., 1 / 60.);
  }
  ~Board() {
    // The frame loop holds a raw pointer to the root, so it is detached first, and pending
    // scheduler and tween work is dropped while the widgets still exist. The template is a member
    // and goes after this body, when the board is already freed.
    plat::FrameLoop::Get().SetRoot(nullptr);
    plat::Scheduler::Get().Reset();
    plat::Tweener::Get().Reset();
    root->Destroy();
    root.reset();
    plat::Widget::FlushGraveyard();
  }
};

void BM_DigitEntry(benchmark::State& state) {
  Board board;
  SudokuManager& m = *board.manager;
  Block* cell = nullptr;
  // Picks the first editable cell. The level must have one, as the pointer is dereferenced below.
  for (Block* b : m.blocks)
    if (b->canEdit && !cell) cell = b;
  m.OnBlockClick(cell);
  m.UserTriggered = false;
  // The wrong digit is the next one, wrapping at nine: 4 gives 5 and 9 gives 1, so it stays in 1
  // to 9 and differs from the right one.
  const int right = cell->andNum, wrong = cell->andNum % 9 + 1;
  int n = 0;
  for (auto _ : state) {
    // Odd passes enter the wrong digit and even passes the right one, so no entry repeats the
    // digit before it.
    m.SetNumber((++n & 1) ? wrong : right);
    // Emptied every 4096 entries, so the list cannot grow with the iteration count.
    if ((n & 4095) == 0) m.stateList.clear();
  }
  benchmark::DoNotOptimize(cell->num);
}
BENCHMARK(BM_DigitEntry)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_LoadAndApplyLevel(benchmark::State& state) {
  Board board;
  SudokuManager& m = *board.manager;
  int n = 0;
  for (auto _ : state) {
    m.LoadGame(0, n % 500);
    // Each board starts its animation and its automatic selection; frames would run them.
    if ((++n & 255) == 0) {
      // No frame runs in this loop, so queued work is dropped every 256 loads instead of piling
      // up.
      plat::Scheduler::Get().Reset();
      plat::Tweener::Get().Reset();
    }
  }
}
BENCHMARK(BM_LoadAndApplyLevel)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
