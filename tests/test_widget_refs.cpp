// References kept across frames (the pressed and hovered widgets of the input, the widget of a
// tween) let go of a destroyed widget, also when a new widget is later made at its address.

#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/tweener.h"
#include "platform/widget.h"

namespace {

class WidgetRefs : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    root->SetSize(720, 1280);
  }
  plat::Widget* Box(const char* name) { return plat::MakeBox(root.get(), name, {200, 200}, {1, 1, 1, 1}); }
  // Destroys `w`, frees it, and makes boxes until one takes its address (the allocator hands
  // back the block just freed); null when none does.
  plat::Widget* SuccessorAt(plat::Widget* w) {
    const void* address = w;
    w->Destroy();
    plat::Widget::FlushGraveyard();
    for (int i = 0; i < 64; ++i) {
      plat::Widget* next = Box("Successor");
      if (static_cast<const void*>(next) == address) return next;
    }
    return nullptr;
  }
};

TEST_F(WidgetRefs, AReleaseOverANewWidgetAtThePressedAddressIsNoClick) {
  plat::Widget* first = Box("First");
  first->AddButton();
  auto at = plat::Input::ReachAtCentre(root.get(), first).point;
  plat::Input::Get().PointerDown(at.x, at.y);
  Frames(1);
  plat::Widget* next = SuccessorAt(first);
  if (!next) GTEST_SKIP() << "the allocator did not reuse the address";
  int clicks = 0;
  next->AddButton().AddListener([&] { ++clicks; });
  plat::Input::Get().PointerUp(at.x, at.y);
  Frames(1);
  EXPECT_EQ(clicks, 0);  // pressed on one widget, released on another
}

TEST_F(WidgetRefs, ATweenOfADestroyedWidgetNeverMovesItsSuccessor) {
  plat::Widget* first = Box("First");
  plat::Tweener::Get().MoveLocalY(first, 500, 1.0f);
  Frames(2);
  plat::Widget* next = SuccessorAt(first);
  if (!next) GTEST_SKIP() << "the allocator did not reuse the address";
  float y = next->localPosition().y;
  Frames(70);
  EXPECT_EQ(next->localPosition().y, y);
}

TEST_F(WidgetRefs, AReferenceIsNullOnceItsWidgetIsDestroyed) {
  plat::Widget* w = Box("Held");
  plat::WidgetRef ref = w;
  EXPECT_EQ(ref.get(), w);
  w->Destroy();
  EXPECT_EQ(ref.get(), nullptr);  // destroyed, not yet freed
  plat::Widget::FlushGraveyard();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(ref);
}

}  // namespace
