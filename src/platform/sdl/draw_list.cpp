#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/icons.h"
#include "platform/sdl/particles.h"
#include "platform/sdl/shapes.h"
#include "platform/sdl/text_raster.h"
#include "platform/widget.h"

namespace plat::sdl {

// Right and bottom edges are exclusive, so rectangles that merely touch do not meet: {0,0,10,10}
// and {10,0,5,5} give x0 = x1 = 10 and the result is the zero rectangle.
IRect IRect::Intersect(const IRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
  return x1 > x0 && y1 > y0 ? IRect{x0, y0, x1 - x0, y1 - y0} : IRect{};
}

// An empty side is skipped so that a default IRect can start an accumulation, as in ChangedPart;
// otherwise its zero corner would stretch the box to the origin.
IRect IRect::Union(const IRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(Right(), o.Right()), y1 = std::max(Bottom(), o.Bottom());
  return {x0, y0, x1 - x0, y1 - y0};
}

Viewport Viewport::Fit(int w, int h) {
  Viewport v;
  v.targetW = w;
  v.targetH = h;
  ScreenFit fit = FitScreen(w, h);
  v.scale = fit.scale;
  v.designW = fit.size.x;
  v.designH = fit.size.y;
  return v;
}

IRect Viewport::Content() const { return {0, 0, targetW, targetH}; }

namespace {

// Two decimals for cache keys: 12.341 and 12.344 both become "12.34" and share the mask that was
// rendered first.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Rounds outwards so that partly covered pixels count: x = 1.2 with w = 2.5 spans 1 to ceil(3.7) =
// 4, a width of 3.
IRect Bounds(float x, float y, float w, float h) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Builder {
  const Viewport& vp;
  MaskCache& cache;
  DrawMemo& memo;
  double now;
  DrawList& out;
  std::set<std::string> warnedIcons;
  // Counts calls of Memo, not widgets: a rounded box with a border adds two. Together with
  // `spotted` it tells BuildDrawList how large the memo may grow.
  size_t visited = 0;
  size_t spotted = 0;

  using Place = DrawPlace;

  // Works out the pixels an operation touches and appends it only if some lie inside the clip.
  // `ops` and `boxes` grow together here, which keeps their indexes matched.
  void Push(DrawOp op, const IRect& clip) {
    op.clip = clip;
    op.bounds = op.kind == DrawOp::kFill
                    ? Bounds(op.x, op.y, op.w, op.h)
                    : Bounds(op.x + op.mask->x * op.sx, op.y + op.mask->y * op.sy, op.mask->w * op.sx, op.mask->h * op.sy);
    // Filtering a scaled mask reaches about a pixel past its edges.
    if (op.kind == DrawOp::kMask && (op.sx != 1 || op.sy != 1))
      op.bounds = {op.bounds.x - 1, op.bounds.y - 1, op.bounds.w + 2, op.bounds.h + 2};
    // Has to be decided before the next line cuts the bounds; afterwards they would fit the clip
    // in every case.
    op.clipped = !clip.Contains(op.bounds);
    op.bounds = op.bounds.Intersect(clip);
    if (op.bounds.Empty()) return;
    out.boxes.push_back(op.bounds);
    out.ops.push_back(std::move(op));
  }

  // A missing mask, or one without a surface, adds no operation. `w` and `h` take the unscaled box
  // size here, while the scale travels separately in `sx` and `sy`.
  void PushMask(const Widget* w, uint32_t sub, const Place& p, Color c, MaskPtr m, const IRect& clip) {
    if (!m || !m->surface) return;
    DrawOp op;
    op.owner = w;
    op.sub = sub;
    op.kind = DrawOp::kMask;
    op.x = p.x;
    op.y = p.y;
    op.w = static_cast<float>(p.boxW);
    op.h = static_cast<float>(p.boxH);
    op.sx = p.sx;
    op.sy = p.sy;
    op.color = c;
    op.mask = std::move(m);
    Push(std::move(op), clip);
  }

  // The masks this widget used last time, when its graphic and box are unchanged; else a fresh
  // entry whose masks come from the shared cache.
  DrawMemo::Entry& Memo(const Widget* w, const Place& p, float a, float b) {
    const auto& g = w->graphic();
    // A widget seen for the first time gets an entry with generation 0, which can't count as the
    // same and is filled in below. The reference stays valid when the map grows.
    DrawMemo::Entry& m = memo.map[w];
    const std::string& content = g.kind == GraphicKind::Text ? w->text() : g.icon;
    // Colour is not compared: a mask holds coverage only and the tint is in the operation, so a
    // recoloured widget keeps its masks.
    bool same = m.gen != 0 && m.kind == g.kind && m.boxW == p.boxW && m.boxH == p.boxH && m.a == a && m.b == b &&
                m.bold == g.bold && m.align == g.align && m.content == content;
    if (!same) {
      m.kind = g.kind;
      m.boxW = p.boxW;
      m.boxH = p.boxH;
      m.a = a;
      m.b = b;
      m.bold = g.bold;
      m.align = g.align;
      m.content = content;
      m.fill.reset();
      m.outline.reset();
    }
    // Marks the entry as used by the current build; the sweep in BuildDrawList drops entries with
    // an older mark.
    m.gen = memo.gen;
    ++visited;
    return m;
  }

  // Shared by Visit and PatchDrawList. Only the box also needs the plain `alpha`, because its
  // border has a colour of its own to fade.
  void Graphic(const Widget* w, const Place& p, float alpha, const IRect& clip) {
    Color c = w->color();
    c.a *= alpha;
    switch (w->graphic().kind) {
      case GraphicKind::None:
        return;
      case GraphicKind::Box:
        return BoxGraphic(w, p, c, alpha, clip);
      case GraphicKind::Text:
        return TextGraphic(w, p, c, clip);
      case GraphicKind::Icon:
        return IconGraphic(w, p, c, clip);
    }
  }

  // A solid rectangle where it can be, otherwise a rounded mask; then the border, if any.
  void BoxGraphic(const Widget* w, const Place& p, Color c, float alpha, const IRect& clip) {
    const auto& g = w->graphic();
    float radius = std::max(0.0f, g.radius * p.density);
    float border = std::max(0.0f, g.borderWidth * p.density);
    Color bc = g.borderColor;
    bc.a *= alpha;
    if (c.a > 0.001f && radius < 0.5f && !p.scaled) {
      DrawOp op;
      op.owner = w;
      op.kind = DrawOp::kFill;
      op.x = p.x, op.y = p.y, op.w = p.w, op.h = p.h;
      op.color = c;
      Push(std::move(op), clip);
    } else if (c.a > 0.001f) {
      auto& m = Memo(w, p, radius, border);
      if (!m.fill) {
        std::string key = "b|" + std::to_string(p.boxW) + "|" + std::to_string(p.boxH) + "|" + Num(radius);
        m.fill = cache.Get(key, [&] { return RenderBox(p.boxW, p.boxH, radius, 0); });
      }
      PushMask(w, 0, p, c, m.fill, clip);
    }
    if (border > 0 && bc.a > 0.001f) {
      auto& m = Memo(w, p, radius, border);
      if (!m.outline) {
        std::string key = "o|" + std::to_string(p.boxW) + "|" + std::to_string(p.boxH) + "|" + Num(radius) + "|" +
                          Num(border);
        m.outline = cache.Get(key, [&] { return RenderBox(p.boxW, p.boxH, radius, border); });
      }
      PushMask(w, 1, p, bc, m.outline, clip);
    }
  }

  void TextGraphic(const Widget* w, const Place& p, Color c, const IRect& clip) {
    const auto& g = w->graphic();
    if (c.a <= 0.001f || w->text().empty()) return;
    float px = g.fontSize * p.density;
    auto& m = Memo(w, p, px, 0);
    if (!m.fill && w->text().size() > 1 && TextRaster::FromCachedGlyphs(w->text())) {
      // A clock's text changes every second and is cheap to put together again: it stays in the
      // widget's memo only, so the shared cache does not fill up with one mask per second.
      m.fill = TextRaster::Get().Render(w->text(), px, g.bold, g.align, p.boxW, p.boxH);
    }
    if (!m.fill) {
      std::string key = "t|" + Num(px) + "|" + (g.bold ? "b" : "r") + std::to_string(static_cast<int>(g.align)) +
                        "|" + std::to_string(p.boxW) + "|" + std::to_string(p.boxH) + "|" + w->text();
      m.fill = cache.Get(key, [&] { return TextRaster::Get().Render(w->text(), px, g.bold, g.align, p.boxW, p.boxH); });
    }
    PushMask(w, 0, p, c, m.fill, clip);
  }

  void IconGraphic(const Widget* w, const Place& p, Color c, const IRect& clip) {
    const auto& g = w->graphic();
    if (c.a <= 0.001f || g.icon.empty()) return;
    auto& m = Memo(w, p, 0, 0);
    if (!m.fill) {
      if (!IsKnownIcon(g.icon)) {
        // insert() reports whether the name is new, so a name is logged once although its widget
        // is visited at each build.
        if (warnedIcons.insert(g.icon).second) LogWarning("renderer: unknown icon \"" + g.icon + "\"");
        return;
      }
      std::string key = "i|" + g.icon + "|" + std::to_string(p.boxW) + "|" + std::to_string(p.boxH);
      m.fill = cache.Get(key, [&] { return RenderIcon(g.icon, p.boxW, p.boxH); });
    }
    PushMask(w, 0, p, c, m.fill, clip);
  }

  void Particles(const Widget* w, const ParticleEffect& fx, const Place& p, float alpha, const IRect& clip) {
    bool any = false;
    float s = p.density;
    ForEachParticle(fx, now, [&](const Particle& q, int index) {
      any = true;
      Color c = q.color;
      c.a *= alpha;
      if (c.a <= 0.002f) return;
      float cx = p.x + p.w / 2 + q.x * s * p.sx, cy = p.y + p.h / 2 + q.y * s * p.sy;
      float d = q.size * s * p.sx;
      if (d < 0.5f) return;
      DrawOp op;
      op.owner = w;
      op.sub = 16 + static_cast<uint32_t>(index);
      if (q.round) {
        int dp = std::max(1, static_cast<int>(std::lround(d)));
        op.kind = DrawOp::kMask;
        op.x = std::round(cx - dp / 2.0f);
        op.y = std::round(cy - dp / 2.0f);
        op.w = op.h = static_cast<float>(dp);
        op.color = c;
        op.mask = cache.Get("dot|" + std::to_string(dp), [dp] { return RenderBox(dp, dp, dp / 2.0f, 0); });
      } else {
        op.kind = DrawOp::kFill;
        op.x = cx - d / 2, op.y = cy - d * 0.3f, op.w = d, op.h = d * 0.6f;
        op.color = c;
      }
      Push(std::move(op), clip);
    });
    if (any || fx.playing) out.animated = true;
  }

  // `dens` is the product of the layouts' scales above, which `psx` and `psy` include.
  void Visit(const Widget* w, float px, float py, float psx, float psy, float dens, float alpha, IRect clip) {
    if (!w->activeSelf() || w->destroyed()) return;
    Vec3 lp = w->localPosition();
    Vec3 ls = w->localScale();
    float wx = px + lp.x * psx, wy = py + lp.y * psy;  // pivot in root coordinates, y up
    dens *= w->layoutScale();
    float sx = psx * ls.x * w->layoutScale(), sy = psy * ls.y * w->layoutScale();
    if (auto* cg = w->canvasGroup()) alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
    if (alpha <= 0.001f || sx == 0 || sy == 0) return;

    Vec2 size = w->size(), pivot = w->pivot();
    float dw = size.x * sx, dh = size.y * sy;
    float left = wx - pivot.x * dw + vp.designW / 2;
    float top = vp.designH / 2 - (wy + (1 - pivot.y) * dh);
    // Negative scales flip the rectangle; keep it well-formed.
    if (dw < 0) left += dw, dw = -dw;
    if (dh < 0) top += dh, dh = -dh;

    float s = vp.scale;
    Place p;
    // Only the animations' scale makes a widget's masks drawn scaled; the layouts' is density.
    p.scaled = std::fabs(sx / dens - 1) > 1e-4f || std::fabs(sy / dens - 1) > 1e-4f;
    p.density = s * dens;
    if (!p.scaled) {
      // Snap edges to pixels so neighbouring cells share their edges exactly.
      float x0 = std::round(vp.offsetX + left * s), y0 = std::round(vp.offsetY + top * s);
      float x1 = std::round(vp.offsetX + (left + dw) * s), y1 = std::round(vp.offsetY + (top + dh) * s);
      p = {x0, y0, x1 - x0, y1 - y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), 1, 1, false, s * dens};
    } else {
      p.x = vp.offsetX + left * s;
      p.y = vp.offsetY + top * s;
      p.w = dw * s;
      p.h = dh * s;
      p.boxW = std::max(1, static_cast<int>(std::lround(std::fabs(size.x) * s * dens)));
      p.boxH = std::max(1, static_cast<int>(std::lround(std::fabs(size.y) * s * dens)));
      p.sx = p.w / p.boxW;
      p.sy = p.h / p.boxH;
    }

    if (w->clip()) clip = clip.Intersect(Bounds(p.x, p.y, p.w, p.h));
    if (clip.Empty()) return;
    if (p.w > 0 && p.h > 0 && w->graphic().kind != GraphicKind::None) {
      size_t first = out.ops.size();
      Graphic(w, p, alpha, clip);
      memo.spots[w] = {p, alpha, clip, first, out.ops.size() - first, memo.gen};
      ++spotted;
    }
    if (auto* fx = w->particles()) Particles(w, *fx, p, alpha, clip);

    int n = w->childCount();
    bool sorted = true;
    for (int i = 0; i < n && sorted; ++i) sorted = w->child(i)->sortOrder() == 0;
    if (sorted) {
      for (int i = 0; i < n; ++i) Visit(w->child(i), wx, wy, sx, sy, dens, alpha, clip);
      return;
    }
    std::vector<const Widget*> kids;
    kids.reserve(n);
    for (int i = 0; i < n; ++i) kids.push_back(w->child(i));
    std::stable_sort(kids.begin(), kids.end(),
                     [](const Widget* a, const Widget* b) { return a->sortOrder() < b->sortOrder(); });
    for (const Widget* k : kids) Visit(k, wx, wy, sx, sy, dens, alpha, clip);
  }
};

}  // namespace

