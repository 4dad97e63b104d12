/*
 * Builds sentences by looking up terms through `tr` and filling their named places with pieces
 * worked out from the step. The step's key picks the term, so each key needs both a name term and
 * a reason term in the tables. StepName and StepReason do the main work, and the coach's and the
 * hint's lines wrap their results. Digits that a step does not carry itself are worked out again
 * from the board, so it must still hold the candidates the step was found on.
 */
#include "board/coach_text.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "logic/technique.h"
#include "platform/localization.h"

namespace sudoku {
namespace {

using logic::Step;
using logic::Technique;

using plat::FillIn;

// "1 and 2", "1, 2 and 3".
std::string ListOf(const std::vector<std::string>& items, const Translate& tr) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    // The joiner goes in front of item i: of three items, the second gets the comma term and the
    // third the "and" term. No spaces are added here, so the terms must bring their own.
    if (i > 0) out += tr(i + 1 == items.size() ? "coach_list_and" : "coach_list_comma");
    out += items[i];
  }
  return out;
}

std::vector<std::string> DigitsOf(uint16_t mask) {
  std::vector<std::string> out;
  for (int d = 1; d <= 9; ++d)
    if ((mask & logic::DigitBit(d)) != 0) out.push_back(std::to_string(d));
  return out;
}

// "rows 2 and 5" for lines of one kind.
std::string LinesName(const std::vector<int>& units, const Translate& tr) {
  std::vector<std::string> numbers;
  numbers.reserve(units.size());
  for (int u : units) numbers.push_back(std::to_string(u % 9 + 1));
  // The first unit decides between rows and columns for the whole list, so the list must not be
  // empty or mix the two. Units 10 and 13 give columns 2 and 5.
  return FillIn(tr(units.front() < 9 ? "coach_rows" : "coach_columns"), {{"list", ListOf(numbers, tr)}});
}

std::string CellName(int cell, const Translate& tr) {
  // Cells are numbered row by row from 0: cell 23 is row 23 / 9 + 1 = 3, column 23 % 9 + 1 = 6.
  return FillIn(tr("coach_cell"), {{"row", std::to_string(cell / 9 + 1)}, {"column", std::to_string(cell % 9 + 1)}});
}

// The digit a step is about: the one it places or the first it removes.
int DigitOf(const Step& step) { return step.changes.empty() ? 0 : step.changes.front().digit; }

std::string Key(const Step& step) { return std::string(logic::StepKey(step)); }

// The terms of a step: "step_name_<key>", "step_why_<key>"; the three hidden singles share one.
std::string TermKey(const Step& step) {
  const std::string key = Key(step);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  return key.rfind("hidden-single", 0) == 0 ? "hidden-single" : key;
}

std::string House(const Step& step, int i, const Translate& tr) {
  // A step with fewer houses gives empty text here, so callers can ask for a second house without
  // checking.
  return i < step.houses.count ? HouseName(step.houses.units[i], tr) : std::string();
}

// The candidates of the pattern's cells together (a naked subset's digits, a wing's pair).
uint16_t PatternCandidates(const Step& step, const logic::Board& before) {
  uint16_t mask = 0;
  step.pattern.ForEach([&](int cell) { mask |= before.Candidates(cell); });
  return mask;
}

// A hidden subset's digits: those whose every place in the house is a cell of the pattern.
uint16_t HiddenDigits(const Step& step, const logic::Board& before) {
  const int unit = step.houses.units[0];
  uint16_t mask = 0;
  for (int d = 1; d <= 9; ++d) {
    const logic::CellSet where = before.CellsWith(d, unit);
    // A digit with no place left in the house would pass the second test trivially, so the first
    // one drops it.
    if (!where.Empty() && where.Without(step.pattern).Empty()) mask |= logic::DigitBit(d);
  }
  return mask;
}

// A W-Wing's link digit: the one whose two places in the house are cells of the pattern.
int LinkDigit(const Step& step, const logic::Board& before) {
  const int unit = step.houses.units[0];
  for (int d = 1; d <= 9; ++d) {
    const logic::CellSet where = before.CellsWith(d, unit);
    // The digit the step removes may also have just two places there, both in the pattern, so it
    // is passed over.
    if (d != DigitOf(step) && where.Count() == 2 && where.Without(step.pattern).Empty()) return d;
  }
  return 0;
}

