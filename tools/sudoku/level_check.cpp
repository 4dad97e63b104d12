/*
 * Checks level files at two depths: the text of a single file, and a folder holding the four sets.
 * The text check goes from parsing through cells, solution and grade to the walk of next steps,
 * and stops early where a later stage would rest on data already found faulty. The folder check
 * runs it on each set's files in number order and books the graded ones in the set's summary.
 * Faults are gathered as text, so one bad level does not keep the others from being checked. The
 * map of puzzles seen is shared by the sets, so a repeat is found across difficulties too.
 */
#include "level_check.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "model/board_json.h"
#include "logic/brute_solver.h"
#include "logic/next_step.h"

namespace sudoku::tools {
namespace {

// The index counts from 0 but row and column from 1: cell 40 reads "cell 40 (row 5, column 5)".
std::string CellText(int cell) {
  return "cell " + std::to_string(cell) + " (row " + std::to_string(logic::RowOf(cell) + 1) +
         ", column " + std::to_string(logic::ColOf(cell) + 1) + ")";
}

// Cell faults: digits out of range, givens that differ from their solution digit, editable cells
// that are not empty, notes.
void CheckCells(const DataGame& game, LevelCheck& check, Grid& puzzle, Grid& solution) {
  // Blocks are indexed without a bounds check, so the caller must have made sure that there are
  // 81.
  for (int cell = 0; cell < kCells; ++cell) {
    const DataBlock& b = game.blocks[cell];
    const std::string where = CellText(cell);
    if (b.andNum < 1 || b.andNum > 9) {
      check.faults.push_back(where + ": solution digit " + std::to_string(b.andNum) + " is not 1-9");
    } else {
      // Only a digit of 1-9 is narrowed and stored; a bad one leaves the cell at the 0 it came
      // with.
      solution[cell] = uint8_t(b.andNum);
    }
    if (!b.canEdit) {
      // A given that equals an out-of-range andNum gets no second fault here; it is just left out
      // of the puzzle.
      if (b.num != b.andNum) {
        check.faults.push_back(where + ": given " + std::to_string(b.num) +
                               " differs from its solution digit " + std::to_string(b.andNum));
      } else if (b.num >= 1 && b.num <= 9) {
        puzzle[cell] = uint8_t(b.num);
      }
    } else if (b.num != 0) {
      check.faults.push_back(where + ": editable cell holds " + std::to_string(b.num) +
                             ", it must start empty");
    }
    if (std::find(b.hintNum.begin(), b.hintNum.end(), true) != b.hintNum.end()) {
      check.faults.push_back(where + ": carries notes");
    }
  }
}

// The givens must have exactly one solution, the andNum grid.
void CheckSolution(const Grid& puzzle, const Grid& solution, LevelCheck& check) {
  // Without a solved andNum grid there is nothing to compare the givens' solution with, so the
  // check ends here.
  if (!IsSolvedGrid(solution)) {
    check.faults.push_back("the andNum digits do not form a solved grid");
    return;
  }
  Grid found{};
  // Only none, one and several need telling apart, so counting up to 2 is enough.
  const int count = CountSolutions(puzzle, 2, &found);
  if (count == 0) {
    check.faults.push_back("the givens have no solution");
  } else if (count > 1) {
    check.faults.push_back("the givens have a second solution");
  } else if (found != solution) {
    // The grids are known to differ here, so the scan meets a differing cell before the end and
    // needs no bound.
    int cell = 0;
    while (found[cell] == solution[cell]) ++cell;
    check.faults.push_back("the only solution differs from andNum at " + CellText(cell));
  }
}

// The hints' walk: every next step from the givens to the full board is sound, and there is one
// at every point (the game's hints and coach never run dry on a shipped puzzle).
void CheckSteps(const Grid& puzzle, const Grid& solution, LevelCheck& check) {
  int steps = 0;
  std::string fault;
  const bool full = WalkSolutionPath(puzzle, [&](const Board&, const Step& step) {
    // Raised before the step is judged, so a fault on the very first step is named as step 1.
    ++steps;
    fault = StepFault(step, solution);
    return fault.empty();
  });
  // The fault is looked at first: a walk cut short by an unsound step must not be reported as one
  // that ran out of steps.
  if (!fault.empty()) {
    check.faults.push_back("next step " + std::to_string(steps) + ": " + fault);
  } else if (!full) {
    check.faults.push_back("no next step after " + std::to_string(steps) + " steps");
  }
}

}  // namespace

LevelCheck CheckLevelText(std::string_view text, Difficulty d, bool walkSteps) {
  LevelCheck check;
  DataGame game;
  std::string why;
  if (!ParseBoardJson(text, game, &why)) {
    check.faults.push_back(why);
    return check;
  }
  // The cell check indexes blocks up to 80, so a wrong count ends the check.
  if (game.blocks.size() != size_t(kCells)) {
    check.faults.push_back("holds " + std::to_string(game.blocks.size()) + " cells, not 81");
    return check;
  }
  // Writing the parsed board again gives the expected form, and the text must match it byte for
  // byte. A mismatch does not end the check, since the board itself can still be judged.
  if (WriteBoardJson(game) != text) {
    check.faults.push_back(
        "not in the form the game writes (member order, no white space, no trailing newline)");
  }
  Grid puzzle{};
  Grid solution{};
  // Counted after the form check, so only new faults stop the grading. A file whose one fault is a
  // trailing newline has 1 here, still 1 after both checks, and goes on to be graded.
  const size_t before = check.faults.size();
  CheckCells(game, check, puzzle, solution);
  if (check.faults.size() != before) return check;
  CheckSolution(puzzle, solution, check);
  if (check.faults.size() != before) return check;

  // The solution goes along so that the grader can hold its steps against it. A logic_error
  // becomes a fault of this level, and the folder check carries on; other exceptions pass through.
  try {
    check.info.grade = GradePuzzle(puzzle, 4, &solution);
  } catch (const std::logic_error& e) {
    check.faults.push_back(std::string("grader fault: ") + e.what());
    return check;
  }
  check.info.puzzle = puzzle;
  check.info.solution = solution;
  // Stays set even when a rule or step fault follows, so such a level still counts in its set's
  // summary and order.
  check.graded = true;
  if (std::string rule = RuleFault(d, check.info.grade); !rule.empty()) {
    check.faults.push_back(rule);
  }
  if (walkSteps) CheckSteps(puzzle, solution, check);
  return check;
}

namespace {

// Nothing is returned when the file cannot be opened or the read breaks. An empty file gives an
// empty string: inserting no characters marks only s as failed, and s is not tested.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  // Binary mode keeps line endings as stored, which the byte comparison of the text relies on.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

// Level numbers of the folder's files; every other file name is a fault.
std::map<long, std::filesystem::path> ListLevels(const std::filesystem::path& folder,
                                                  const std::string& set,
                                                  std::vector<std::string>& faults) {
  // At most nine digits, so stol fits even a 32-bit long, and no leading zeros, so two names
  // cannot share a number.
  static const std::regex kName("level_(0|[1-9][0-9]{0,8})\\.json");
  std::map<long, std::filesystem::path> levels;
  std::vector<std::string> strays;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::smatch m;
    if (entry.is_regular_file() && std::regex_match(name, m, kName)) {
      // The map sorts by number, so level_10 follows level_9 and not level_1; the order check
      // needs that.
      levels[std::stol(m[1].str())] = entry.path();
    } else {
      strays.push_back(name);
    }
  }
  // Directory order is unspecified; sorting gives the faults the same order on every run.
  std::sort(strays.begin(), strays.end());
  for (const std::string& name : strays) {
    faults.push_back(set + "/" + name + ": not a level file name (level_N.json, N from 0, no leading zeros)");
  }
  return levels;
}

// Gaps in a set's numbering, and a set with too few levels.
void CheckNumbering(const std::map<long, std::filesystem::path>& levels, const std::string& set, long minLevels,
                    std::vector<std::string>& faults) {
  // Runs to the highest number present: with levels 0 and 2 the count is 3 and level_1 is named.
  // Levels lacking at the end leave no gap, so only the minimum can show them.
  const long count = levels.empty() ? 0 : levels.rbegin()->first + 1;
  for (long n = 0; n < count; ++n) {
    if (!levels.count(n)) {
      faults.push_back(set + "/level_" + std::to_string(n) + ".json: missing (levels are numbered without gaps)");
    }
  }
  if (long(levels.size()) < minLevels) {
    faults.push_back(set + ": " + std::to_string(levels.size()) + " levels, at least " + std::to_string(minLevels) +
                     " needed");
  }
}

// What one set's walk carries from a graded level to the next, and over every set.
struct SetWalk {
  // The map belongs to the caller and must outlive the walk. The other fields start afresh with
  // each set, so ratings are not compared across sets.
  explicit SetWalk(std::unordered_map<std::string, std::string>& s) : shipped(&s) {}
  std::unordered_map<std::string, std::string>* shipped;  // givens -> first file holding them
  std::optional<int> lastScore;
  std::string lastName;
  bool firstGraded = true;
};

// A graded level into its set's summary; faults for a level gentler than the one before it and
// for a puzzle shipped twice.
void BookGraded(const std::string& name, const std::string& file, const LevelCheck& check, SetSummary& summary,
                SetWalk& walk, std::vector<std::string>& faults) {
  const Grade& g = check.info.grade;
  ++summary.clues[g.clues];
  ++summary.tiers[g.tier];
  // An unsolved grade counts under its tier but has no hardest technique to book.
  if (g.solved) ++summary.hardest[int(g.hardest)];
  // The first graded level sets both bounds; the starting 0 would otherwise stay as the minimum
  // under positive ratings.
  summary.minScore = walk.firstGraded ? g.score : std::min(summary.minScore, g.score);
  summary.maxScore = walk.firstGraded ? g.score : std::max(summary.maxScore, g.score);
  walk.firstGraded = false;
  // Compared with the graded level just before, not with the highest so far: ratings 50, 30, 40
  // give one fault, for the 30. Equal ratings pass.
  if (walk.lastScore && g.score < *walk.lastScore) {
    faults.push_back(name + ": rated " + std::to_string(g.score) + ", gentler than " + walk.lastName + " (" +
                     std::to_string(*walk.lastScore) + "); levels go from gentlest to hardest");
  }
  walk.lastScore = g.score;
  walk.lastName = file;
  // emplace leaves an existing entry alone, so a third copy is also reported against the first
  // file.
  const auto [it, fresh] = walk.shipped->emplace(ToString(check.info.puzzle), name);
  if (!fresh) faults.push_back(name + ": same puzzle as " + it->second);
}

}  // namespace

