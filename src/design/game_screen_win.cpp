// The win window "NewGameCompleted": the particles over the board, then the dialog with the
// title and picture (classic or daily), the difficulty, the time, the best time, the daily
// award row with its cup, and the new-game button.

#include <optional>

#include "board/sudoku_manager.h"
#include "design/cup_tint.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "host/click_send_event.h"
#include "platform/animator.h"
#include "platform/localization.h"
#include "platform/tweener.h"
#include "screens/dialog_triggers.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Color;
using plat::Widget;

namespace {

constexpr float kCardWidth = 600;
// The card ends below its button; the daily award row adds its height above the button.
constexpr float kButtonHeight = 96;
constexpr float kClassicButtonY = 546;   // below the best-time row
constexpr float kDailyButtonY = 626;     // below the award row
constexpr float kBelowButton = 48;

// Classic and daily wins share the card: it is as tall as what it shows, with no empty band
// above the button where the daily award row would be. The card hangs from its top edge, so
// only its bottom and the button move.
class WinCardFit : public plat::Component {
 public:
  WinCardFit(Widget* daily, Widget* button) : daily_(daily), button_(button) {}
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    bool daily = daily_->activeSelf();
    if (daily == fittedDaily_) return;
    fittedDaily_ = daily;
    float buttonY = daily ? kDailyButtonY : kClassicButtonY;
    float height = buttonY + kButtonHeight / 2 + kBelowButton;
    widget()->SetSize(kCardWidth, height);
    widget()->SetLocalPosition(0, height / 2);
    PlaceAt(button_, kCardWidth / 2, buttonY);
  }
  Widget* daily_;
  Widget* button_;
  std::optional<bool> fittedDaily_;
};

// Keeps the particles over the board, wherever the layout put it and at its size.
void FollowBoard(Widget* particles, Widget* board) {
  particles->SetLayout([board = plat::WidgetRef(board)](Widget& self) {
    Widget* b = board.get();
    if (!b || !self.parent()) return;
    float k = b->WorldScaleX() / self.parent()->WorldScaleX();
    self.SetLayoutScale(k);
    self.SetWorldPosition(b->worldPosition());
  });
}

// A row of the dialog: caption on the left, value on the right.
Widget* Row(Kit& kit, Widget* parent, const std::string& term, const std::string& name, float y) {
  PlaceAt(kit.Label(parent, name + "Caption", plat::Tr(term), 28, kit.SubTextColor(), {300, 44}, false,
                    plat::TextAlign::Left),
          60 + 150, y);
  Widget* value = kit.Label(parent, name, "", 32, kit.TextColor(), {240, 44}, true, plat::TextAlign::Right);
  PlaceAt(value, kCardWidth - 60 - 120, y);
  return value;
}

Widget* BigIcon(Widget* parent, const std::string& name, const char* icon, Color c, float y, float size = 150) {
  Widget* w = plat::MakeIcon(parent, name, icon, {size, size}, c);
  PlaceAt(w, kCardWidth / 2, y);
  return w;
}

}  // namespace

void BuildWinWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::SudokuManager* board = s.board;
  sudoku::ClickSendEvent* clicks = s.clicks;
  const sudoku::Theme& t = kit.theme;

  Widget* window = s.root->CreateChild("NewGameCompleted");
  window->SetActive(false);
  ScreenSized(window);

  // From the moment the board is complete nothing below takes a tap: a new game or a pause
  // started during the celebration would be overtaken by the win dialog it leads to.
  plat::MakeBox(window, "InputBlock", {plat::kDesignWidth, plat::kDesignHeight}, Color{0, 0, 0, 0})->SetStretch(true);

  // Particles burst over the board while the board stays visible.
  Widget* particles = window->CreateChild("Particles");
  particles->SetSize(layout::kBoardSize, layout::kBoardSize);
  FollowBoard(particles, board->rt);
  auto& fx = particles->AddParticles();
  fx.colorA = kGold;
  fx.colorB = t.darkColor;
  fx.count = 120;
  board->particle = particles;

  // The dialog is transparent and lets taps through until the win routine shows it.
  Widget* dialog = window->CreateChild("WinDialog");
  ScreenSized(dialog);
  dialog->AddCanvasGroup();
  dialog->SetCanvasAlpha(0);
  dialog->SetBlocksRaycasts(false);
  plat::MakeBox(dialog, "Backdrop", {plat::kDesignWidth, plat::kDesignHeight}, Color{0.05f, 0.07f, 0.1f, 0.55f})
      ->SetStretch(true);
  Widget* card = kit.Card(plat::MakeBox(dialog, "Card", {kCardWidth, 720}, {}, 40));
  card->SetPivot({0.5f, 1});
  card->SetLocalPosition(0, 360);
  auto* anim = dialog->AddComponent<plat::TriggerAnimator>();
  anim->AddClip({"GameOver", "GameOver", [card](Widget*) {
                   card->SetLocalScale(0.85f);
                   plat::Tweener::Get().Scale(card, 1.0f, 0.4f, plat::Ease::OutBack);
                 }});
  board->gameCompletedDailog = dialog;

  // Classic: a trophy and "Excellent!"; daily: a star medal and "Challenge Complete!".
  board->one_putong = BigIcon(card, "ClassicPicture", icon::kTrophy, kGold, 120);
  board->title_putong = kit.Label(card, "ClassicTitle", plat::Tr("win_title"), 46, kit.TextColor(), {540, 64}, true);
  PlaceAt(board->title_putong, kCardWidth / 2, 244);
  Widget* daily = card->CreateChild("DailyAward");
  daily->SetSize(kCardWidth, 720);
  PlaceAt(daily, kCardWidth / 2, 360);
  board->one_award = daily;
  BigIcon(daily, "DailyPicture", icon::kStar, kGold, 120);
  board->title_award = kit.Label(card, "DailyTitle", plat::Tr("win_daily_title"), 46, kit.TextColor(), {540, 64}, true);
  PlaceAt(board->title_award, kCardWidth / 2, 244);
  daily->SetActive(false);
  board->title_award->SetActive(false);

  board->modeLbl = Row(kit, card, "win_mode", "WinMode", 320);
  board->modeCaption = card->Find("WinModeCaption");
  board->timeLbl = Row(kit, card, "win_time", "WinTime", 384);
  board->bestTimeLbl = Row(kit, card, "win_best_time", "WinBestTime", 448);

  // Daily wins of the month, with the cup earned at 10, 20 and 30.
  board->award = BigIcon(daily, "Award", icon::kMedal, kGold, 516, 60);
  PlaceAt(board->award, 90, 516);
  board->plate = BigIcon(daily, "Plate", icon::kCupBronze, kBronze, 516, 60);
  board->plate->AddComponent<CupTint>();  // the metal of the cup it shows
  PlaceAt(board->plate, 90, 516);
  board->plate->SetActive(false);
  board->plate_01 = icon::kCupBronze;
  board->plate_02 = icon::kCupSilver;
  board->plate_03 = icon::kCupGold;
  PlaceAt(kit.Label(daily, "AwardCaption", plat::Tr("win_daily_wins"), 26, kit.SubTextColor(), {340, 44}, false,
                    plat::TextAlign::Left),
          140 + 170, 516);
  board->award_num = kit.Label(daily, "AwardNum", "0", 34, kit.TextColor(), {100, 44}, true, plat::TextAlign::Right);
  PlaceAt(board->award_num, kCardWidth - 60 - 50, 516);

  sudoku::DialogTriggers* triggers = s.triggers;
  Widget* button = kit.WideButton(card, "WinButton", plat::Tr("New Game"), {480, kButtonHeight}, true, [clicks, triggers] {
    clicks->ClassicWinClick();
    clicks->WinGameNewGame();
    triggers->LeaveWinDialog();  // the next board, with an offer when one is due
  });
  AsMainButton(button);
  card->AddComponent<WinCardFit>(daily, button);
  board->bt_text = button->Find("Label");

  s.stack->NewGameCompleted = window;
}

}  // namespace design
