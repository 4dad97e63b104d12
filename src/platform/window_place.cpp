#include "platform/window_place.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs.h"

namespace plat {

namespace {

long long Overlap(const WindowRect& a, const WindowRect& b) {
  long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// A window that suits the screen: 9:16 on a tall one, 16:10 on a wide one, as large as most of
// the usable area.
WindowRect Suited(const WindowRect& usable) {
  bool tall = usable.h > usable.w;
  double aspect = tall ? 9.0 / 16.0 : 16.0 / 10.0;
  double h = usable.h * (tall ? 0.85 : 0.8);
  double w = h * aspect;
  if (w > usable.w * 0.9) {
    w = usable.w * 0.9;
    h = w / aspect;
  }
  int iw = std::max(kMinWindowWidth, static_cast<int>(std::lround(w)));
  int ih = std::max(kMinWindowHeight, static_cast<int>(std::lround(h)));
  return {usable.x + (usable.w - iw) / 2, usable.y + (usable.h - ih) / 2, iw, ih};
}

}  // namespace

WindowRect ChooseWindowPlace(const WindowRect& usable, const std::vector<WindowRect>& screens,
                             const std::optional<WindowRect>& stored) {
  if (stored && stored->w >= kMinWindowWidth && stored->h >= kMinWindowHeight) {
    // Enough of it on some screen to take hold of it: a third of its area.
    long long area = static_cast<long long>(stored->w) * stored->h;
    for (const WindowRect& s : screens)
      if (Overlap(*stored, s) * 3 >= area) return *stored;
  }
  return Suited(usable);
}

std::optional<WindowRect> StoredWindowPlace() {
  auto& store = PrefsStore::Get();
  constexpr int32_t kNone = -1'000'000;
  WindowRect r{store.GetInt(kWindowXKey, kNone), store.GetInt(kWindowYKey, kNone), store.GetInt(kWindowWidthKey, 0),
               store.GetInt(kWindowHeightKey, 0)};
  if (r.x == kNone || r.y == kNone || r.w <= 0 || r.h <= 0) return std::nullopt;
  return r;
}

void StoreWindowPlace(const WindowRect& place) {
  auto& store = PrefsStore::Get();
  store.SetInt(kWindowXKey, place.x);
  store.SetInt(kWindowYKey, place.y);
  store.SetInt(kWindowWidthKey, place.w);
  store.SetInt(kWindowHeightKey, place.h);
}

}  // namespace plat
