#pragma once

// Where the desktop window opens: where the player left it (size and position, kept in the
// store beside the settings), or the first time at a size that suits the screen: a portrait
// window on a tall screen, a wide one (the two-column layout) on a wide screen. Never smaller
// than the size at which the smallest texts stay readable, never off every screen.

#include <optional>
#include <vector>

namespace plat {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The smallest window: at 360x680 the reference screen draws at more than half a pixel per unit,
// so the smallest captions (24 units) stay about 10 pixels tall also in the narrower column of
// the two-column layout.
inline constexpr int kMinWindowWidth = 360;
inline constexpr int kMinWindowHeight = 680;

// The store's keys (integers, window coordinates).
inline constexpr const char* kWindowXKey = "WindowX";
inline constexpr const char* kWindowYKey = "WindowY";
inline constexpr const char* kWindowWidthKey = "WindowWidth";
inline constexpr const char* kWindowHeightKey = "WindowHeight";

// `usable`: the usable area of the screen the window opens on (without panels and docks);
// `screens`: every screen's area. A stored place is taken when its size is at least the minimum
// and a good part of it lies on a screen; else a size that suits `usable`, centred on it.
WindowRect ChooseWindowPlace(const WindowRect& usable, const std::vector<WindowRect>& screens,
                             const std::optional<WindowRect>& stored);

// The place stored in the prefs store (none when a key is missing).
std::optional<WindowRect> StoredWindowPlace();
void StoreWindowPlace(const WindowRect& place);

}  // namespace plat
