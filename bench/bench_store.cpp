// Budgets: saving a board with two counters and committing the frame; reading a level file.

#include <benchmark/benchmark.h>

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
  fs::path dir = fs::temp_directory_path() / "sudoku-bench-store";
  // Clears what an interrupted run may have left, so the store starts from an empty folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto& store = plat::PrefsStore::Get();
  store.Open((dir / "prefs.sqlite3").string());
  auto board = SampleBoard();
  int move = 0;
  for (auto _ : state) {
    // Cells 1 to 80 take turns. A cell comes round after 80 moves, and 80 is not a multiple of 9,
    // so its digit differs: cell 1 gets 1 at move 0 and 9 at move 80.
    board.blocks[1 + move % 80].num = move % 9 + 1;  // a real change every time
    sudoku::GameManager::SavedEasyGame = board;
    sudoku::GameManager::EasyWrongNumber = move % 3;
    sudoku::GameManager::EasyTime = static_cast<float>(move);
    store.Commit();
    ++move;
  }
  // Closed before its folder is deleted, so the database file is no longer in use.
  store.Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveBoardAndCommit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadLevelFile(benchmark::State& state) {
  fs::path root = fs::temp_directory_path() / "sudoku-bench-levels";
  fs::create_directories(root / "levels/Medium");
  { std::ofstream(root / "levels/Medium/level_0.json", std::ios::binary) << sudoku::WriteBoardJson(SampleBoard()); }
  // The temporary stream has been destroyed by now, so the level is fully written before the first
  // read.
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
