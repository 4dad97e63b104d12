// The pause window and the two game-over windows.

#include <algorithm>

#include "board/sudoku_manager.h"
#include "design/dialog_card.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "host/click_send_event.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/main_menu.h"
#include "screens/pause_panel.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Widget;

namespace {

constexpr float kCardWidth = card::kWidth;
constexpr plat::Vec2 kButton{480, 92};
constexpr float kPauseCardHeight = 540;
constexpr float kRestartY = 446;        // centre of the pause window's Restart, in its card
constexpr float kBoardClearance = 24;   // from the board's lower edge to Restart's upper edge

// The windows' titles, by translation term, in the dialogs' card style.
Widget* Title(Kit& kit, Widget* card, const std::string& term, float y) {
  return card::Title(kit, card, plat::Tr(term), y);
}

Widget* Text(Kit& kit, Widget* card, const std::string& name, const std::string& term, float y) {
  Widget* t = kit.Label(card, name, plat::Tr(term), 27, kit.SubTextColor(), {kCardWidth - 50, 40});
  PlaceAt(t, kCardWidth / 2, y);
  return t;
}

// Caption and value of one column of the pause window's summary.
Widget* Summary(Kit& kit, Widget* card, const std::string& term, const std::string& name, float x) {
  PlaceAt(kit.Label(card, name + "Caption", plat::Tr(term), 24, kit.SubTextColor(), {180, 36}), x, 150);
  Widget* value = kit.Label(card, name, "", 34, kit.TextColor(), {180, 48}, true);
  PlaceAt(value, x, 192);
  return value;
}

}  // namespace

void BuildPauseWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::MainMenu* menu = s.menu;
  sudoku::SudokuManager* board = s.board;
  sudoku::ClickSendEvent* clicks = s.clicks;

  Popup p = kit.MakePopup(s.root, "pausePanel", {kCardWidth, kPauseCardHeight});
  Title(kit, p.card, "pause_title", 70);
  auto* panel = p.window->AddComponent<sudoku::PausePanel>();
  panel->levelModel = Summary(kit, p.card, "bar_difficulty", "PauseModeLabel", kCardWidth / 2 - 180);
  menu->modeCaptions.push_back(p.card->Find("PauseModeLabelCaption"));
  panel->wrongText = Summary(kit, p.card, "bar_mistakes", "PauseWrongLabel", kCardWidth / 2);
  panel->timeLabel = Summary(kit, p.card, "bar_time", "PauseTimeLabel", kCardWidth / 2 + 180);

  Widget* cont = kit.WideButton(p.card, "ContinueButton", plat::Tr("pause_continue"), kButton, true,
                                [menu, clicks] {
                                  menu->ResumeGameWithAd();
                                  clicks->PauseClick();
                                },
                                icon::kPlay);
  PlaceAt(AsMainButton(cont), kCardWidth / 2, 330);
  // Restart closes the window; the game stays covered until the replayed board is applied.
  Widget* window = p.window;
  Widget* restart = kit.WideButton(p.card, "RestartButton", plat::Tr("pause_restart"), kButton, false,
                                   [board, window] {
                                     sudoku::ExtentionMethods::Deactivate(window);
                                     board->NewRestartGameWithAd();
                                   },
                                   icon::kRestart);
  PlaceAt(restart, kCardWidth / 2, kRestartY);
  // Focus loss opens this window: a player tapping the board to come back must not hit
  // Restart, so the card sits low enough that Restart lies below the board, or beside it over
  // the other column on a wide screen.
  ScreenRows* rows = s.rows;
  Widget* boardWidget = board->rt;
  p.card->SetLayout([rows, boardWidget](Widget& card) {
    const Arrangement& a = rows->arrangement();
    plat::Vec2 screen = plat::Screen::Size();
    if (a.twoColumns) {
      card.SetLocalPosition(a.side.x + a.side.w / 2 - screen.x / 2, screen.y / 2 - (a.side.y + a.side.h / 2));
      return;
    }
    plat::Rect b = boardWidget->ScreenRect();
    float top = b.Bottom() + kBoardClearance - (kRestartY - kButton.y / 2);
    // Low enough for Restart, yet whole on the screen.
    top = std::min(top, screen.y - kPauseCardHeight);
    card.SetLocalPosition(0, screen.y / 2 - (top + kPauseCardHeight / 2));
  });

  menu->pausePanel = p.window;
  s.stack->pausePanel = p.window;
}

void BuildFailWindows(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::MainMenu* menu = s.menu;
  sudoku::SudokuManager* board = s.board;

  // With a rewarded video ready: a second chance, or a new game.
  Popup video = kit.MakePopup(s.root, "wrongPanel", {kCardWidth, 600});
  card::Picture(kit, video.card, icon::kHeartBroken, 100);
  Title(kit, video.card, "fail_title", 206);
  Text(kit, video.card, "Text", "fail_text", 262);
  Text(kit, video.card, "VideoText", "fail_video_text", 302);
  Widget* watch = kit.WideButton(video.card, "VideoButton", plat::Tr("fail_second_chance"), kButton, true,
                                 [board] { board->AddChance(); }, icon::kVideo);
  PlaceAt(AsMainButton(watch), kCardWidth / 2, 400);
  Widget* again = kit.WideButton(video.card, "NewGameButton", plat::Tr("fail_new_game"), kButton, false,
                                 [board, menu] {
                                   board->HideFailPanel();
                                   menu->FailClickNewGame();
                                 });
  PlaceAt(again, kCardWidth / 2, 514);

  // Without a video: only a new game.
  Popup plain = kit.MakePopup(s.root, "wrongPanel_novideo", {kCardWidth, 470});
  card::Picture(kit, plain.card, icon::kHeartBroken, 100);
  Title(kit, plain.card, "fail_title", 206);
  Text(kit, plain.card, "Text", "fail_text", 262);
  Widget* fresh = kit.WideButton(plain.card, "NewGameButton", plat::Tr("fail_new_game"), kButton, true,
                                 [board, menu] {
                                   board->HideNoVideoFail();
                                   menu->FailClickNewGame();
                                 });
  PlaceAt(AsMainButton(fresh), kCardWidth / 2, 380);

  board->failPlane = video.window;
  board->failPlane_noVideo = plain.window;
  s.stack->wrongPanel = video.window;
  s.stack->wrongPanel_novideo = plain.window;
}

}  // namespace design
