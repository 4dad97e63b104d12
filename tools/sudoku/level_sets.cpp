#include "level_sets.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <regex>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "logic/brute_solver.h"
#include "generator.h"
#include "level_file.h"
#include "logic/rng.h"

namespace sudoku::tools {
namespace {

// A kind that keeps so few candidates is broken, not unlucky.
constexpr int kMaxCandidates = 2'000'000;

// One kind of candidate: how it is dug from a random grid and which results are kept.
struct Recipe {
  int stream;      // seeds of different kinds never meet
  int maxTier;     // digging keeps a removal only while logic of this tier still solves it
  int minClues;    // digging stops at a clue count drawn from [minClues, maxClues]
  int maxClues;
  std::function<bool(const Grade&)> keep;
};

Level MakeCandidate(uint64_t seed, const Recipe& recipe, int index) {
  Rng rng(MixSeed(seed, uint64_t(recipe.stream), uint64_t(index)));
  Level level;
  level.solution = RandomSolvedGrid(rng);
  const int target = rng.Between(recipe.minClues, recipe.maxClues);
  level.puzzle = DigPuzzle(level.solution, rng, target, recipe.maxTier);
  // Grading against the solution also proves every technique step sound.
  level.grade = GradePuzzle(level.puzzle, 4, &level.solution);
  return level;
}

// Candidates 0, 1, 2 ... of the recipe, made in parallel batches and taken in index order until
// `quota` are kept; a puzzle already taken (by any kind) is skipped.
std::vector<Level> Collect(uint64_t seed, const Recipe& recipe, int quota, int threads,
                           std::unordered_set<std::string>& taken, int& tried) {
  std::vector<Level> kept;
  threads = std::max(threads, 1);
  int next = 0;
  while (int(kept.size()) < quota) {
    // Only how much is made ahead depends on the batch size, never what is kept.
    const int batch = std::clamp(8 * (quota - int(kept.size())), threads, 64 * threads);
    if (next > kMaxCandidates) {
      throw std::runtime_error("kind " + std::to_string(recipe.stream) + " kept only " +
                               std::to_string(kept.size()) + " puzzles of " + std::to_string(next));
    }
    std::vector<Level> made(batch);
    std::atomic<int> cursor{0};
    auto work = [&] {
      for (int i; (i = cursor.fetch_add(1)) < batch;) made[i] = MakeCandidate(seed, recipe, next + i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (int i = 0; i < batch && int(kept.size()) < quota; ++i) {
      ++tried;
      if (!recipe.keep(made[i].grade)) continue;
      if (!taken.insert(ToString(made[i].puzzle)).second) continue;
      kept.push_back(made[i]);
    }
    next += batch;
  }
  return kept;
}

void SortByRating(std::vector<Level>& levels) {
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Level& a, const Level& b) { return a.grade.score < b.grade.score; });
}

}  // namespace

LevelSets MakeLevelSets(uint64_t seed, const SetPlan& plan, int threads, GenStats* stats) {
  const Recipe easy{1, 1, kEasyMinClues, kEasyMinClues + 4, [](const Grade& g) {
                      return g.tier == 1 && g.clues >= kEasyMinClues;
                    }};
  const Recipe mediumSingles{2, 1, kMediumSinglesMinClues, kMediumSinglesMaxClues, [](const Grade& g) {
                               return g.tier == 1 && g.clues >= kMediumSinglesMinClues &&
                                      g.clues <= kMediumSinglesMaxClues;
                             }};
  // Dug as far as logic of tier 2 allows; kept when it really needs tier 2.
  const Recipe pairs{3, 2, 0, 0, [](const Grade& g) { return g.tier == 2; }};
  // Dug as far as wings and chains allow, so none of them needs guessing.
  const Recipe expert{4, 4, 0, 0, [](const Grade& g) { return g.tier == 3 || g.tier == 4; }};

  GenStats local;
  GenStats& s = stats ? *stats : local;
  std::unordered_set<std::string> taken;
  LevelSets sets;
  sets[int(Difficulty::Easy)] = Collect(seed, easy, plan.easy, threads, taken, s.tried[0]);
  std::vector<Level> medium = Collect(seed, mediumSingles, plan.mediumSingles, threads, taken, s.tried[1]);
  // The gentlest of the tier 2 puzzles go to Medium, the rest to Hard, so Hard never starts
  // below where Medium ends.
  std::vector<Level> tier2 = Collect(seed, pairs, plan.mediumPairs + plan.hard, threads, taken, s.tried[2]);
  SortByRating(tier2);
  medium.insert(medium.end(), tier2.begin(), tier2.begin() + plan.mediumPairs);
  sets[int(Difficulty::Medium)] = std::move(medium);
  sets[int(Difficulty::Hard)].assign(tier2.begin() + plan.mediumPairs, tier2.end());
  sets[int(Difficulty::Expert)] = Collect(seed, expert, plan.expert, threads, taken, s.tried[3]);
  for (auto& set : sets) SortByRating(set);
  return sets;
}

bool WriteLevelSets(const LevelSets& sets, const std::filesystem::path& dir, std::string* error) {
  static const std::regex kLevelFile("level_[0-9]+\\.json");
  std::error_code ec;
  for (Difficulty d : kDifficulties) {
    const std::filesystem::path folder = dir / std::string(DifficultyName(d));
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      if (error) *error = "cannot create " + folder.string() + ": " + ec.message();
      return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (std::regex_match(entry.path().filename().string(), kLevelFile)) {
        std::filesystem::remove(entry.path(), ec);
      }
    }
    const auto& levels = sets[int(d)];
    for (size_t n = 0; n < levels.size(); ++n) {
      const std::filesystem::path path = folder / ("level_" + std::to_string(n) + ".json");
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << LevelJson(levels[n].puzzle, levels[n].solution);
      out.close();
      if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
      }
    }
  }
  return true;
}

}  // namespace sudoku::tools
