// The kept list at its largest: 20 puzzles, each with a game set aside (its whole board with
// notes). Reading it (for the bar's grade and "Your puzzles") and writing it (when another puzzle
// starts or one is won) each stay far under a frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "state/custom_puzzles.h"

namespace {

using namespace sudoku;

std::vector<CustomPuzzle> FullList() {
  std::vector<CustomPuzzle> list;
  for (int n = 0; n < static_cast<int>(kKeptCustomPuzzles); ++n) {
    KeptProgress kept;
    kept.board.blocks.resize(81);
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i) {
      DataBlock& b = kept.board.blocks[i];
      b.andNum = (i * 3 + i / 9 + i / 27) % 9 + 1;  // a valid solved grid
      b.canEdit = (i + n) % 3 != 0;
      b.num = b.canEdit ? (i % 4 == 0 ? b.andNum : 0) : b.andNum;
      if (b.canEdit && b.num == 0) b.hintNum[i % 9] = b.hintNum[(i + n) % 9] = true;
      if (!b.canEdit) line[i] = static_cast<char>('0' + b.andNum);
    }
    list.push_back({line, "Hard", "x-wing", -1, false, kept});
  }
  return list;
}

void BM_ReadFullCustomList(benchmark::State& state) {
  const std::string json = CustomPuzzlesJson(FullList());
  for (auto _ : state) benchmark::DoNotOptimize(ParseCustomPuzzles(json));
  state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_ReadFullCustomList)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_WriteFullCustomList(benchmark::State& state) {
  const std::vector<CustomPuzzle> list = FullList();
  for (auto _ : state) benchmark::DoNotOptimize(CustomPuzzlesJson(list));
}
BENCHMARK(BM_WriteFullCustomList)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
