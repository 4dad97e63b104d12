// The dialogs of the game screen that ask the player something: the leave-game confirmation,
// the two-page explanation of the three-mistakes rule, the offer of the next difficulty, the
// free-hints offer and the completion window after the last shipped puzzle. The rules of when
// each opens live in DialogTriggers.

#include "board/sudoku_manager.h"
#include "design/dialog_card.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "platform/localization.h"
#include "screens/dialog_triggers.h"
#include "screens/error_hint_panel.h"
#include "screens/five_hint_level.h"
#include "screens/free_hints.h"
#include "screens/main_menu.h"
#include "screens/quit_panel.h"
#include "ui/stack_manager.h"
#include "ui/extention_methods.h"

namespace design {

using plat::Widget;
using namespace card;

namespace {

void BuildQuitWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  Popup p = kit.MakePopup(s.root, "quitPanel", {kWidth, 470});
  Picture(kit, p.card, icon::kHome, 100);
  Title(kit, p.card, plat::Tr("quit_title"), 200);
  s.menu->describe = Text(kit, p.card, "ClassicText", plat::Tr("quit_text_classic"), 256, 2);
  s.menu->daily_des = Text(kit, p.card, "DailyText", plat::Tr("quit_text_daily"), 256, 2);
  s.menu->daily_des->SetActive(false);
  auto* panel = p.card->AddComponent<sudoku::QuitPanel>();
  panel->quitPanel = p.window;
  ButtonPair(kit, p.card, 395, "CancelButton", plat::Tr("quit_cancel"), [panel] { panel->OnClickCancel(); },
             "OkButton", plat::Tr("quit_ok"), [panel] { panel->OnClickOk(); });
  s.stack->quitPanel = p.window;
}

// One page of the explanation: its picture and its text, both switched by the controller.
void ErrorHintPage(Kit& kit, Widget* card, const char* icon, const std::string& title, const std::string& text,
                   Widget*& picture, Widget*& content) {
  picture = Picture(kit, card, icon, 100);
  content = card->CreateChild("Content");
  content->SetSize(kWidth, 300);
  PlaceAt(content, kWidth / 2, 300);
  Title(kit, content, title, 50);
  Text(kit, content, "Text", text, 110, 3);
}

void BuildErrorHintWindow(GameScreen& s, sudoku::DialogTriggers* triggers) {
  Kit& kit = *s.kit;
  Popup p = kit.MakePopup(s.root, "ErrorHintPanel", {kWidth, 560});
  auto* panel = p.card->AddComponent<sudoku::ErrorHintPanel>();
  panel->quitPanel = p.window;
  ErrorHintPage(kit, p.card, icon::kHeartBroken, plat::Tr("errhint_title1"), plat::Tr("errhint_text1"),
                panel->hint1ImGo, panel->hint1ContentGo);
  ErrorHintPage(kit, p.card, icon::kVideo, plat::Tr("errhint_title2"), plat::Tr("errhint_text2"), panel->hint2ImGo,
                panel->hint2ContentGo);
  // The controller shows one page's picture, text and button at a time; Enter presses the shown
  // page's button.
  Widget* next = kit.WideButton(p.card, "NextButton", plat::Tr("guide_next"), kWideButton, true,
                                [panel] { panel->OnClickOk(); });
  PlaceAt(AsMainButton(next), kWidth / 2, 480);
  Widget* ok = kit.WideButton(p.card, "OkButton", plat::Tr("errhint_ok"), kWideButton, true,
                              [panel] { panel->OnClickOk1(); });
  PlaceAt(AsMainButton(ok), kWidth / 2, 480);
  panel->okBt = next;
  panel->okBt1 = ok;
  s.stack->ErrorHintPanel = p.window;
  triggers->ErrorHintPanel = p.window;
}

// What an offer window (the next difficulty, the free hints) shows: its script name, picture,
// title and text, and its two answers' button names and texts.
struct Offer {
  const char* name;
  const char* icon;
  const char* title;
  const char* text;
  const char* declineButton;
  const char* declineText;
  const char* takeButton;
  const char* takeText;
};

// An offer the player declines (left) or takes (right, the main button Enter presses).
// `attach` adds the window's controller, whose `decline` and `take` the answers call.
template <class Controller, class Attach>
Widget* BuildOfferWindow(GameScreen& s, const Offer& o, Attach attach, void (Controller::*decline)(),
                         void (Controller::*take)()) {
  Kit& kit = *s.kit;
  Popup p = kit.MakePopup(s.root, o.name, {kWidth, 470});
  Picture(kit, p.card, o.icon, 100);
  Title(kit, p.card, plat::Tr(o.title), 200);
  Text(kit, p.card, "Text", plat::Tr(o.text), 256, 2);
  Controller* controller = attach(p);
  ButtonPair(
      kit, p.card, 390, o.declineButton, plat::Tr(o.declineText), [controller, decline] { (controller->*decline)(); },
      o.takeButton, plat::Tr(o.takeText), [controller, take] { (controller->*take)(); });
  return p.window;
}

void BuildOfferWindows(GameScreen& s, sudoku::DialogTriggers* triggers) {
  using sudoku::FiveHintLevel;
  using sudoku::FreeHints;
  s.stack->FiveHintLevel = triggers->FiveHintLevel = BuildOfferWindow(
      s,
      {"FiveHintLevel", icon::kTrophy, "five_title", "five_text", "CancelButton", "five_cancel", "OkButton", "five_ok"},
      [](Popup& p) {
        auto* panel = p.card->AddComponent<FiveHintLevel>();
        panel->quitPanel = p.window;
        return panel;
      },
      &FiveHintLevel::OnClickCancel, &FiveHintLevel::OnClickOk);
  s.stack->freeHint = triggers->freeHint = BuildOfferWindow(
      s, {"freeHint", icon::kHint, "free_title", "free_text", "NoButton", "free_no", "WatchButton", "free_watch"},
      [](Popup& p) { return p.window->AddComponent<FreeHints>(); }, &FreeHints::OnClickNo, &FreeHints::OnClickWatch);
}

void BuildGameCompletedWindow(GameScreen& s, sudoku::DialogTriggers* triggers) {
  Kit& kit = *s.kit;
  Popup p = kit.MakePopup(s.root, "GameCompleted", {kWidth, 470});
  Picture(kit, p.card, icon::kCrown, 100);
  Title(kit, p.card, plat::Tr("completed_title"), 200);
  Text(kit, p.card, "Text", plat::Tr("completed_text"), 256, 2);
  Widget* window = p.window;
  PlaceAt(AsMainButton(kit.WideButton(p.card, "OkButton", plat::Tr("completed_ok"), kWideButton, true,
                                      [window] { sudoku::ExtentionMethods::Deactivate(window); })),
          kWidth / 2, 390);
  s.stack->GameCompleted = p.window;
  triggers->GameCompleted = p.window;
}

}  // namespace

void BuildDialogWindows(GameScreen& s) {
  sudoku::DialogTriggers* triggers = s.triggers;
  s.board->links.ThirdMistake = [triggers](int mistakes) { triggers->OnThirdMistake(mistakes); };
  BuildQuitWindow(s);
  BuildErrorHintWindow(s, triggers);
  BuildOfferWindows(s, triggers);
  BuildGameCompletedWindow(s, triggers);
}

}  // namespace design
