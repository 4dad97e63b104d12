// Budgets: saving a board with two counters and committing the frame; reading a level file.
// Figures for the power-loss promise: a move's commit, and the clock's, with each durability.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/board_json.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "state/game_manager.h"

namespace {

namespace fs = std::filesystem;

sudoku::DataGame SampleBoard() {
  sudoku::DataGame g;
  for (int i = 0; i < 81; ++i) {
    sudoku::DataBlock b;
    // Stays in 1 to 9: cell 10 gives (70 + 1) % 9 + 1 = 9.
    b.andNum = (i * 7 + i / 9) % 9 + 1;
    // Every third cell is a given, 27 in all; the other 54 start empty.
    b.canEdit = i % 3 != 0;
    b.num = b.canEdit ? 0 : b.andNum;
    if (i % 5 == 0) b.hintNum[i % 9] = true;
    g.blocks.push_back(b);
  }
  return g;
}

void BM_SaveBoardAndCommit(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("sudoku-bench-store-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto& store = plat::PrefsStore::Get();
  store.Open((dir / "prefs.sqlite3").string());
  auto board = SampleBoard();
  int move = 0;
  for (auto _ : state) {
    board.blocks[1 + move % 80].num = move % 9 + 1;  // a real change every time
    sudoku::GameManager::SavedEasyGame = board;
    sudoku::GameManager::EasyWrongNumber = move % 3;
    sudoku::GameManager::EasyTime = static_cast<float>(move);
    store.Commit();
    ++move;
  }
  store.Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveBoardAndCommit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A move's commit as the frame makes it (the board, the mistakes, the clock), on a file on this
// machine's disk (the temporary folder's file system). arg 0: the durability (0 NORMAL, 1 FULL,
// 2 NORMAL with the log synced after the picture, counted here too); arg 1: 0 a move, 1 the
// clock's seconds alone. The part before the frame's picture is the commit alone for 0 and 2.
void BM_CommitDurability(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() /
                ("sudoku-bench-durability-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto& store = plat::PrefsStore::Get();
  store.Open((dir / "prefs.sqlite3").string());
  store.SetMayWait({"EasyTime"}, 5);
  store.SetDurability(static_cast<plat::Durability>(state.range(0)));
  bool clockOnly = state.range(1) == 1;
  auto board = SampleBoard();
  int move = 0;
  for (auto _ : state) {
    if (clockOnly) {
      sudoku::GameManager::EasyTime = static_cast<float>(move);
    } else {
      board.blocks[1 + move % 80].num = move % 9 + 1;
      sudoku::GameManager::SavedEasyGame = board;
      sudoku::GameManager::EasyWrongNumber = move % 3;
      sudoku::GameManager::EasyTime = static_cast<float>(move);
    }
    store.Commit();
    store.SyncMoves();
    ++move;
  }
  store.SetDurability(plat::Durability::MovesAfterFrame);
  store.Close();
  fs::remove_all(dir);
  static const char* const kNames[] = {"NORMAL", "FULL", "NORMAL, log synced after the picture"};
  state.SetLabel(std::string(kNames[state.range(0)]) + (clockOnly ? ": the clock's commit" : ": a move's commit"));
}
BENCHMARK(BM_CommitDurability)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReadLevelFile(benchmark::State& state) {
  fs::path root = fs::temp_directory_path() / ("sudoku-bench-levels-" + std::to_string(::getpid()));
  fs::create_directories(root / "levels/Medium");
  { std::ofstream(root / "levels/Medium/level_0.json", std::ios::binary) << sudoku::WriteBoardJson(SampleBoard()); }
  plat::ResourceLoader::Get().SetRoot(root.string());
  sudoku::DataGame g;
  for (auto _ : state) {
    bool ok = sudoku::ReadLevelFile("Medium/level_0", g);
    benchmark::DoNotOptimize(ok);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
