#include "app/dev_host_cards.h"

#include <algorithm>
#include <cmath>

#include "board/theme.h"
#include "platform/geometry.h"
#include "platform/frame_loop.h"
#include "platform/localization.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/widget.h"

namespace app {

namespace {

constexpr plat::Color kCardBack{0.08f, 0.09f, 0.13f, 1};
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kAccent{0.25f, 0.55f, 0.95f, 1};

void ShowCard(plat::Widget* card, bool on) {
  card->SetCanvasAlpha(on ? 1.0f : 0.0f);
  card->SetBlocksRaycasts(on);
}

// Counts down in real time and shows the whole seconds left; at zero it calls onTimeUp once,
// unless the host is holding its answers. A card of no time is never seen: it answers on the
// next frame, and shows only while a script holds the host's answers.
class CardCountdown : public plat::Component {
 public:
  CardCountdown(double seconds, CardActions actions, plat::Widget* label, plat::Widget* bar)
      : seconds_(seconds), actions_(std::move(actions)), label_(label), bar_(bar) {}
  void Awake() override { start_ = plat::Scheduler::Get().RealTime(); }
  void Update() override {
    bool held = actions_.held && actions_.held();
    if (seconds_ <= 0) ShowCard(widget(), held);
    double left = std::max(0.0, seconds_ - (plat::Scheduler::Get().RealTime() - start_));
    label_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (bar_) {  // the fill grows from the left edge of its track
      float w = bar_->parent()->size().x * static_cast<float>(seconds_ > 0 ? 1.0 - left / seconds_ : 1.0);
      bar_->SetSize(w, bar_->size().y);
      bar_->SetLocalPosition((w - bar_->parent()->size().x) / 2, 0);
    }
    if (left > 0) plat::FrameLoop::Get().RequestAnimationFrame();  // the bar moves smoothly
    if (left > 0 || fired_ || held) return;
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

// The common frame of both cards: backdrop, title, countdown and close button. The game's
// placement label is recorded in host-calls.jsonl, never shown to the player.
plat::Widget* CardFrame(plat::Widget* overlay, const std::string& titleTerm, double seconds,
                        const CardActions& actions, plat::Widget*& countdown) {
  plat::Widget* card = plat::MakeBox(overlay, "HostAd", {plat::kDesignWidth, plat::kDesignHeight}, kCardBack);
  card->SetStretch(true);
  card->AddCanvasGroup();
  ShowCard(card, seconds > 0);
  plat::MakeText(card, "Title", plat::Tr(titleTerm), 52, kWhite, {640, 80})->SetLocalPosition(0, 300);
  countdown = plat::MakeText(card, "Countdown", "", 120, kWhite, {300, 160});
  plat::Widget* close = ButtonBox(card, "CloseButton", "X", {96, 96}, {0.3f, 0.3f, 0.36f, 1}, actions.onClose);
  plat::KeepAt(close, {1, 1}, {-80, -80});  // the top-right corner of the screen
  return card;
}

}  // namespace

plat::Widget* BuildFullAdCard(plat::Widget* overlay, double seconds, CardActions actions) {
  plat::Widget* countdown = nullptr;
  plat::Widget* card = CardFrame(overlay, "host_ad_title", seconds, actions, countdown);
  card->AddComponent<CardCountdown>(seconds, std::move(actions), countdown, nullptr);
  return card;
}

plat::Widget* BuildVideoCard(plat::Widget* overlay, double seconds, CardActions actions) {
  plat::Widget* countdown = nullptr;
  plat::Widget* card = CardFrame(overlay, "host_video_title", seconds, actions, countdown);
  plat::Widget* track = plat::MakeBox(card, "Progress", {520, 16}, {0.25f, 0.26f, 0.3f, 1}, 8);
  track->SetLocalPosition(0, -140);
  plat::Widget* fill = plat::MakeBox(track, "Fill", {0, 16}, kAccent, 8);
  ButtonBox(card, "FinishButton", plat::Tr("host_video_finish"), {420, 96}, kAccent, actions.onFinish)
      ->SetLocalPosition(0, -300);
  card->AddComponent<CardCountdown>(seconds, std::move(actions), countdown, fill);
  return card;
}

namespace {

// Keeps a strip and its label in the colours of the current theme, also after a theme change.
class ThemedStrip : public plat::Component {
 public:
  explicit ThemedStrip(plat::Widget* label) : label_(label) {}
  void Awake() override { Paint(); }
  void Update() override {
    if (paintedAt_ != sudoku::ThemeSource::revision) Paint();
  }

 private:
  void Paint() {
    paintedAt_ = sudoku::ThemeSource::revision;
    const sudoku::Theme& t = sudoku::CurrentTheme();
    plat::Color back = t.ButtonAllBgColor;
    back.a = 0.92f;
    widget()->SetColor(back);
    label_->SetColor(t.hintNumColor);
  }
  plat::Widget* label_;
  uint64_t paintedAt_ = 0;
};

// A strip across the screen whose edge keeps `y` units from the top (`isTop`) or the bottom edge.
plat::Widget* Strip(plat::Widget* overlay, const std::string& name, const std::string& term, float height, bool isTop,
                    float y) {
  plat::Widget* strip = plat::MakeBox(overlay, name, {plat::kDesignWidth, height}, {});
  strip->EditGraphic().raycastTarget = false;
  strip->SetLayout([isTop, y, height](plat::Widget& self) {
    plat::Vec2 screen = plat::Screen::Size();
    self.SetSize(screen.x, height);
    self.SetLocalPosition(0, isTop ? screen.y / 2 - y - height / 2 : -screen.y / 2 + y + height / 2);
  });
  plat::Widget* label = plat::MakeText(strip, "Label", plat::Tr(term), 28, {}, {plat::kDesignWidth, height});
  strip->AddComponent<ThemedStrip>(label);
  return strip;
}

}  // namespace

namespace {
// While the banner is up the screens keep their controls above it, as they would above a
// phone host's banner.
class BannerRoom : public plat::Component {
 public:
  void OnEnable() override { plat::Screen::SetBanner(kBannerHeight); }
  void OnDisable() override { plat::Screen::SetBanner(0); }
};
}  // namespace

plat::Widget* BuildBanner(plat::Widget* overlay) {
  plat::Widget* strip = Strip(overlay, "HostBanner", "host_banner", kBannerHeight, false, 0);
  strip->AddComponent<BannerRoom>();
  return strip;
}

plat::Widget* BuildNativeStrip(plat::Widget* overlay, const std::string& name, bool isTop, int y, int height) {
  float h = static_cast<float>(std::clamp(height, 1, static_cast<int>(plat::kDesignHeight)));
  // y is the distance of the strip's edge from the top (isTop) or the bottom of the screen.
  return Strip(overlay, name, "host_native", h, isTop, static_cast<float>(y));
}

}  // namespace app
