/*
 * Turns the widget tree into a list of draw operations and repaints only the pixels that differ
 * from the last frame. Render first tries Patch, which updates the current list from the log of
 * look changes. If that fails, it keeps the current list as the previous one, builds a new one and
 * lets Diff compare them, unless the whole target is due. The damage is then merged and clipped to
 * the target, CollectHits picks the operations that touch it, and Paint composites them directly
 * or through cairo. Without a valid target Render does nothing.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scheduler.h"
#include "platform/sdl/direct_paint.h"
#include "platform/widget.h"

namespace plat::sdl {

namespace {

struct KeyHash {
  size_t operator()(const std::pair<const void*, uint32_t>& k) const {
    return std::hash<const void*>()(k.first) * 31 + k.second;
  }
};

// An opaque fill whose shape, within its clip, covers every pixel of `box`.
bool CoversOpaque(const DrawOp& op, const IRect& box) {
  // A mask is refused even with an opaque colour, because its coverage may be partial.
  if (op.kind != DrawOp::kFill || op.color.a < 1) return false;
  if (op.clipped && !op.clip.Contains(box)) return false;
  return op.x <= box.x && op.y <= box.y && op.x + op.w >= box.Right() && op.y + op.h >= box.Bottom();
}

}  // namespace

void MergeDamage(std::vector<IRect>& rects, size_t maxRects) {
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const IRect& r) { return r.Empty(); }), rects.end());
  bool merged = true;
  // Each join restarts the scan, since the grown box may now meet rectangles it was already
  // compared with.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // Two 10x10 boxes at x = 0 and x = 12 have a union of 220 pixels, within 200 * 5 / 4 =
        // 250, so they join; at x = 16 the union is 260 and they stay apart.
        IRect u = rects[i].Union(rects[j]);
        // Join when they overlap or when the joined box wastes little.
        if (rects[i].Overlaps(rects[j]) || u.Area() <= (rects[i].Area() + rects[j].Area()) * 5 / 4) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
      }
  }
  // Every round removes one rectangle. `maxRects` must be at least 1, as a single rectangle has no
  // partner to join.
  while (rects.size() > maxRects) {
    // Join the pair whose union grows least.
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        long long grow = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
      }
    rects[bi] = rects[bi].Union(rects[bj]);
    // bj is always greater than bi, so erasing it leaves the joined rectangle in its place.
    rects.erase(rects.begin() + static_cast<long>(bj));
  }
}

Renderer::Renderer() = default;

Renderer::~Renderer() { ReleaseTarget(); }

void Renderer::ReleaseTarget() {
  if (target_) cairo_surface_destroy(target_);
  target_ = nullptr;
}

// Cairo draws straight into `pixels` without copying or owning them, so they must stay valid until
// another target is set or the renderer is destroyed.
void Renderer::SetTarget(void* pixels, int width, int height, int stride) {
  UseTarget(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                height, stride),
            width, height);
}

void Renderer::SetOwnTarget(int width, int height) {
  UseTarget(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), width, height);
}

void Renderer::UseTarget(cairo_surface_t* surface, int width, int height) {
  ReleaseTarget();
  target_ = surface;
  Viewport nv = Viewport::Fit(width, height);
  if (nv.scale != vp_.scale) cache_.Clear(), memo_.Clear();  // masks are made for one pixel scale
  vp_ = nv;
  full_ = true;
}

bool Renderer::NeedsRender() const { return full_ || cur_.animated || Widget::Revision() != revision_; }

// The result refers to damage_, which the next call clears and refills.
const std::vector<IRect>& Renderer::Render(Widget* root) {
  damage_.clear();
  stats_.paintedOps = 0;
  stats_.paintedPixels = 0;
  if (!target_ || cairo_surface_status(target_) != CAIRO_STATUS_SUCCESS) return damage_;
  if (!NeedsRender()) return damage_;
  // Patch may add damage before it gives up; those rectangles stay in damage_, and Diff adds to
  // them.
  bool patched = !full_ && Patch(damage_);
  stats_.patched = patched;
  // This must come after Patch, which uses the old value to find the new log entries.
  revision_ = Widget::Revision();
  if (!patched) {
    shapeAt_ = Widget::ShapeRevision();
    // cur_ is the picture on screen (with the part of a patch that gave up, whose pixels are
    // counted already).
    std::swap(prev_, cur_);
    BuildDrawList(root, vp_, cache_, memo_, Scheduler::Get().GameTime(), cur_);
    if (full_) {
      damage_.push_back({0, 0, vp_.targetW, vp_.targetH});
      full_ = false;
    } else {
      Diff(damage_);
    }
  }
  stats_.ops = cur_.ops.size();
  MergeDamage(damage_);
  IRect all{0, 0, vp_.targetW, vp_.targetH};
  for (auto& r : damage_) r = r.Intersect(all);
  // Clipping can shrink rectangles to nothing, so a second merge drops the empty ones.
  MergeDamage(damage_);
  if (!damage_.empty()) Paint(damage_);
  stats_.masksMade = cache_.made();
  return damage_;
}

// Refuses when particles move, when the tree's shape changed since the last full build, or when
// the log no longer reaches back to the last Render.
bool Renderer::Patch(std::vector<IRect>& damage) {
  if (cur_.animated || Widget::ShapeRevision() != shapeAt_ || revision_ < Widget::LookLogFrom()) return false;
  // The log is in revision order: only its tail is new since the last Render.
  const auto& log = Widget::LookLog();
  // With logged revisions 5, 7, 9 and a last Render at 7, this starts at 9.
  auto fresh = std::upper_bound(log.begin(), log.end(), revision_,
                                [](uint64_t r, const Widget::LookChange& c) { return r < c.revision; });
  // A widget that changed several times is patched once.
  std::vector<const Widget*> changed;
  for (auto it = fresh; it != log.end(); ++it)
    if (std::find(changed.begin(), changed.end(), it->widget) == changed.end()) changed.push_back(it->widget);
  return PatchDrawList(changed, vp_, cache_, memo_, Scheduler::Get().GameTime(), cur_, damage);
}

// The pixels of every operation that appeared, disappeared, changed, or moved in the
// stacking order since the previous frame.
void Renderer::Diff(std::vector<IRect>& damage) {
  // Operations are matched by owner and sub. `expect` guesses that the order is unchanged, so the
  // lookup table is built only at the first mismatch. From old A B C to new B C A, B and C match
  // in rising order, then A is found at 0, below lastMatched 2, and only A is damaged.
  const auto& old = prev_.ops;
  const auto& now = cur_.ops;
  std::vector<bool> matched(old.size(), false);
  std::unordered_map<std::pair<const void*, uint32_t>, size_t, KeyHash> index;
  bool indexed = false;
  size_t expect = 0;
  long lastMatched = -1;
  for (const DrawOp& op : now) {
    long found = -1;
    if (expect < old.size() && old[expect].owner == op.owner && old[expect].sub == op.sub) {
      found = static_cast<long>(expect);
    } else {
      if (!indexed) {
        index.reserve(old.size());
        for (size_t i = 0; i < old.size(); ++i) index.emplace(std::make_pair(old[i].owner, old[i].sub), i);
        indexed = true;
      }
      if (auto it = index.find({op.owner, op.sub}); it != index.end() && !matched[it->second])
        found = static_cast<long>(it->second);
    }
    if (found < 0) {
      damage.push_back(op.bounds);
      continue;
    }
    matched[found] = true;
    expect = static_cast<size_t>(found) + 1;
    const DrawOp& was = old[found];
    if (!op.SameLook(was) || found < lastMatched) {
      // Both places are damaged: the new one to draw it, the old one to uncover what lay beneath.
      damage.push_back(op.bounds);
      damage.push_back(was.bounds);
    }
    lastMatched = std::max(lastMatched, found);
  }
  for (size_t i = 0; i < old.size(); ++i)
    if (!matched[i]) damage.push_back(old[i].bounds);
}

void Renderer::Paint(const std::vector<IRect>& damage) {
  IRect box;
  for (const IRect& r : damage) {
    box = box.Union(r);
    stats_.paintedPixels += r.Area();
  }
  bool covered = CollectHits(damage, box);
  stats_.paintedOps = hits_.size();
  stats_.direct = false;
  // Direct painting needs an opaque fill at the bottom, because only the cairo path paints kClear.
  // If PaintDirect declines, cairo does the work.
  if (covered && directPaint_ && stats_.paintedPixels <= kDirectPaintPixels) {
    // Cairo must finish its pending drawing before the pixels are touched directly, and must be
    // told afterwards which parts changed.
    cairo_surface_flush(target_);
    if (PaintDirect(cairo_image_surface_get_data(target_), cairo_image_surface_get_stride(target_), cur_.ops, hits_,
                    damage)) {
      for (const IRect& r : damage) cairo_surface_mark_dirty_rectangle(target_, r.x, r.y, r.w, r.h);
      stats_.direct = true;
      return;
    }
  }
  PaintWithCairo(damage, covered);
}

// The operations that touch the damage, in draw order. What lies under the topmost opaque
// fill that covers it all is never seen: the clock's tick repaints its bar and its text, not
// the screen's background below them.
bool Renderer::CollectHits(const std::vector<IRect>& damage, const IRect& box) {
  hits_.clear();
  for (size_t k = 0; k < cur_.boxes.size(); ++k) {
    const IRect& b = cur_.boxes[k];
    if (!b.Overlaps(box)) continue;
    // With a single rectangle `box` is that rectangle, so the test above has settled it.
    bool hit = damage.size() == 1;
    for (size_t i = 0; i < damage.size() && !hit; ++i) hit = b.Overlaps(damage[i]);
    if (hit) hits_.push_back(static_cast<uint32_t>(k));
  }
  // Walks down from the top. For background, bar, text with the bar covering `box`, the walk stops
  // at first = 2; stepping back to 1 keeps the bar and drops only the background.
  size_t first = hits_.size();
  while (first > 0 && !CoversOpaque(cur_.ops[hits_[first - 1]], box)) --first;
  bool covered = first > 0;
  if (covered) --first;
  hits_.erase(hits_.begin(), hits_.begin() + static_cast<long>(first));
  return covered;
}

namespace {
void DrawWithCairo(cairo_t* cr, const DrawOp& op) {
  // A clip or a translation would leak into the next operation, so those cases are wrapped in save
  // and restore; a plain fill leaves only a colour, which the next one replaces.
  bool saved = op.clipped || op.kind == DrawOp::kMask;
  if (saved) {
    cairo_save(cr);
    if (op.clipped) {
      cairo_rectangle(cr, op.clip.x, op.clip.y, op.clip.w, op.clip.h);
      cairo_clip(cr);
    }
  }
  cairo_set_source_rgba(cr, op.color.r, op.color.g, op.color.b, op.color.a);
  if (op.kind == DrawOp::kFill) {
    cairo_rectangle(cr, op.x, op.y, op.w, op.h);
    cairo_fill(cr);
  } else {
    cairo_translate(cr, op.x, op.y);
    if (op.sx != 1 || op.sy != 1) cairo_scale(cr, op.sx, op.sy);
    // The mask supplies the coverage and the current source the tint; its x and y offset is scaled
    // along with it.
    cairo_mask_surface(cr, op.mask->surface, op.mask->x, op.mask->y);
  }
  if (saved) cairo_restore(cr);
}
}  // namespace

void Renderer::PaintWithCairo(const std::vector<IRect>& damage, bool covered) {
  cairo_t* cr = cairo_create(target_);
  // Clipping to the damage keeps translucent operations that reach beyond it from being blended a
  // second time over pixels already on the target.
  for (const IRect& r : damage) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  if (!covered) {
    cairo_set_source_rgb(cr, ((kClear >> 16) & 0xff) / 255.0, ((kClear >> 8) & 0xff) / 255.0,
                         (kClear & 0xff) / 255.0);
    cairo_paint(cr);
  }
  for (uint32_t k : hits_) DrawWithCairo(cr, cur_.ops[k]);
  cairo_destroy(cr);
  cairo_surface_flush(target_);
}

}  // namespace plat::sdl
