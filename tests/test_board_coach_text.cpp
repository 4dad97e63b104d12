// What the coach and the hint's reason line say, in both languages: exact sentences for a table
// of steps, and for every technique a name and a reason with every piece filled in.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "board/coach.h"
#include "board/coach_text.h"
#include "design/game_screen.h"
#include "logic_positions.h"
#include "platform/sdl/text_raster.h"

namespace sudoku {
namespace {

using namespace logic::testing;

// Loads one language file as a flat map and returns a lookup over it. A term the table lacks comes
// back unchanged, so a missing translation shows up as its raw key in the finished sentence; the
// technique test below relies on that. A file that can't be opened or parsed makes the JSON parser
// throw, which fails the calling test.
Translate TableOf(const std::string& lang) {
  std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/lang/" + lang + ".json");
  auto table = std::make_shared<std::map<std::string, std::string>>(
      nlohmann::json::parse(in).get<std::map<std::string, std::string>>());
  // The lambda holds the shared pointer by value, so the table outlives this function and copies
  // of the returned Translate share one map.
  return [table](const std::string& term) {
    auto it = table->find(term);
    return it == table->end() ? term : it->second;
  };
}

// Keeps the step together with the board it was found on, because the reason sentences are built
// from both.
struct Found {
  logic::Step step;
  logic::Board before;
};

// Builds the position listed under the key and asks the solver for its next step, so the sentences
// describe a step really found on that board, not a hand-made one.
Found StepOf(const char* key) {
  for (const StepCase& c : StepCases()) {
    // Wrapping in std::string compares the characters; two const char* would compare addresses.
    if (std::string(c.key) != key) continue;
    const logic::Board before = logic::BoardOf(PositionOf(c.Make()));
    return {*logic::FindNextStep(before), before};
  }
  // ADD_FAILURE records the failure without returning, which suits a function that must return a
  // value; the caller then goes on with an empty Found.
  ADD_FAILURE() << "no position for " << key;
  return {};
}

TEST(CoachText, SentencesOfATableOfSteps) {
  const Translate en = TableOf("en"), zh = TableOf("zh");
  struct Row {
    const char* key;
    // A plain function pointer, so the lambdas below must stay free of captures; they get the step
    // and the table as arguments.
    std::string (*say)(const Found&, const Translate&);
    const char* english;
    const char* chinese;
  };
  auto reason = [](const Found& f, const Translate& tr) { return StepReason(f.step, f.before, tr); };
  auto name = [](const Found& f, const Translate& tr) { return StepName(f.step, tr); };
  // With false the sentence ends in "using all candidates", as the naked-pair row expects.
  auto coachNames = [](const Found& f, const Translate& tr) { return CoachNames(f.step, false, tr); };
  auto coachShows = [](const Found& f, const Translate& tr) { return CoachShows(f.step, f.before, true, tr); };
  // The empty first argument means no step for the asked cell, so the line names the next step
  // elsewhere: for "pointing", a pointing pair in box 1.
  auto notYet = [](const Found& f, const Translate& tr) { return HintReason(std::nullopt, f.step, f.before, tr); };
  const Row rows[] = {
      {"hidden-single-box", reason, "Hidden single: 7 can go only here in box 5",
       "隐性唯一数：第 5 宫中 7 只能填在这里"},
      {"hidden-single-column", reason, "Hidden single: 3 can go only here in column 5",
       "隐性唯一数：第 5 列中 3 只能填在这里"},
      {"full-house", reason, "Full house: 9 is the only digit missing in row 1", "最后一格：第 1 行只缺 9"},
      {"naked-single", name, "a naked single at row 5, column 5", "第 5 行第 5 列的唯一余数"},
      {"pointing", notYet, "Not yet deducible here: the next step is a pointing pair in box 1",
       "这一格还无法直接推出：下一步是第 1 宫的宫内区块"},
      {"pointing", reason, "Pointing: in box 1 the 4s lie only in row 1, so the rest of row 1 has no 4",
       "宫内区块：第 1 宫中的 4 都在第 1 行上，所以第 1 行的其他格不能填 4"},
      {"claiming", coachShows, "Claiming: in row 5 the 6s lie only in box 5, so the rest of box 5 has no 6",
       "行列区块：第 5 行中的 6 都在第 5 宫里，所以第 5 宫的其他格不能填 6"},
      {"naked-pair", coachNames, "Next step: a naked pair in row 1, using all candidates",
       "下一步：第 1 行的显性数对（按全部候选数）"},
      {"naked-pair", reason, "Naked pair: these cells of row 1 hold only 1 and 2, so its other cells lose them",
       "显性数对：第 1 行中这几格只能填 1、2，所以第 1 行的其他格不能填这些数"},
      {"hidden-triple", reason,
       "Hidden triple: 7, 8 and 9 fit only these cells of row 1, so the cells lose their other candidates",
       "隐性三数组：第 1 行中 7、8、9 只能填在这几格，所以这几格的其他候选数可以删去"},
      {"x-wing", reason,
       "X-Wing: the 5s of rows 2 and 5 lie only in columns 3 and 8, so the rest of columns 3 and 8 has no 5",
       "X-Wing：第 2、5 行中的 5 都在第 3、8 列上，所以第 3、8 列的其他格不能填 5"},
      {"w-wing", reason,
       "W-Wing: two cells with only 1 and 2 are linked by the 1s of row 5, so cells seeing both lose 2",
       "W-Wing：两个只剩 1、2 的格由第 5 行的 1 相连，所以同时看到这两格的格不能填 2"},
      {"x-chain", name, "an X-chain on 7s", "数字 7 的 X 链"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Found f = StepOf(row.key);
    EXPECT_EQ(row.say(f, en), row.english);
    EXPECT_EQ(row.say(f, zh), row.chinese);
  }
  EXPECT_EQ(CoachWrongDigit(4, en), "This 4 is not right");
  EXPECT_EQ(CoachWrongDigit(4, zh), "这个 4 不对");
  // With no step for the cell and none on the board, the line falls back to saying that guessing
  // is needed.
  EXPECT_EQ(HintReason(std::nullopt, std::nullopt, logic::Board(), en),
            "Not yet deducible here: no logical step is left, the position needs guessing");
}

TEST(CoachText, EveryTechniqueIsNamedAndExplainedInBothLanguages) {
  for (const char* lang : {"en", "zh"}) {
    const Translate tr = TableOf(lang);
    for (const StepCase& c : StepCases()) {
      SCOPED_TRACE(std::string(lang) + " " + c.key);
      const Found f = StepOf(c.key);
      for (const std::string& line : {CoachNames(f.step, false, tr), CoachShows(f.step, f.before, false, tr)}) {
        // A brace left in the text is a placeholder that was never filled in; "step_" or "coach_"
        // is a key that TableOf found no entry for.
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
        EXPECT_EQ(line.find("step_"), std::string::npos) << line;
        EXPECT_EQ(line.find("coach_"), std::string::npos) << line;
      }
    }
  }
}

// Every sentence the coach and the hint's line say, in both languages and both forms, lies whole
// in the line's label at the size the coach picks for it, as the game's text raster lays it out
// (Chinese lines are taller than Latin ones), and stays readable.
TEST(CoachText, EverySentenceFitsTheLineWhole) {
  // The skip leaves the test before the metrics are installed, so there is nothing to restore.
  if (!plat::sdl::TextRaster::Get().Available()) GTEST_SKIP() << "no fonts installed";
  // The metrics are set globally and stay until the reset at the end. Checks in between should be
  // EXPECT, since a failing ASSERT would return early and leave them in place for later tests.
  plat::SetTextMetrics(&plat::sdl::TextRaster::Metrics());
  const plat::Vec2 box{plat::kDesignWidth - 2 * design::layout::kSideMargin - 24, design::layout::kCoachLineHeight - 4};
  // Starts at the largest size the coach may use and only goes down, so it ends as the smallest
  // size picked over both languages, all steps and both forms.
  float smallest = design::layout::kCoachFontSize;
  for (const char* lang : {"en", "zh"}) {
    const Translate tr = TableOf(lang);
    for (const StepCase& c : StepCases()) {
      const Found f = StepOf(c.key);
      // Only the two coach sentences depend on this flag; the reason and hint lines are the same
      // in both passes.
      for (bool fromNotes : {false, true}) {
        for (const std::string& line :
             {CoachNames(f.step, fromNotes, tr), CoachShows(f.step, f.before, fromNotes, tr),
              StepReason(f.step, f.before, tr), HintReason(std::nullopt, f.step, f.before, tr)}) {
          const float size = Coach::LineFontSize(line, box, design::layout::kCoachFontSize);
          smallest = std::min(smallest, size);
          // Measures again at the chosen size, wrapped to the box width, so the height covers all
          // wrapped lines.
          EXPECT_LE(plat::TextHeight(line, size, false, box.x), box.y) << lang << " " << c.key << ": " << line;
        }
      }
    }
  }
  // Fitting alone could be met by shrinking the text without end, so the smallest size has a floor
  // of 18.
  EXPECT_GE(smallest, 18) << "the longest sentence's font";
  plat::SetTextMetrics(nullptr);
}

}  // namespace
}  // namespace sudoku
