#include "screens/import_text.h"

#include "state/custom_puzzles.h"


namespace sudoku {

using logic::ImportFault;

std::string FillIn(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
  for (const auto& [name, value] : values) {
    const std::string key = std::string("{") + name + "}";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

namespace {

std::string HouseText(int unit, const TermText& tr) {
  const char* term = unit < 9 ? "import_row" : unit < 18 ? "import_column" : "import_box";
  return FillIn(tr(term), {{"n", std::to_string(unit % 9 + 1)}});
}

}  // namespace

std::string RefusalText(const logic::Import& v, bool nothingPasted, const TermText& tr) {
  if (nothingPasted) return tr("import_nothing");
  switch (v.fault) {
    case ImportFault::None: return {};
    case ImportFault::DigitGroups: return tr("import_digit_groups");
    case ImportFault::Character:
      return FillIn(tr(v.line > 0 ? "import_character_on_line" : "import_character"),
                    {{"c", v.character}, {"line", std::to_string(v.line)}, {"column", std::to_string(v.column)}});
    case ImportFault::LineLength:
      return FillIn(tr("import_line_length"), {{"line", std::to_string(v.line)}, {"n", std::to_string(v.count)}});
    case ImportFault::CellCount: return FillIn(tr("import_cell_count"), {{"n", std::to_string(v.count)}});
    case ImportFault::Clash:
      return FillIn(tr("import_clash"), {{"d", std::to_string(v.digit)}, {"house", HouseText(v.house, tr)}});
    case ImportFault::TooFewGivens: return FillIn(tr("import_too_few"), {{"n", std::to_string(v.count)}});
    case ImportFault::NoSolution: return tr("import_no_solution");
    case ImportFault::ManySolutions: return tr("import_many_solutions");
  }
  return {};
}

std::string DifficultyText(const std::string& name, const TermText& tr) {
  std::string term = GradeTerm(name);
  return term == name ? name : tr(term);
}

std::string TechniqueText(const std::string& key, const TermText& tr) { return tr("technique_" + key); }

}  // namespace sudoku
