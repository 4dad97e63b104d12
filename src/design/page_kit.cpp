#include "design/page_kit.h"

#include "design/icons.h"
#include "design/screen_frames.h"
#include "platform/animator.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/tweener.h"
#include "ui/popup_animation.h"

namespace design {

using plat::Widget;

Popup MakePage(Kit& kit, Widget* parent, std::string name, const std::string& titleTerm,
               std::function<void()> onBack) {
  Popup p;
  p.window = parent->CreateChild(std::move(name));
  p.window->SetActive(false);
  ScreenSized(p.window);
  p.window->AddCanvasGroup();
  // Takes the taps on the whole screen from the moment the page opens: a quick second tap on
  // what opened it would otherwise reach it again beside the page still sliding in.
  plat::MakeBox(p.window, "Blocker", {plat::kDesignWidth, plat::kDesignHeight}, {0, 0, 0, 0})->SetStretch(true);
  // The page is a column of the reference screen at the top of the screen, on a background that
  // covers the screen; the slide moves it across, the layout keeps it at the top.
  p.card = p.window->CreateChild("Page");
  p.card->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  p.card->SetLayout([](Widget& page) { page.SetLocalPosition(page.localPosition().x, TopColumnCentre().y); });
  CoverScreen(kit.MainBg(plat::MakeBox(p.card, "PageBackground", {plat::kDesignWidth, plat::kDesignHeight}, {})),
              [] { return plat::Vec2{0, TopColumnCentre().y}; });

  Widget* back = kit.IconButton(p.card, "BackButton", icon::kBack, 72, std::move(onBack));
  PlaceAt(back, 58, page::kHeaderY);
  PlaceAt(kit.Label(p.card, "Title", plat::Tr(titleTerm), 40, kit.TextColor(), {460, 60}, true),
          plat::kDesignWidth / 2, page::kHeaderY);

  // The page slides in from the right edge and back out. While it leaves it still covers what
  // lies below, so it takes the taps (and does nothing with them) until it has gone: a quick
  // second tap on its back control would otherwise press what is hidden under it.
  auto* anim = p.window->AddComponent<plat::TriggerAnimator>();
  anim->AddClip({"Open", "Open", [](Widget* w) {
                   Widget* pg = w->Find("Page");
                   plat::Tweener::Get().Kill(pg);
                   w->SetBlocksRaycasts(true);
                   w->canvasGroup()->interactable = true;
                   pg->SetLocalPosition(plat::Screen::Size().x, pg->localPosition().y);
                   plat::Tweener::Get().MoveLocal(pg, {0, pg->localPosition().y, 0}, page::kSlideSeconds);
                 }});
  anim->AddClip({"Close", "Close", [](Widget* w) {
                   Widget* pg = w->Find("Page");
                   plat::Tweener::Get().Kill(pg);
                   w->canvasGroup()->interactable = false;
                   plat::Tweener::Get().MoveLocal(pg, {plat::Screen::Size().x, pg->localPosition().y, 0},
                                                  page::kSlideSeconds, plat::Ease::Default,
                                                  [window = plat::WidgetRef(w)] {
                                                    if (Widget* gone = window.get()) gone->SetBlocksRaycasts(false);
                                                  });
                 }});
  p.window->AddComponent<sudoku::PopupAnimation>(sudoku::PopupAnimation::ANI_MODE::LEFT_2_RIGHT, p.card, nullptr,
                                                 nullptr);
  return p;
}

Widget* MakeCard(Kit& kit, Widget* page, std::string name, float top, float height) {
  Widget* card = kit.Card(plat::MakeBox(page, std::move(name), {page::kCardWidth, height}, {}, 28));
  card->EditGraphic().raycastTarget = false;
  PlaceAt(card, plat::kDesignWidth / 2, top + height / 2);
  return card;
}

}  // namespace design