CheckReport CheckLevelsDir(const std::filesystem::path& dir, const CheckOptions& options) {
  CheckReport report;
  std::unordered_map<std::string, std::string> shipped;
  for (Difficulty d : kDifficulties) {
    const std::string set(DifficultyName(d));
    SetSummary& summary = report.sets[int(d)];
    const std::filesystem::path folder = dir / set;
    std::error_code ec;
    // With an error code this gives false instead of throwing. A missing set is skipped whole, so
    // its summary stays at zero and no count fault is added.
    if (!std::filesystem::is_directory(folder, ec)) {
      report.faults.push_back(set + ": folder " + folder.string() + " is missing");
      continue;
    }
    const auto levels = ListLevels(folder, set, report.faults);
    CheckNumbering(levels, set, options.minLevels, report.faults);
    summary.levels = int(levels.size());

    SetWalk walk(shipped);
    for (const auto& [n, path] : levels) {
      ++report.files;
      const std::string name = set + "/" + path.filename().string();
      const auto text = ReadWhole(path);
      if (!text) {
        report.faults.push_back(name + ": cannot be read");
        continue;
      }
      // Sampling goes by level number: 3 picks levels 0, 3, 6 and so on. Testing for a positive
      // sample first also keeps 0 away from the remainder.
      const bool walkSteps = options.stepSample > 0 && n % options.stepSample == 0;
      const LevelCheck check = CheckLevelText(*text, d, walkSteps);
      for (const std::string& fault : check.faults) report.faults.push_back(name + ": " + fault);
      // Ungraded levels are passed over, so the next graded one is compared with the last graded
      // one before it.
      if (check.graded) BookGraded(name, path.filename().string(), check, summary, walk, report.faults);
    }
  }
  return report;
}

