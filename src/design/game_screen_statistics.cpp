// The statistics window: a page with one card per classic difficulty and one for the player's
// custom puzzles (games completed, best and average time, longest win streak, and its reset
// button), and the confirmation dialog that a reset asks first ("waringPanel").

#include <iterator>
#include <memory>
#include <string>

#include "design/game_screen.h"
#include "design/icons.h"
#include "design/page_kit.h"
#include "platform/localization.h"
#include "screens/main_menu.h"
#include "screens/statistics_data.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Widget;

namespace {

// Five cards fit above the place a host's banner takes, their reset buttons as readable as ever.
constexpr float kCardHeight = 204;
constexpr float kCardGap = 6;
constexpr float kTitleRow = 80;
// The reset button: its label (0.36 of its height) is 28 units, 14 pixels on a 360x640 phone.
constexpr plat::Vec2 kResetButton{216, 78};
constexpr float kCellHeight = 58;
const char* const kLineTerms[] = {"classic_easy", "classic_medium", "classic_hard", "classic_expert", "stats_custom"};
static_assert(std::size(kLineTerms) == sudoku::StatisticsData::kLines);

// One figure of a card: caption over value, in the cell at column `col`, row `row`.
Widget* Figure(Kit& kit, Widget* card, const std::string& term, const std::string& name, int col, int row) {
  float cellWidth = page::kCardWidth / 2;
  float x = cellWidth * (col + 0.5f);
  float y = kTitleRow + 4 + kCellHeight * row;
  PlaceAt(kit.Label(card, name + "Caption", plat::Tr(term), 20, kit.SubTextColor(), {cellWidth - 40, 26}), x,
          y + 12);
  Widget* value = kit.Label(card, name, "0", 30, kit.TextColor(), {cellWidth - 40, 36}, true);
  PlaceAt(value, x, y + 40);
  return value;
}

void BuildConfirmation(GameScreen& s, sudoku::StatisticsData* stats) {
  Popup p = s.kit->MakeQuestion(s.root, "waringPanel", "reset_title", "reset_text", "reset_cancel", "reset_ok");
  p.card->Find("CancelButton")->button()->AddListener([stats] { stats->OnClickCancel(); });
  AsMainButton(p.card->Find("OkButton"))->button()->AddListener([stats] { stats->OnClickOK(); });
  stats->warning = p.window;
  s.stack->waringPanel = p.window;
}

}  // namespace

void BuildStatisticsWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  // The page's back button calls the component that the page then carries.
  auto owner = std::make_shared<sudoku::StatisticsData*>(nullptr);
  Popup p = MakePage(kit, s.root, "statisticsPanel", "stats_title", [owner] { (*owner)->OnClickBack(); });
  sudoku::StatisticsData* stats = *owner = p.window->AddComponent<sudoku::StatisticsData>();

  for (int i = 0; i < sudoku::StatisticsData::kLines; ++i) {
    std::string n = std::to_string(i);
    Widget* card = MakeCard(kit, p.card, "Mode" + n, page::kFirstCardTop + i * (kCardHeight + kCardGap), kCardHeight);
    PlaceAt(kit.Label(card, "Mode", plat::Tr(kLineTerms[i]), 30, kit.TextColor(), {300, 44}, true,
                      plat::TextAlign::Left),
            32 + 150, kTitleRow / 2 + 4);
    Widget* reset = kit.WideButton(card, "Reset" + std::to_string(i + 1), plat::Tr("stats_reset"), kResetButton, false,
                                   [stats, i] { stats->OnClickReset(i + 1); }, icon::kRestart);
    PlaceAt(reset, page::kCardWidth - 24 - kResetButton.x / 2, kTitleRow / 2 + 2);
    stats->complete[i] = Figure(kit, card, "stats_completed", "Complete" + n, 0, 0);
    stats->longWin[i] = Figure(kit, card, "stats_longest", "LongWin" + n, 1, 0);
    stats->bestTime[i] = Figure(kit, card, "stats_best", "Best" + n, 0, 1);
    stats->averageTime[i] = Figure(kit, card, "stats_average", "Average" + n, 1, 1);
  }
  BuildConfirmation(s, stats);

  s.menu->statisPanel = p.window;
  s.menu->tempStatis = stats;
  s.stack->statisticsPanel = p.window;
}

}  // namespace design
