/*
 * Fits parts to the real screen through layout callbacks, which read the screen's current size
 * afresh on each run. Rows gathered by Add are placed by Arrange, while the column centres are
 * plain functions of the screen that can serve as the rest point of CoverScreen or the origin of
 * SlideFrame.
 */
#include "design/screen_frames.h"

#include <algorithm>

#include "platform/screen.h"

namespace design {

using plat::Vec2;
using plat::Widget;

Widget* ScreenSized(Widget* w) {
  w->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  w->SetStretch(true);
  return w;
}

void ScreenRows::Awake() {
  // Arrange reads rows_ on each run, so rows added after this are placed too.
  widget()->SetLayout([this](Widget& root) { Arrange(root); });
}

Widget* ScreenRows::Add(const std::string& name, RowDesign shape) {
  Widget* row = widget()->CreateChild(name);
  row->SetSize(plat::kDesignWidth, shape.height);
  rows_.push_back({row, shape});
  return row;
}

void ScreenRows::Arrange(Widget& root) {
  // Rows that are hidden (or gone) take no room.
  std::vector<RowDesign> designs;
  std::vector<Widget*> shown;
  for (const Row& r : rows_)
    if (Widget* w = r.widget.get(); w && w->activeSelf()) {
      designs.push_back(r.shape);
      shown.push_back(w);
    }
  arrangement_ = ArrangeRows(root.size(), plat::Screen::Clear(), designs);
  for (size_t i = 0; i < shown.size(); ++i) {
    // Index i counts shown rows only, matching designs, not rows_.
    const RowPlace& p = arrangement_.rows[i];
    shown[i]->SetLocalPosition(p.centre.x, p.centre.y);
    shown[i]->SetLayoutScale(p.scale);
  }
}

Vec2 TopColumnCentre() {
  Vec2 screen = plat::Screen::Size();
  plat::Insets c = plat::Screen::Clear();
  // With a height of 1600 and a top inset of 40: 800 - 40 - 640 = 120 above the centre.
  return {(c.left - c.right) / 2, screen.y / 2 - c.top - plat::kDesignHeight / 2};
}

Vec2 MiddleColumnCentre() {
  plat::Insets c = plat::Screen::Clear();
  return {(c.left - c.right) / 2, (c.bottom - c.top) / 2};
}

void CoverScreen(Widget* w, std::function<Vec2()> parentRest) {
  w->SetLayout([rest = std::move(parentRest)](Widget& self) {
    self.SetSize(plat::Screen::Size());
    Vec2 at = rest ? rest() : Vec2{};
    // Cancels the parent's rest point, not its current position, so the cover still moves along in
    // a slide.
    self.SetLocalPosition(-at.x, -at.y);
  });
}

Widget* SlideFrame(Widget* parent, const std::string& name, bool vertical, float distance,
                   std::function<Vec2()> origin) {
  Widget* frame = parent->CreateChild(name);
  frame->SetLayout([vertical, distance, origin = std::move(origin)](Widget& self) {
    Vec2 screen = plat::Screen::Size();
    // On a 1080 wide screen a distance of 720 gives k = 1.5; the floor avoids dividing by zero.
    float k = std::max(1e-3f, (vertical ? screen.y : screen.x) / distance);
    self.SetLayoutScale(k);
    self.SetSize(screen.x / k, screen.y / k);
    Vec2 at = origin ? origin() : Vec2{};
    self.SetLocalPosition(at.x, at.y);
    // Overwrites a child's own layout scale.
    for (int i = 0; i < self.childCount(); ++i) self.child(i)->SetLayoutScale(1 / k);
  });
  return frame;
}

Widget* BottomFrame(Widget* parent, const std::string& name, float height) {
  Widget* frame = parent->CreateChild(name);
  frame->SetSize(plat::kDesignWidth, 0);
  plat::KeepAt(frame, {0.5f, 0}, {0, height});
  return frame;
}

}  // namespace design