std::string WithCandidatesNote(std::string line, bool fromNotes, const Translate& tr) {
  return fromNotes ? line : FillIn(tr("coach_all_candidates"), {{"text", line}});
}

}  // namespace

std::string HouseName(int unit, const Translate& tr) {
  // Units run 0-8 for rows, 9-17 for columns and 18-26 for boxes: unit 22 is box 22 % 9 + 1 = 5.
  const char* term = unit < 9 ? "coach_row" : unit < 18 ? "coach_column" : "coach_box";
  return FillIn(tr(term), {{"n", std::to_string(unit % 9 + 1)}});
}

std::string StepName(const Step& step, const Translate& tr) {
  // The size follows the number of pattern cells: three or more take the larger term, anything
  // less the smaller.
  const std::string size = tr(step.pattern.Count() >= 3 ? "coach_size_3" : "coach_size_2");
  const std::string cell = step.changes.empty() ? std::string() : CellName(step.changes.front().cell, tr);
  return FillIn(tr("step_name_" + TermKey(step)),
                {{"house", House(step, 0, tr)}, {"d", std::to_string(DigitOf(step))}, {"size", size}, {"cell", cell}});
}

std::string StepReason(const Step& step, const logic::Board& before, const Translate& tr) {
  const std::string d = std::to_string(DigitOf(step));
  std::string digits;
  std::string houses, houses2;
  std::string d2;
  switch (step.technique) {
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad: digits = ListOf(DigitsOf(PatternCandidates(step, before)), tr); break;
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad: digits = ListOf(DigitsOf(HiddenDigits(step, before)), tr); break;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
      // The houses are the base lines, then as many cover lines.
      const int n = step.houses.count / 2;
      // An X-Wing has four houses, so n is 2: the first two are named together as base lines, the
      // last two as cover lines.
      houses = LinesName(std::vector<int>(step.houses.begin(), step.houses.begin() + n), tr);
      houses2 = LinesName(std::vector<int>(step.houses.begin() + n, step.houses.end()), tr);
      break;
    }
    case Technique::WWing: {
      const int link = LinkDigit(step, before);
      d2 = std::to_string(link);
      // The smaller digit comes first whichever role it has: link 7 with removed digit 4 reads as
      // 4, then 7.
      digits = ListOf({std::to_string(std::min(link, DigitOf(step))), std::to_string(std::max(link, DigitOf(step)))}, tr);
      break;
    }
    default: break;
  }
  return FillIn(tr("step_why_" + TermKey(step)), {{"house", House(step, 0, tr)},
                                                  {"house2", House(step, 1, tr)},
                                                  {"houses", houses},
                                                  {"houses2", houses2},
                                                  {"digits", digits},
                                                  {"d2", d2},
                                                  {"d", d}});
}

std::string CoachNames(const Step& step, bool fromNotes, const Translate& tr) {
  return WithCandidatesNote(FillIn(tr("coach_next"), {{"step", StepName(step, tr)}}), fromNotes, tr);
}

std::string CoachShows(const Step& step, const logic::Board& before, bool fromNotes, const Translate& tr) {
  return WithCandidatesNote(StepReason(step, before, tr), fromNotes, tr);
}

std::string CoachWrongDigit(int digit, const Translate& tr) {
  return FillIn(tr("coach_wrong"), {{"d", std::to_string(digit)}});
}

std::string CoachNoStep(const Translate& tr) { return tr("coach_no_step"); }

std::string HintReason(const std::optional<Step>& single, const std::optional<Step>& next,
                       const logic::Board& before, const Translate& tr) {
  // The single wins when both are given. Without one, the next step is only named, not explained,
  // because it does not account for the hinted digit.
  if (single) return StepReason(*single, before, tr);
  if (next) return FillIn(tr("hint_not_yet"), {{"step", StepName(*next, tr)}});
  return tr("hint_no_step");
}

}  // namespace sudoku
