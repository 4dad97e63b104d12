/*
 * Picks a text key for a result, lets the caller's `tr` look it up and, where the sentence carries
 * numbers, fills its named placeholders from the verdict. Nothing is kept between calls, so the
 * language is whatever `tr` gives at that moment.
 */
#include "screens/import_text.h"

#include "platform/localization.h"
#include "state/custom_puzzles.h"

namespace sudoku {

using logic::ImportFault;
using plat::FillIn;

std::string RefusalText(const logic::Import& v, bool nothingPasted, const Translate& tr) {
  // Tested before the verdict, whose fault then plays no part.
  if (nothingPasted) return tr("import_nothing");
  switch (v.fault) {
    case ImportFault::None:
      return {};
    case ImportFault::DigitGroups:
      return tr("import_digit_groups");
    case ImportFault::Character:
      return FillIn(tr(v.line > 0 ? "import_character_on_line" : "import_character"),
                    {{"c", v.character}, {"line", std::to_string(v.line)}, {"column", std::to_string(v.column)}});
    case ImportFault::LineLength:
      return FillIn(tr("import_line_length"), {{"line", std::to_string(v.line)}, {"n", std::to_string(v.count)}});
    case ImportFault::CellCount:
      return FillIn(tr("import_cell_count"), {{"n", std::to_string(v.count)}});
    case ImportFault::Clash:
      return FillIn(tr("import_clash"), {{"d", std::to_string(v.digit)}, {"house", HouseName(v.house, tr)}});
    case ImportFault::TooFewGivens:
      return FillIn(tr("import_too_few"), {{"n", std::to_string(v.count)}});
    case ImportFault::NoSolution:
      return tr("import_no_solution");
    case ImportFault::ManySolutions:
      return tr("import_many_solutions");
  }
  return {};
}

std::string DifficultyText(const std::string& name, const Translate& tr) {
  // A name that comes back unchanged has no term, so it is shown without a lookup.
  std::string term = GradeTerm(name);
  return term == name ? name : tr(term);
}

std::string TechniqueText(const std::string& key, const Translate& tr) { return tr("technique_" + key); }

}  // namespace sudoku
