// levelgen: makes the shipped puzzle sets from a fixed seed and writes them as level files.
//   levelgen [--seed N] [--threads N] [--out DIR]
// The output depends on the seed only (not on the thread count), so a run remakes the shipped
// files byte for byte.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "sudoku/level_sets.h"

namespace {

constexpr uint64_t kShippedSeed = 20240601;

int Usage() {
  std::fprintf(stderr, "usage: levelgen [--seed N] [--threads N] [--out DIR]\n");
  return 2;
}

bool ParseNumber(const char* text, uint64_t& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sudoku::tools;
  uint64_t seed = kShippedSeed;
  uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
  std::string out = SUDOKU_DATA_DIR "/levels";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--seed") {
      if (!ParseNumber(value, seed)) return Usage();
    } else if (arg == "--threads") {
      if (!ParseNumber(value, threads) || threads == 0 || threads > 256) return Usage();
    } else if (arg == "--out") {
      out = value;
    } else {
      return Usage();
    }
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    GenStats stats;
    const LevelSets sets = MakeLevelSets(seed, SetPlan{}, int(threads), &stats);
    std::string error;
    if (!WriteLevelSets(sets, out, &error)) {
      std::fprintf(stderr, "levelgen: %s\n", error.c_str());
      return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("levelgen: seed %llu, %llu threads, candidates made: easy %d, medium singles %d, "
                "pairs %d, expert %d; %.1f s\n",
                (unsigned long long)seed, (unsigned long long)threads, stats.tried[0],
                stats.tried[1], stats.tried[2], stats.tried[3], seconds);
    for (Difficulty d : kDifficulties) {
      std::printf("  %s: %zu levels written to %s/%s\n", std::string(DifficultyName(d)).c_str(),
                  sets[int(d)].size(), out.c_str(), std::string(DifficultyName(d)).c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
