#include "logic/puzzle_import.h"

#include <vector>

#include "logic/brute_solver.h"

namespace sudoku::logic {
namespace {

bool IsBlank(char c) { return c == '0' || c == '.' || c == '*' || c == '_' || c == 'x' || c == 'X'; }
bool IsGiven(char c) { return c >= '1' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The bytes of the UTF-8 character that starts with `lead` (1 for anything malformed).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

struct Line {
  int number;  // 1 on, in the whole text
  std::string_view text;
};

// The lines that can hold cells: every line but '#' metadata lines, numbered as in the text.
std::vector<Line> ContentLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    ++number;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] != '#') lines.push_back({number, line});
    if (end == text.size()) break;
    // "\r\n" is one break.
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// 81 whitespace-separated groups of digits, some longer than one: a candidate grid.
bool IsDigitGroups(const std::vector<Line>& lines) {
  int groups = 0;
  bool longGroup = false;
  for (const Line& l : lines) {
    size_t i = 0;
    while (i < l.text.size()) {
      if (IsSpace(l.text[i])) {
        ++i;
        continue;
      }
      size_t start = i;
      while (i < l.text.size() && !IsSpace(l.text[i])) {
        if (l.text[i] < '0' || l.text[i] > '9') return false;
        ++i;
      }
      ++groups;
      longGroup = longGroup || i - start > 1;
    }
  }
  return groups == 81 && longGroup;
}

// The first character that is neither a cell nor a space, with its place; false when none.
bool FindStrayCharacter(const std::vector<Line>& lines, bool oneLine, Import& out) {
  for (const Line& l : lines) {
    int column = 0;
    for (size_t i = 0; i < l.text.size();) {
      size_t n = CharLength(static_cast<unsigned char>(l.text[i]));
      ++column;
      char c = l.text[i];
      if (n != 1 || (!IsBlank(c) && !IsGiven(c) && !IsSpace(c))) {
        out.fault = ImportFault::Character;
        out.line = oneLine ? 0 : l.number;
        out.column = column;
        out.character = std::string(l.text.substr(i, n));
        return true;
      }
      i += n;
    }
  }
  return false;
}

int CellsOn(std::string_view line) {
  int n = 0;
  for (char c : line) n += IsSpace(c) ? 0 : 1;
  return n;
}

// The first given (in reading order) that repeats a digit of an earlier given of its row, else
// column, else box; false when no two givens clash.
bool FindClash(const Grid& g, Import& out) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (g[cell] == 0) continue;
    int houses[] = {RowOf(cell), 9 + ColOf(cell), 18 + BoxOf(cell)};
    for (int unit : houses) {
      for (int other : UnitCells(unit)) {
        if (other >= cell) break;
        if (g[other] != g[cell]) continue;
        out.fault = ImportFault::Clash;
        out.digit = g[cell];
        out.house = unit;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

Import ImportPuzzle(std::string_view text) {
  Import out;
  const std::vector<Line> lines = ContentLines(text);
  if (IsDigitGroups(lines)) {
    out.fault = ImportFault::DigitGroups;
    return out;
  }
  std::vector<Line> filled;
  for (const Line& l : lines)
    if (CellsOn(l.text) > 0) filled.push_back(l);
  if (FindStrayCharacter(filled, filled.size() <= 1, out)) return out;

  // Nine lines read as a grid, so a short line is named; any other shape as one line.
  if (filled.size() == 9) {
    for (const Line& l : filled) {
      if (int n = CellsOn(l.text); n != 9) {
        out.fault = ImportFault::LineLength;
        out.line = l.number;
        out.count = n;
        return out;
      }
    }
  }
  std::string cells;
  for (const Line& l : filled)
    for (char c : l.text)
      if (!IsSpace(c)) cells += c;
  if (cells.size() != kCells) {
    out.fault = ImportFault::CellCount;
    out.count = static_cast<int>(cells.size());
    return out;
  }
  for (int i = 0; i < kCells; ++i) out.puzzle[i] = static_cast<uint8_t>(IsGiven(cells[i]) ? cells[i] - '0' : 0);

  if (FindClash(out.puzzle, out)) return out;
  if (int givens = ClueCount(out.puzzle); givens < kMinGivens) {
    out.fault = ImportFault::TooFewGivens;
    out.count = givens;
    return out;
  }
  int solutions = CountSolutions(out.puzzle, 2, &out.solution);
  if (solutions == 0) {
    out.fault = ImportFault::NoSolution;
    return out;
  }
  if (solutions > 1) {
    out.fault = ImportFault::ManySolutions;
    return out;
  }
  // Graded as the shipped levels are; without the solution to check each step against, a step
  // can never throw on a puzzle nobody checked beforehand.
  out.grade = GradePuzzle(out.puzzle);
  return out;
}

PuzzleDifficulty DifficultyOf(const Grade& grade) {
  switch (grade.tier) {
    case 1:
      return grade.clues >= kEasyMinGivens ? PuzzleDifficulty::Easy : PuzzleDifficulty::Medium;
    case 2:
      return grade.score <= kMediumPairsMaxScore ? PuzzleDifficulty::Medium : PuzzleDifficulty::Hard;
    case 3:
    case 4:
      return PuzzleDifficulty::Expert;
    default:
      return PuzzleDifficulty::NeedsGuessing;
  }
}

namespace {
constexpr std::string_view kDifficultyNames[] = {"Easy", "Medium", "Hard", "Expert", "Guessing"};
}  // namespace

std::string_view DifficultyName(PuzzleDifficulty d) { return kDifficultyNames[static_cast<int>(d)]; }

std::optional<PuzzleDifficulty> DifficultyNamed(std::string_view name) {
  for (int i = 0; i < 5; ++i)
    if (kDifficultyNames[i] == name) return static_cast<PuzzleDifficulty>(i);
  return std::nullopt;
}

std::string TechniqueKey(Technique t) { return std::string(KeyOf(t)); }

std::string HardestKey(const Grade& grade) {
  return grade.tier == kGuessTier ? std::string("guessing") : TechniqueKey(grade.hardest);
}

}  // namespace sudoku::logic
