// The start screen: the title mark and name, Classic (the game of the chosen difficulty) and
// Daily Challenge, and a new game of each difficulty. It paints with the stored theme; the
// title mark and the difficulty buttons take the theme colour of ChangeTheMe.

#include <array>

#include "design/custom_windows.h"
#include "design/icons.h"
#include "design/screen_frames.h"
#include "design/screens.h"
#include "design/start_title.h"
#include "design/themes.h"
#include "design/ui_kit.h"
#include "platform/localization.h"
#include "screens/c_utils.h"
#include "screens/change_the_me.h"
#include "screens/custom_import.h"
#include "screens/desktop_keys.h"
#include "screens/difficulty_item.h"
#include "screens/init_controller.h"
#include "state/game_manager.h"

namespace design {

using plat::Widget;

namespace {

constexpr float kCentreX = plat::kDesignWidth / 2;
constexpr plat::Vec2 kDifficulty{272, 96};
const char* const kDifficultyTerms[] = {"classic_easy", "classic_medium", "classic_hard", "classic_expert"};
const char* const kDifficultyNames[] = {"Easy", "Medium", "Hard", "Expert"};

// The theme colours of the title and the difficulty buttons: each theme's strong colour, which
// carries the light labels of primary buttons readably.
plat::Color StartColour(int theme) { return Themes()[theme].darkColor; }

void SetColours(sudoku::InitController* init, sudoku::ChangeTheMe* change) {
  init->theMe_00 = StartColour(0);
  init->theMe_01 = StartColour(1);
  init->theMe_02 = StartColour(2);
  plat::Color* own[] = {&change->theMe_00, &change->theMe_01, &change->theMe_02,
                        &change->theMe_03, &change->theMe_04, &change->theMe_05};
  for (int i = 0; i < 6; ++i) *own[i] = StartColour(i);
}

}  // namespace

Widget* BuildStartTitle(Kit& kit, Widget* parent) {
  Widget* mark = plat::MakeIcon(parent, "TitleMark", icon::kSudokuMark, {208, 208}, kit.theme.darkColor);
  PlaceAt(mark, kCentreX, start_layout::kTitleMarkY);
  Widget* title = kit.Label(parent, "Title", plat::Tr("game_title"), 84, kit.TextColor(), {600, 110}, true);
  PlaceAt(title, kCentreX, start_layout::kTitleMarkY + 178);
  PlaceAt(kit.Label(parent, "Subtitle", plat::Tr("start_subtitle"), 30, kit.SubTextColor(), {600, 44}), kCentreX,
          start_layout::kTitleMarkY + 244);
  return mark;
}

std::array<Widget*, 4> BuildDifficultyButtons(Kit& kit, Widget* parent, plat::Color fill,
                                              const std::function<void(int)>& onChoose) {
  float listTop = start_layout::kDailyY + 108;
  PlaceAt(kit.Label(parent, "DifficultyCaption", plat::Tr("start_new_game"), 28, kit.SubTextColor(), {600, 44}),
          kCentreX, listTop);
  Widget* list = parent->CreateChild("Difficulties");
  list->SetSize(kDifficulty.x * 2 + 16, kDifficulty.y * 2 + 16);
  list->EditGraphic().raycastTarget = false;
  PlaceAt(list, kCentreX, listTop + 48 + list->size().y / 2);
  std::array<Widget*, 4> buttons{};
  for (int i = 0; i < 4; ++i) {
    std::function<void()> click;
    if (onChoose) click = [onChoose, i] { onChoose(i); };
    Widget* b = kit.Button(list, kDifficultyNames[i], kDifficulty, fill, kDifficulty.y / 2, std::move(click));
    const int row = i / 2, col = i % 2;
    PlaceAt(b, kDifficulty.x / 2 + col * (kDifficulty.x + 16), kDifficulty.y / 2 + row * (kDifficulty.y + 16));
    PlaceAt(kit.Label(b, "Label", plat::Tr(kDifficultyTerms[i]), 34, kit.theme.boxNormalColor, kDifficulty, true),
            kDifficulty.x / 2, kDifficulty.y / 2);
    buttons[i] = b;
  }
  return buttons;
}

void BuildStartScreen(Widget* parent) {
  Widget* root = parent->CreateChild("StartScreen");
  ScreenSized(root);
  const sudoku::Theme& theme = sudoku::CurrentTheme();
  Kit kit(theme, nullptr, nullptr, [] { sudoku::GameManager::PlaySound(plat::Clip("click")); });

  Widget* controllers = root->CreateChild("Controllers");
  // Made first: its Start colours the title, ChangeTheMe's Start then colours it for all six
  // themes, so the title always matches the difficulty buttons.
  auto* init = controllers->AddComponent<sudoku::InitController>([](Widget* p) { AddGameMaster(p); });
  auto* change = controllers->AddComponent<sudoku::ChangeTheMe>();
  controllers->AddComponent<sudoku::GameManagerHost>();  // the click sound
  SetColours(init, change);

  plat::MakeBox(root, "Background", {plat::kDesignWidth, plat::kDesignHeight}, theme.MainBgColor)->SetStretch(true);

  Widget* mark = BuildStartTitle(kit, root);
  init->title_image = mark;
  change->title_image = mark;

  Widget* classic = kit.WideButton(root, "ClassicButton", plat::Tr("start_classic"), start_layout::kChoice, true,
                                   [init] { init->OnClick(2); }, icon::kPlay);
  PlaceAt(classic, kCentreX, start_layout::kClassicY);
  classic->AddComponent<sudoku::MainButton>();  // Enter on the desktop
  Widget* daily = kit.WideButton(root, "DailyButton", plat::Tr("menu_daily"), start_layout::kChoice, false,
                                 [init] { init->OnClick(1); }, icon::kCalendar);
  PlaceAt(daily, kCentreX, start_layout::kDailyY);

  // A game of one difficulty: the buttons' order is the difficulty (DifficultyItem).
  std::array<Widget*, 4> buttons = BuildDifficultyButtons(kit, root, theme.darkColor, nullptr);
  for (Widget* b : buttons) b->AddComponent<sudoku::DifficultyItem>();
  change->easy_bt = buttons[0];
  change->medium_bt = buttons[1];
  change->hard_bt = buttons[2];
  change->expert_bt = buttons[3];

  // The player's own puzzles; their windows go over everything else.
  sudoku::CustomImport* imports = AddCustomImport(controllers);
  BuildCustomEntries(kit, root, imports, start_layout::kCustomY);
  BuildCustomWindows(kit, root, imports, false);
  imports->links.Play = [] { sudoku::CUtils::LoadScene(design::kClassicScreen, true); };
  imports->links.Pastes = [] { return true; };
  imports->links.BoardPuzzle = [] { return std::string(); };  // no board here
  init->links.WindowTakesBackKey = [imports] { return imports->TakeBackKey(); };
}

}  // namespace design
