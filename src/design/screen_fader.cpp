// The fade between screens: a full-screen plane in the screen colour that fades in before a
// screen change and out after it. It is made once and kept across screens.

#include "design/screens.h"
#include "design/screen_frames.h"

#include "board/theme.h"
#include "platform/animator.h"
#include "platform/app_shell.h"
#include "platform/tweener.h"
#include "screens/screen_fader.h"

namespace design {

using plat::Widget;
using sudoku::ScreenFader;

namespace {
Widget* Plane(Widget* fader) { return fader->Find("ScreenFader"); }
}  // namespace

void AddScreenFader(Widget* parent) {
  if (ScreenFader::instance) return;
  Widget* node = parent->CreateChild("Fader");
  ScreenSized(node);
  Widget* plane = node->CreateChild("ScreenFader");
  ScreenSized(plane);
  plane->AddCanvasGroup();
  plane->SetActive(false);
  // The picture of the plane takes every tap while the screens change under it.
  Widget* image = plat::MakeBox(plane, "Image", {plat::kDesignWidth, plat::kDesignHeight},
                                sudoku::CurrentTheme().MainBgColor);
  image->SetStretch(true);
  image->SetActive(false);

  auto* anim = node->AddComponent<plat::TriggerAnimator>();
  anim->AddClip({"fade_out", ScreenFader::kOutState, [](Widget* w) {
                   Widget* p = Plane(w);
                   p->Find("Image")->SetColor(sudoku::CurrentTheme().MainBgColor);
                   p->SetCanvasAlpha(0);
                   plat::Tweener::Get().CanvasAlpha(p, 1, ScreenFader::DURATION, plat::Ease::Linear);
                 }});
  anim->AddClip({"fade_in", "ScreenFader_In", [](Widget* w) {
                   plat::Tweener::Get().CanvasAlpha(Plane(w), 0, ScreenFader::DURATION, plat::Ease::Linear);
                 }});
  auto* fader = node->AddComponent<ScreenFader>();
  fader->plane = plane;
  fader->image = image;
  plat::AppShell::Get().KeepAcrossScreens(node);
}

}  // namespace design
