#include "app/dev_host_cards.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"
#include "platform/frame_loop.h"
#include "platform/scheduler.h"
#include "platform/widget.h"

namespace app {

namespace {

constexpr plat::Color kCardBack{0.08f, 0.09f, 0.13f, 1};
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kGrey{0.7f, 0.72f, 0.78f, 1};
constexpr plat::Color kAccent{0.25f, 0.55f, 0.95f, 1};

// Counts down in real time and shows the whole seconds left; at zero it calls onTimeUp once,
// unless the host is holding its answers.
class CardCountdown : public plat::Component {
 public:
  CardCountdown(double seconds, CardActions actions, plat::Widget* label, plat::Widget* bar)
      : seconds_(seconds), actions_(std::move(actions)), label_(label), bar_(bar) {}
  void Awake() override { start_ = plat::Scheduler::Get().RealTime(); }
  void Update() override {
    double left = std::max(0.0, seconds_ - (plat::Scheduler::Get().RealTime() - start_));
    label_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (bar_) {  // the fill grows from the left edge of its track
      float w = bar_->parent()->size().x * static_cast<float>(seconds_ > 0 ? 1.0 - left / seconds_ : 1.0);
      bar_->SetSize(w, bar_->size().y);
      bar_->SetLocalPosition((w - bar_->parent()->size().x) / 2, 0);
    }
    if (left > 0) plat::FrameLoop::Get().RequestAnimationFrame();  // the bar moves smoothly
    if (left > 0 || fired_ || (actions_.held && actions_.held())) return;
    fired_ = true;
    if (actions_.onTimeUp) actions_.onTimeUp();
  }

 private:
  double seconds_;
  double start_ = 0;
  CardActions actions_;
  plat::Widget* label_;
  plat::Widget* bar_;
  bool fired_ = false;
};

plat::Widget* ButtonBox(plat::Widget* parent, const std::string& name, const std::string& label, plat::Vec2 size,
                        plat::Color color, std::function<void()> onClick) {
  plat::Widget* b = plat::MakeBox(parent, name, size, color, size.y / 2);
  plat::MakeText(b, "Label", label, 34, kWhite, size);
  b->AddButton().AddListener(std::move(onClick));
  return b;
}

// The common frame of both cards: backdrop, title, placement, countdown and close button.
plat::Widget* CardFrame(plat::Widget* overlay, const std::string& title, const std::string& where,
                        const CardActions& actions, plat::Widget*& countdown) {
  plat::Widget* card = plat::MakeBox(overlay, "HostAd", {plat::kDesignWidth, plat::kDesignHeight}, kCardBack);
  plat::MakeText(card, "Title", title, 52, kWhite, {640, 80})->SetLocalPosition(0, 300);
  plat::MakeText(card, "Placement", where, 30, kGrey, {640, 60})->SetLocalPosition(0, 220);
  countdown = plat::MakeText(card, "Countdown", "", 120, kWhite, {300, 160});
  plat::Widget* close = ButtonBox(card, "CloseButton", "X", {96, 96}, {0.3f, 0.3f, 0.36f, 1}, actions.onClose);
  close->SetLocalPosition(plat::kDesignWidth / 2 - 80, plat::kDesignHeight / 2 - 80);
  return card;
}

}  // namespace

plat::Widget* BuildFullAdCard(plat::Widget* overlay, const std::string& where, double seconds, CardActions actions) {
  plat::Widget* countdown = nullptr;
  plat::Widget* card = CardFrame(overlay, "Advertisement", where, actions, countdown);
  card->AddComponent<CardCountdown>(seconds, std::move(actions), countdown, nullptr);
  return card;
}

plat::Widget* BuildVideoCard(plat::Widget* overlay, const std::string& where, double seconds, CardActions actions) {
  plat::Widget* countdown = nullptr;
  plat::Widget* card = CardFrame(overlay, "Rewarded video", where, actions, countdown);
  plat::Widget* track = plat::MakeBox(card, "Progress", {520, 16}, {0.25f, 0.26f, 0.3f, 1}, 8);
  track->SetLocalPosition(0, -140);
  plat::Widget* fill = plat::MakeBox(track, "Fill", {0, 16}, kAccent, 8);
  ButtonBox(card, "FinishButton", "Watched to the end", {420, 96}, kAccent, actions.onFinish)
      ->SetLocalPosition(0, -300);
  card->AddComponent<CardCountdown>(seconds, std::move(actions), countdown, fill);
  return card;
}

plat::Widget* BuildBanner(plat::Widget* overlay) {
  constexpr float kHeight = 100;
  plat::Widget* strip = plat::MakeBox(overlay, "HostBanner", {plat::kDesignWidth, kHeight}, {0.16f, 0.17f, 0.22f, 0.92f});
  strip->EditGraphic().raycastTarget = false;
  strip->SetLocalPosition(0, -plat::kDesignHeight / 2 + kHeight / 2);
  plat::MakeText(strip, "Label", "Banner advertisement", 28, kGrey, {plat::kDesignWidth, kHeight});
  return strip;
}

plat::Widget* BuildNativeStrip(plat::Widget* overlay, const std::string& name, bool isTop, int y, int height) {
  float h = static_cast<float>(std::clamp(height, 1, static_cast<int>(plat::kDesignHeight)));
  plat::Widget* strip = plat::MakeBox(overlay, name, {plat::kDesignWidth, h}, {0.2f, 0.18f, 0.12f, 0.92f});
  strip->EditGraphic().raycastTarget = false;
  // y is the distance of the strip's edge from the top (isTop) or the bottom of the screen.
  float centre = isTop ? plat::kDesignHeight / 2 - y - h / 2 : -plat::kDesignHeight / 2 + y + h / 2;
  strip->SetLocalPosition(0, centre);
  plat::MakeText(strip, "Label", "Native advertisement", 28, kGrey, {plat::kDesignWidth, h});
  return strip;
}

}  // namespace app
