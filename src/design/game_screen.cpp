#include "design/game_screen.h"

#include "design/themes.h"

#include "board/sudoku_manager.h"
#include "design/custom_windows.h"
#include "design/level_counts.h"
#include "host/click_send_event.h"
#include "host/fire_base_stats.h"
#include "host/host_bridge.h"
#include "platform/audio.h"
#include "screens/desktop_keys.h"
#include "screens/dialog_triggers.h"
#include "screens/main_menu.h"
#include "screens/theme_manager.h"
#include "state/game_manager.h"
#include "ui/stack_manager.h"

namespace design {

namespace {

void SetBoardSounds(sudoku::SudokuManager* board) {
  board->editNoteClip = plat::Clip("note");
  board->editValueClip = plat::Clip("value");
  board->pencilOnClip = plat::Clip("pencil_on");
  board->pencilOffClip = plat::Clip("pencil_off");
  board->gameWinClip = plat::Clip("win");
  board->totalEasyLevel = kTotalEasyLevel;
  board->totalMediumLevel = kTotalMediumLevel;
  board->totalHardLevel = kTotalHardLevel;
  board->totalExpertLevel = kTotalExpertLevel;
}

// The board's calls into the game screen.
void WireBoardToScreen(GameScreen& s) {
  auto& l = s.board->links;
  sudoku::MainMenu* menu = s.menu;
  l.JudgePhause = [menu](bool showAd) { menu->JudgePhause(showAd); };
  l.OnClickOk = [menu] { menu->OnClickOk(); };
  l.UpdateModeUI = [menu] { menu->UpdateModeUI(); };
  l.UpdateTimeUI = [menu] { menu->UpdateTimeUI(); };
  l.UpdateWrongUI = [menu] { menu->UpdateWrongUI(); };
  l.UpdateDailyUI = [menu] { menu->UpdateDailyUI(); };
  l.DailyTimeUI = [menu] { menu->DailyTimeUI(); };
  l.UpdateDailyWrong = [menu] { menu->UpdateDailyWrong(); };
  l.QuitThis = [menu] { menu->QuitThis(); };
  l.ResumeGame = [menu] { menu->ResumeGame(); };
  l.LeaveCustom = [menu] { menu->LeaveCustom(); };
}

// The rows of the back key that call into this screen's controllers.
void WireBackKey(GameScreen& s) {
  auto& h = s.stack->links;
  sudoku::MainMenu* menu = s.menu;
  sudoku::SudokuManager* board = s.board;
  h.FailClickNewGame = [menu] { menu->FailClickNewGame(); };
  h.ResumeGame = [menu] { menu->ResumeGame(); };
  h.LoadNewGame = [board](bool showAd) { board->LoadNewGame(showAd); };
  h.UpdateAllBlockUI = [board] { board->UpdateAllBlockUI(); };
  h.ShowWrongDialog = [board] { board->showWrongDialog(); };
}

}  // namespace

plat::Widget* AsMainButton(plat::Widget* button) {
  button->AddComponent<sudoku::MainButton>();
  return button;
}

void BuildRows(GameScreen& s) {
  s.rows = s.root->AddComponent<ScreenRows>();
  // The bar keeps to the top edge; a taller screen opens its height between the board and the
  // rows around it, a little between the tools and the pad.
  s.barRow = s.rows->Add("Bar", {layout::kBarHeight, 0});
  s.boardRow = s.rows->Add("BoardRow", {layout::kBoardSize, 1, true});
  s.toolsRow = s.rows->Add("ToolsRow", {layout::kToolsHeight, 1});
  s.padRow = s.rows->Add("PadRow", {layout::kPadHeight, 0.25f});
}

void BuildGameScreen(plat::Widget* parent) {
  using plat::Widget;
  Widget* root = parent->CreateChild("GameScreen");
  ScreenSized(root);

  // Controllers first: the bridge must exist before anything talks to the host, and the board
  // controller must start before the screen controller asks it for a game.
  sudoku::AddHostBridge(root);
  root->CreateChild("FireBaseStats")->AddComponent<sudoku::FireBaseStats>();  // its start event
  Widget* controllers = root->CreateChild("Controllers");
  controllers->AddComponent<sudoku::GameManagerHost>();
  auto* inks = controllers->AddComponent<ThemeInks>();
  GameScreen s;
  s.root = root;
  s.stack = controllers->AddComponent<sudoku::StackManager>();
  s.board = controllers->AddComponent<sudoku::SudokuManager>();
  s.menu = controllers->AddComponent<sudoku::MainMenu>();
  s.clicks = controllers->AddComponent<sudoku::ClickSendEvent>();
  s.triggers = controllers->AddComponent<sudoku::DialogTriggers>();
  s.imports = AddCustomImport(controllers);
  SetBoardSounds(s.board);
  // The theme window's object comes first: every element the screen colours joins its lists.
  Widget* themeWindow = root->CreateChild("ThemeManager");
  themeWindow->SetActive(false);
  ScreenSized(themeWindow);
  s.themes = themeWindow->AddComponent<sudoku::ThemeManager>();
  // Texts and cards follow too, the board controller repaints the notes button, and the cells
  // take the new colours at once (not at the next tap).
  s.themes->links.RecolourMore = [inks, board = s.board](const sudoku::Theme& t) {
    inks->Apply(t);
    board->UpdateUI();
    board->UpdateAllBlockUI();
  };

  sudoku::MainMenu* menu = s.menu;
  Kit kit(StoredTheme(), s.themes, inks, [menu] { menu->playSound(plat::Clip("click")); });
  s.kit = &kit;

  kit.MainBg(plat::MakeBox(root, "Background", {plat::kDesignWidth, plat::kDesignHeight}, {}))->SetStretch(true);
  BuildRows(s);
  BuildBar(s);
  BuildBoard(s);
  BuildTools(s);
  BuildCoach(s);
  BuildNumberPad(s);
  BuildNewGameMenu(s);
  BuildStartPanel(s);
  BuildPauseWindow(s);
  BuildFailWindows(s);
  BuildWinWindow(s);
  BuildExitWindow(s);
  BuildDailyWindow(s);
  BuildSettingsWindow(s);
  BuildStatisticsWindow(s);
  BuildThemeWindow(s);
  WireBoardToScreen(s);
  BuildDialogWindows(s);
  BuildCustomParts(s);
  BuildRatingWindow(s);
  BuildGuideWindow(s);  // on top: it opens over everything on the very first start
  WireBackKey(s);
  s.stack->gamePlayScreen = root;
}

}  // namespace design
