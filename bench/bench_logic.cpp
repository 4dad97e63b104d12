// The next-step budget: on every shipped Expert puzzle, at its start and at every point of its
// solution path, finding the next step from the player's side (digits and candidates as notes,
// the pattern of a single included) takes at most 2 ms as the median over all those positions,
// so a hint's reason or a coach press never costs a frame. Also reported: the 90th percentile
// and the slowest position.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../tests/shipped_levels.h"
#include "logic/next_step.h"

namespace {

using namespace sudoku;

std::vector<logic::Position> ExpertPathPositions() {
  std::vector<logic::Position> positions;
  for (int n = 0;; ++n) {
    testing::ShippedLevel level;
    if (!testing::ReadShippedLevel("Expert", n, level)) break;
    logic::WalkSolutionPath(level.puzzle, [&](const logic::Board& board, const logic::Step&) {
      logic::Position p;
      p.digits = board.Values();
      p.notes.emplace();
      for (int cell = 0; cell < logic::kCells; ++cell) (*p.notes)[cell] = board.Candidates(cell);
      positions.push_back(p);
      return true;
    });
  }
  return positions;
}

void BM_NextStepExpertPaths(benchmark::State& state) {
  static const std::vector<logic::Position> positions = ExpertPathPositions();
  std::vector<double> ms(positions.size());
  std::vector<double> all;
  for (auto _ : state) {
    for (size_t i = 0; i < positions.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      auto step = logic::FindNextStep(positions[i]);
      benchmark::DoNotOptimize(step);
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    all.insert(all.end(), ms.begin(), ms.end());
  }
  std::sort(all.begin(), all.end());
  auto at = [&](double q) { return all.empty() ? 0.0 : all[size_t(q * double(all.size() - 1))]; };
  state.counters["positions"] = double(positions.size());
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["max_ms"] = all.empty() ? 0.0 : all.back();
}
BENCHMARK(BM_NextStepExpertPaths)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