void BuildDrawList(Widget* root, const Viewport& vp, MaskCache& cache, DrawMemo& memo, double gameTime,
                   DrawList& out) {
  out.ops.clear();
  out.boxes.clear();
  out.animated = false;
  if (!root) return;
  static std::set<std::string> warned;  // unknown icons are reported once per run
  ++memo.gen;
  Builder b{vp, cache, memo, gameTime, out, std::move(warned)};
  // The root's parent space is the screen: pivot at its centre, y up.
  b.Visit(root, 0, 0, 1, 1, 1, 1, vp.Content());
  warned = std::move(b.warnedIcons);
  // Forget widgets that were not drawn (hidden or gone) once they outnumber the drawn ones.
  if (memo.map.size() > 2 * b.visited + 64)
    for (auto it = memo.map.begin(); it != memo.map.end();)
      it = it->second.gen == memo.gen ? std::next(it) : memo.map.erase(it);
  if (memo.spots.size() > 2 * b.spotted + 64)
    for (auto it = memo.spots.begin(); it != memo.spots.end();)
      it = it->second.gen == memo.gen ? std::next(it) : memo.spots.erase(it);
}

namespace {

// Two unscaled mask operations that differ only in their mask, of the same size and place.
bool OnlyTheMaskChanged(const DrawOp& a, const DrawOp& b) {
  // Checking kind and scale on `a` is enough, because SameLookBesidesMask requires `b` to match
  // them.
  if (a.kind != DrawOp::kMask || a.sx != 1 || a.sy != 1 || !a.SameLookBesidesMask(b)) return false;
  const Mask &m = *a.mask, &n = *b.mask;  // a mask operation always has one
  return m.surface && n.surface && m.x == n.x && m.y == n.y && m.w == n.w && m.h == n.h;
}

// The box of the pixels in which two masks of one size differ (empty when none do). Both are
// 8-bit images of the same width, so their rows have the same stride.
IRect ChangedPart(const Mask& a, const Mask& b) {
  const unsigned char* pa = cairo_image_surface_get_data(a.surface);
  const unsigned char* pb = cairo_image_surface_get_data(b.surface);
  int stride = cairo_image_surface_get_stride(a.surface);
  IRect box;
  for (int y = 0; y < a.h; ++y) {
    const unsigned char* ra = pa + static_cast<long>(y) * stride;
    const unsigned char* rb = pb + static_cast<long>(y) * stride;
    // Skipping equal rows also guarantees that the two scans below meet a differing byte and stop
    // inside the row.
    if (std::memcmp(ra, rb, static_cast<size_t>(a.w)) == 0) continue;
    int first = 0, last = a.w - 1;
    while (ra[first] == rb[first]) ++first;
    while (ra[last] == rb[last]) --last;
    // Differences at columns 4 to 9 add {4, y, 6, 1}. Equal columns between them are included.
    box = box.Union({first, y, last - first + 1, 1});
  }
  return box;
}

}  // namespace

