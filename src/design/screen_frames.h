#pragma once

// How the parts of a screen follow the screen's real shape (platform/screen.h). Everything is
// designed on the 720x1280 reference screen; these place it on the real one:
//
// - the game screen's rows (ScreenRows, the rule in screen_rows.h);
// - columns of the reference design (pages, the calendar, the start panel) at the top or in the
//   middle of the screen, with a background that covers the whole screen behind them;
// - frames whose units are stretched so that a slide of a fixed distance (the start panel's
//   720 units, the calendar's 1280) always crosses the whole screen.

#include <functional>
#include <vector>

#include "design/screen_rows.h"
#include "platform/widget.h"

namespace design {

// Gives `w` the reference screen's size, so that what the design places on it now sits as on
// the reference screen, and then the screen's size in every layout pass (its parent's): a
// window, a backdrop, a screen's root.
plat::Widget* ScreenSized(plat::Widget* w);

// The rows of the game screen, arranged on its root in every layout pass.
class ScreenRows : public plat::Component {
 public:
  // A row of `shape.height` of the reference design, 720 wide, last among the rows so far (the
  // order of the calls is the order from the top). Its children are placed from its top-left
  // corner (PlaceAt), as on the reference screen.
  plat::Widget* Add(const std::string& name, RowDesign shape);
  // Where the rows went in the last layout pass.
  const Arrangement& arrangement() const { return arrangement_; }
  void Awake() override;

 private:
  void Arrange(plat::Widget& root);
  struct Row {
    plat::WidgetRef widget;
    RowDesign shape;
  };
  std::vector<Row> rows_;
  Arrangement arrangement_;
};

// Where the centre of a reference column (720x1280) rests on the screen, from the screen's
// centre (y up): at the top edge below the safe area, or in the middle of the clear area.
plat::Vec2 TopColumnCentre();
plat::Vec2 MiddleColumnCentre();

// Keeps `w` the size of the screen and over it while its parent rests with its centre at
// `parentRest()` (screen coordinates from the centre; the parent at scale 1): the background of
// a column reaches every edge, and moves with the column when it slides.
void CoverScreen(plat::Widget* w, std::function<plat::Vec2()> parentRest = {});

// A frame for one sliding window: its units are stretched (layout scale k) so that `distance` of
// them spans the screen's width (`vertical` false) or height, and its children are scaled back
// by 1/k, so they are drawn at their own size while their moves cross the whole screen. The
// frame's origin rests at `origin()` (screen coordinates from the centre).
plat::Widget* SlideFrame(plat::Widget* parent, const std::string& name, bool vertical, float distance,
                         std::function<plat::Vec2()> origin = {});

// Keeps the widget's pivot `height` units above the bottom edge of the screen (a sheet that
// slides up from below measures its moves from this frame).
plat::Widget* BottomFrame(plat::Widget* parent, const std::string& name, float height);

}  // namespace design
