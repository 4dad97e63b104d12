#pragma once

// The widget tree flattened into what the compositor paints: one operation per filled
// rectangle or tinted mask, in draw order, in target pixels. Two successive lists are compared
// to find the pixels that changed.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/mask_cache.h"
#include "platform/widget.h"

namespace plat::sdl {

struct IRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  IRect Intersect(const IRect& o) const;
  IRect Union(const IRect& o) const;  // bounding box; an empty side is ignored
  bool Overlaps(const IRect& o) const {
    return std::max(x, o.x) < std::min(Right(), o.Right()) && std::max(y, o.y) < std::min(Bottom(), o.Bottom());
  }
  bool Contains(const IRect& o) const {
    return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
  }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  friend bool operator==(const IRect&, const IRect&) = default;
};

// The screen in the target: design units to pixels at one uniform scale (platform/screen.h).
// The screen covers the whole target.
struct Viewport {
  int targetW = 0, targetH = 0;
  float scale = 1, offsetX = 0, offsetY = 0;
  float designW = kDesignWidth, designH = kDesignHeight;  // the screen in design units
  static Viewport Fit(int w, int h);
  IRect Content() const;  // the pixels the screen covers
};

struct DrawOp {
  enum Kind : uint8_t { kFill, kMask };
  const void* owner = nullptr;  // the widget (identity across frames)
  uint32_t sub = 0;             // which of the widget's operations
  Kind kind = kFill;
  // Rectangle in target pixels: a fill covers it; a mask is laid out for an unscaled box of
  // boxW x boxH pixels and drawn at (x, y) scaled by (sx, sy).
  float x = 0, y = 0, w = 0, h = 0;
  float sx = 1, sy = 1;
  Color color;
  MaskPtr mask;
  IRect clip;
  IRect bounds;  // pixels touched, within the clip
  bool clipped = false;  // the shape reaches past the clip

  // Drawn alike apart from the mask: same kind, place, scale, colour and clip.
  bool SameLookBesidesMask(const DrawOp& o) const {
    return kind == o.kind && x == o.x && y == o.y && w == o.w && h == o.h && sx == o.sx && sy == o.sy &&
           color == o.color && clip == o.clip;
  }
  bool SameLook(const DrawOp& o) const { return SameLookBesidesMask(o) && mask == o.mask; }
};

struct DrawList {
  std::vector<DrawOp> ops;
  // boxes[i] is ops[i].bounds. A small repaint finds the few operations it touches in this
  // short array instead of reading every operation, and every mask, of a cold list.
  std::vector<IRect> boxes;
  bool animated = false;  // particles: the picture changes with time alone
};

// A widget's rectangle in target pixels.
struct DrawPlace {
  float x, y, w, h;  // scaled rectangle
  int boxW, boxH;    // the box the masks are made for: at the layout's scale, before animation's
  float sx, sy;      // the animations' scale of the masks
  bool scaled;
  float density;     // pixels per design unit of the widget's own graphic (the layouts' scales)
};

// What each widget drew last time, so an unchanged widget finds its masks without building a
// cache key. Entries of widgets no longer drawn are dropped now and then.
struct DrawMemo {
  struct Entry {
    GraphicKind kind = GraphicKind::None;
    int boxW = 0, boxH = 0;
    float a = 0, b = 0;  // radius and border, or the font size
    bool bold = false;
    TextAlign align = TextAlign::Center;
    std::string content;  // text or icon name
    MaskPtr fill, outline;
    uint64_t gen = 0;
  };
  std::unordered_map<const Widget*, Entry> map;
  // Where each widget with a graphic was drawn in the last full build, and which operations of
  // the list are its own: enough to redraw it alone when only its text or colour changed.
  struct Spot {
    DrawPlace place;
    float alpha = 1;
    IRect clip;
    size_t first = 0, count = 0;
    uint64_t gen = 0;  // the build it belongs to (older ones are stale)
  };
  std::unordered_map<const Widget*, Spot> spots;
  uint64_t gen = 0;
  void Clear() {
    map.clear();
    spots.clear();
  }
};

// Flattens the active tree under `root`; masks come from `memo` or `cache`. `gameTime` places
// particles.
void BuildDrawList(Widget* root, const Viewport& vp, MaskCache& cache, DrawMemo& memo, double gameTime,
                   DrawList& out);
// Redraws in `list` (the last full build) only the widgets whose text or colour changed, and
// adds the pixels that changed to `damage`. False when that is not enough (a widget gained or
// lost operations): then the list must be built anew. Only for changes that left the tree's
// shape as it was at that build.
bool PatchDrawList(const std::vector<const Widget*>& changed, const Viewport& vp, MaskCache& cache, DrawMemo& memo,
                   double gameTime, DrawList& list, std::vector<IRect>& damage);

}  // namespace plat::sdl
