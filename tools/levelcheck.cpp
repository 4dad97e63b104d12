// levelcheck: checks a levels folder (Easy/, Medium/, Hard/, Expert/) and prints a summary per
// difficulty; every fault is named with its file, and any fault makes the exit status 1.
//   levelcheck [--min-levels N] [--step-sample N] <levels dir>
// --step-sample N walks the hints' next steps of every N-th level only (default 1: all; 0: none).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "sudoku/level_check.h"

int main(int argc, char** argv) {
  using namespace sudoku::tools;
  CheckOptions options;
  std::string dir;
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--min-levels" || arg == "--step-sample") && i + 1 < argc) {
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      ok = *end == '\0' && n >= 0 && n < 1000000;
      (arg == "--min-levels" ? options.minLevels : options.stepSample) = int(n);
    } else if (dir.empty() && !arg.empty() && arg[0] != '-') {
      dir = arg;
    } else {
      ok = false;
    }
  }
  if (!ok || dir.empty()) {
    std::fprintf(stderr, "usage: levelcheck [--min-levels N] [--step-sample N] <levels dir>\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const CheckReport report = CheckLevelsDir(dir, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintSummary(report, std::cout);
  for (const std::string& fault : report.faults) std::cerr << fault << '\n';
  std::printf("levelcheck: %d files checked in %.2f s, %zu faults\n", report.files, seconds,
              report.faults.size());
  return report.faults.empty() ? 0 : 1;
}