void PrintSummary(const CheckReport& report, std::ostream& out) {
  char pct[32];
  for (Difficulty d : kDifficulties) {
    const SetSummary& s = report.sets[int(d)];
    out << DifficultyName(d) << ": " << s.levels << " levels, rating " << s.minScore << " .. "
        << s.maxScore << "\n  clues:";
    for (const auto& [clues, n] : s.clues) out << ' ' << clues << ':' << n;
    out << "\n  tiers:";
    int graded = 0;
    // Summed from the tiers because the level count also includes files that could not be read or
    // graded.
    for (int t = 1; t <= kGuessTier; ++t) graded += s.tiers[t];
    for (int t = 1; t <= kGuessTier; ++t) {
      if (s.tiers[t] == 0) continue;
      std::snprintf(pct, sizeof pct, "%.1f%%", graded ? 100.0 * s.tiers[t] / graded : 0.0);
      out << "\n    " << t << " " << TierName(t) << ": " << s.tiers[t] << " (" << pct << ")";
    }
    out << "\n  hardest technique:";
    const char* sep = " ";
    for (int t = 0; t < kTechniqueCount; ++t) {
      if (s.hardest[t] == 0) continue;
      out << sep << NameOf(Technique(t)) << ' ' << s.hardest[t];
      sep = ", ";
    }
    // With 500 graded and 20 of them in the guess tier, this prints 480 of 500 (96.0%).
    if (d == Difficulty::Expert) {
      const int logical = graded - s.tiers[kGuessTier];
      std::snprintf(pct, sizeof pct, "%.1f%%", graded ? 100.0 * logical / graded : 0.0);
      out << "\n  solvable without guessing: " << logical << " of " << graded << " (" << pct << ")";
    }
    out << '\n';
  }
}

}  // namespace sudoku::tools