// On false, `list` and `damage` may already be partly updated, so neither can be used without a
// new build. Place, alpha and clip come from the spot and are not computed again.
bool PatchDrawList(const std::vector<const Widget*>& changed, const Viewport& vp, MaskCache& cache, DrawMemo& memo,
                   double gameTime, DrawList& list, std::vector<IRect>& damage) {
  static std::set<std::string> warned;
  DrawList fresh;
  Builder b{vp, cache, memo, gameTime, fresh, std::move(warned)};
  bool ok = true;
  for (const Widget* w : changed) {
    auto spot = memo.spots.find(w);
    // Not drawn at the last build: hidden, clipped or under a transparent group.
    if (spot == memo.spots.end() || spot->second.gen != memo.gen) continue;
    const DrawMemo::Spot& s = spot->second;
    // Emptied for each widget so that fresh.ops[i] lines up with list.ops[s.first + i].
    fresh.ops.clear();
    fresh.boxes.clear();
    b.Graphic(w, s.place, s.alpha, s.clip);
    // Another count would shift the operations behind it and with them the indexes in the other
    // spots.
    if (fresh.ops.size() != s.count) {
      ok = false;  // it appears, disappears or changes its kind of drawing
      break;
    }
    for (size_t i = 0; i < s.count; ++i) {
      DrawOp& was = list.ops[s.first + i];
      DrawOp& now = fresh.ops[i];
      if (was.SameLook(now)) continue;
      if (OnlyTheMaskChanged(was, now)) {
        // A clock's tick changes a digit or two of its text: just their pixels change.
        IRect part = ChangedPart(*was.mask, *now.mask);
        // Masks with equal pixels cause no damage, but the operation is still replaced below.
        if (!part.Empty()) {
          int x = static_cast<int>(std::floor(now.x)) + now.mask->x, y = static_cast<int>(std::floor(now.y)) + now.mask->y;
          // A place between pixels spreads each mask pixel over its neighbours.
          damage.push_back(IRect{x + part.x - 1, y + part.y - 1, part.w + 2, part.h + 2}.Intersect(now.bounds));
        }
      } else {
        // The old bounds must be repainted as well, to uncover what lies beneath pixels the new
        // look no longer touches.
        damage.push_back(was.bounds);
        damage.push_back(now.bounds);
      }
      // Comes after the damage is noted, which needs the old bounds. The matching box has to
      // follow the operation.
      was = std::move(now);
      list.boxes[s.first + i] = was.bounds;
    }
  }
  // Also reached after the early break, so the set of reported names is not lost.
  warned = std::move(b.warnedIcons);
  return ok;
}

}  // namespace plat::sdl
