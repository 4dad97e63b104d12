// The onboarding guide "NewbieGuidePanel" (four pages, each with a picture drawn from a small
// board) and the rating window "fiveStart" (five stars, submit and close).

#include "design/dialog_card.h"
#include "design/game_screen.h"
#include "design/guide_pictures.h"
#include "design/icons.h"
#include "design/rating_addresses.h"
#include "platform/localization.h"
#include "screens/dialog_triggers.h"
#include "screens/five_star_high_praise.h"
#include "screens/newbie_guide_ui.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Widget;

namespace {

// The popup card and each page on it take this same size, and the rows in GuidePage sit at fixed
// heights inside it: the lowest, the buttons, is centred at 970 and 92 tall, so it ends at 1016 of
// 1060. A lower height has to move those rows too.
constexpr float kGuideWidth = 640;
constexpr float kGuideHeight = 1060;
constexpr plat::Color kGold = {0.96f, 0.72f, 0.2f, 1};

using Picture = void (*)(Kit&, Widget*, float, float);

// Page n (1-4): title, picture, text, the dots of the four pages and its buttons.
Widget* GuidePage(Kit& kit, Widget* card, sudoku::NewBieGuideUI* guide, int n, Picture picture) {
  Widget* page = card->CreateChild("Page" + std::to_string(n));
  page->SetSize(kGuideWidth, kGuideHeight);
  PlaceAt(page, kGuideWidth / 2, kGuideHeight / 2);
  // The page number completes the text keys, so page 2 reads "guide_title2" and "guide_text2";
  // another page needs its own pair of translations.
  std::string k = std::to_string(n);
  PlaceAt(kit.Label(page, "Title", plat::Tr("guide_title" + k), 38, kit.TextColor(), {kGuideWidth - 60, 56}, true),
          kGuideWidth / 2, 108);
  picture(kit, page, kGuideWidth / 2, 390);
  PlaceAt(kit.Label(page, "Text", plat::Tr("guide_text" + k), 28, kit.SubTextColor(), {kGuideWidth - 80, 160}),
          kGuideWidth / 2, 770);
  for (int d = 1; d <= 4; ++d) {
    Widget* dot = plat::MakeBox(page, "Dot" + std::to_string(d), {16, 16}, {}, 8);
    // Each page owns a full set of dots, so the strong one is fixed here and nothing has to
    // repaint it when the page changes.
    d == n ? kit.Dark(dot) : kit.ButtonBg(dot);
    // 2.5 is the middle of 1 to 4, which centres the row: the dots land at x 272, 304, 336 and 368
    // around 320.
    PlaceAt(dot, kGuideWidth / 2 + (d - 2.5f) * 32, 878);
  }

  const float y = 970;
  // The handlers outlive this call, so they copy the component pointer and the page number instead
  // of referring to locals.
  auto next = [guide, n] {
    if (n == 1) guide->hint1_next();
    if (n == 2) guide->hint2_next();
    if (n == 3) guide->hint3_next();
  };
  // Page 1 has no case here because its left button is Skip.
  auto prev = [guide, n] {
    if (n == 2) guide->hint2_up();
    if (n == 3) guide->hint3_up();
    if (n == 4) guide->hint4_up();
  };
  // At 145 either side of the centre, two buttons 270 wide cover 40 to 310 and 330 to 600, leaving
  // a gap of 20.
  const plat::Vec2 half{270, 92};
  if (n == 1)
    PlaceAt(kit.WideButton(page, "SkipButton", plat::Tr("guide_skip"), half, false, [guide] { guide->skipBtOnclick(); }),
            kGuideWidth / 2 - 145, y);
  else
    PlaceAt(kit.WideButton(page, "PrevButton", plat::Tr("guide_prev"), half, false, prev), kGuideWidth / 2 - 145, y);
  // Next, or Done on the last page: the main button Enter presses while its page is shown.
  Widget* forward = n < 4 ? kit.WideButton(page, "NextButton", plat::Tr("guide_next"), half, true, next)
                          : kit.WideButton(page, "DoneButton", plat::Tr("guide_done"), half, true,
                                           [guide] { guide->doneBtOnclick(); });
  PlaceAt(AsMainButton(forward), kGuideWidth / 2 + 145, y);
  // Pages 2 and 3 can be left at once too, from the corner.
  if (n == 2 || n == 3) {
    // The tap area spans y 12 to 68 and so stays clear of the title, which starts at 80.
    Widget* skip = kit.Button(page, "SkipButton", {120, 56}, {0, 0, 0, 0}, 28, [guide] { guide->skipBtOnclick(); });
    PlaceAt(skip, kGuideWidth - 80, 40);
    PlaceAt(kit.Label(skip, "Label", plat::Tr("guide_skip"), 26, kit.SubTextColor(), {120, 56}), 60, 28);
  }
  return page;
}

}  // namespace

void BuildGuideWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  Popup p = kit.MakePopup(s.root, "NewbieGuidePanel", {kGuideWidth, kGuideHeight});
  // The component has to exist before the pages, since their buttons capture its pointer.
  auto* guide = p.window->AddComponent<sudoku::NewBieGuideUI>();
  guide->hint1 = GuidePage(kit, p.card, guide, 1, guide::RulesPicture);
  guide->hint2 = GuidePage(kit, p.card, guide, 2, guide::EnterPicture);
  guide->hint3 = GuidePage(kit, p.card, guide, 3, guide::NotesPicture);
  guide->hint4 = GuidePage(kit, p.card, guide, 4, guide::RepairPicture);
  // The four pages lie on top of each other at the centre of the card, so just the first may start
  // active.
  for (Widget* page : {guide->hint2, guide->hint3, guide->hint4}) page->SetActive(false);
  s.stack->NewbieGuidePanel = p.window;
}

void BuildRatingWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  using namespace card;
  Popup p = kit.MakePopup(s.root, "fiveStart", {kWidth, 500});
  auto* rating = p.window->AddComponent<sudoku::FiveStarHighPraise>();
  rating->xingxingLiang = icon::kStar;
  rating->xingxingAn = icon::kStarOutline;
  rating->storePage = kStorePage;
  rating->feedbackAddress = kFeedbackAddress;

  Widget* close = kit.IconButton(p.card, "CloseButton", icon::kClose, 60, [rating] { rating->OnCloseButtonPressed(); });
  PlaceAt(close, kWidth - 50, 50);
  Title(kit, p.card, plat::Tr("rate_title"), 90);
  Text(kit, p.card, "Text", plat::Tr("rate_text"), 150, 2);
  Widget* stars[5];
  for (int i = 0; i < 5; ++i) {
    // A copy for each pass: the handler keeps its own score from 1 to 5, while i is gone by the
    // time a star is tapped.
    int score = i + 1;
    Widget* hit = kit.Button(p.card, "Star" + std::to_string(score), {96, 96}, {0, 0, 0, 0}, 48,
                             [rating, score] { rating->xingxing(score); });
    // Offsets run from -200 to 200 around the centre; with tap areas 96 wide, neighbours stay 4
    // apart and never overlap.
    PlaceAt(hit, kWidth / 2 + (i - 2) * 100.0f, 280);
    stars[i] = plat::MakeIcon(hit, "Icon", icon::kStarOutline, {80, 80}, kGold);
    PlaceAt(stars[i], 48, 48);
  }
  // The component is given the icons, not the buttons around them, and in score order: the star
  // that sends 1 must be xingxing1.
  rating->xingxing1 = stars[0];
  rating->xingxing2 = stars[1];
  rating->xingxing3 = stars[2];
  rating->xingxing4 = stars[3];
  rating->xingxing5 = stars[4];
  PlaceAt(AsMainButton(kit.WideButton(p.card, "SubmitButton", plat::Tr("rate_submit"), kWideButton, true,
                                      [rating] { rating->OnSubmitBtuuonPressed(); })),
          kWidth / 2, 420);
  s.stack->fiveStart = p.window;
  s.triggers->fiveStart = p.window;
}

}  // namespace design
