#pragma once

// The page's mirror of the screen for screen readers and the keyboard (mirror.js): the game
// hands it what the screen shows, as JSON, whenever that changed; the page hands back the
// player's presses of its buttons and cells, where its focus went, and the keys it saw (the
// mirror takes the page's keys; the canvas is hidden from assistive technology).

#include <functional>
#include <string>

namespace plat::web {

void PublishMirror(const std::string& json);
// The page calls `look` after `ms` milliseconds, between frames (one call for any number of asks
// meanwhile); with `afterPaint`, counted from the next animation frame, once the page has shown
// the frame drawn now.
void LookLater(double ms, bool afterPaint = false);

struct MirrorCalls {
  std::function<void(const std::string& key)> press;  // an item of the last JSON was pressed
  std::function<void(const std::string& key)> focus;  // the page's focus is on it ("": elsewhere)
  std::function<void()> look;                         // the time LookLater asked for has come
};
void SetMirrorCalls(MirrorCalls calls);

}  // namespace plat::web
