#pragma once

// The widgets of the dev host: the full-screen advertisement card, the rewarded-video card
// (both named HostAd), the banner strip and the native advertisement strips.

#include <functional>
#include <string>

namespace plat {
class Widget;
}

namespace app {

struct CardActions {
  std::function<void()> onTimeUp;   // the countdown ran out (not called while held)
  std::function<void()> onClose;    // CloseButton
  std::function<void()> onFinish;   // FinishButton (video card only)
  std::function<bool()> held;       // the dev host is holding its answers
};

// Full-screen cards with a countdown of `seconds` of real time (0: answered on the next frame
// and not shown, unless held).
plat::Widget* BuildFullAdCard(plat::Widget* overlay, double seconds, CardActions actions);
plat::Widget* BuildVideoCard(plat::Widget* overlay, double seconds, CardActions actions);
// Strips across the screen that do not take the pointer; the banner is kBannerHeight high at the
// bottom edge.
inline constexpr float kBannerHeight = 100;
plat::Widget* BuildBanner(plat::Widget* overlay);
plat::Widget* BuildNativeStrip(plat::Widget* overlay, const std::string& name, bool isTop, int y, int height);

}  // namespace app
