/*
 * Plays the part of the game's host during development: it checks each call against a table of
 * signatures, works out the return value, records the call, and only then carries out its visible
 * effect. Ad requests become cards on the overlay widget, which must be set before they can
 * appear. A card's callbacks or the back key end in AnswerFull or AnswerVideo, which take the card
 * away and pass the outcome to the ad SDK through the deliver functions.
 */
#include "app/dev_host.h"

#include <filesystem>
#include <map>

#include "app/dev_host_cards.h"
#include "host/ad_sdk.h"
#include "platform/app_shell.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/widget.h"

namespace app {

namespace {

// Argument kinds: 's' text, 'b' boolean, 'i' int32.
const std::map<std::string, std::vector<std::string>>& Signatures() {
  // Each string is one accepted argument list, a letter per argument, and "" means no arguments.
  // logEvent has two forms, three texts or two. Valid quotes the first form in its error message,
  // so no list may be empty.
  static const std::map<std::string, std::vector<std::string>> table = {
      {"showBanner", {""}},          {"hideBanner", {""}},         {"loadBannerADS", {""}},
      {"loadNativeADS", {""}},       {"loadFullADS", {""}},        {"loadVideoADS", {""}},
      {"showNativeBanner", {""}},    {"hideNativeBanner", {""}},   {"showNative", {"bii"}},
      {"hideNative", {""}},          {"getExitAdShow", {""}},      {"startGooglePlay", {""}},
      {"logEvent", {"sss", "ss"}},   {"showFullScreenGameover", {"s"}}, {"showVideoAds", {"s"}},
      {"isVideoReady", {""}},        {"quitSelf", {""}},           {"ReturnConfigInt", {"ss"}},
      {"ReturnConfigString", {"ss"}},
  };
  return table;
}

// The '-' for any other kind occurs in no signature, so a call with such an argument is refused.
char KindOf(const plat::HostValue& v) {
  if (std::holds_alternative<bool>(v)) return 'b';
  if (std::holds_alternative<int32_t>(v)) return 'i';
  if (std::holds_alternative<std::string>(v)) return 's';
  return '-';
}

// True when the arguments fit the method; logs the reason otherwise.
bool Valid(const std::string& method, const std::vector<plat::HostValue>& args) {
  auto it = Signatures().find(method);
  if (it == Signatures().end()) {
    plat::LogError("dev host: the host has no method \"" + method + "\"");
    return false;
  }
  // Arguments (true, 100, 120) give "bii", which fits showNative. The match is exact in count,
  // order and kind.
  std::string kinds;
  for (const auto& a : args) kinds += KindOf(a);
  for (const auto& sig : it->second)
    if (sig == kinds) return true;
  plat::LogError("dev host: " + method + " called with arguments (" + kinds + "), expected (" + it->second[0] + ")");
  return false;
}

// std::get throws on another kind and the index is not checked, so use this only on arguments that
// Valid has accepted.
const std::string& Text(const std::vector<plat::HostValue>& args, size_t i) { return std::get<std::string>(args[i]); }

}  // namespace

DevHost::DevHost() {
  // Instance is looked up when an answer is delivered, not when the host is built.
  deliverFull = [](const std::string& mes) { sudoku::AdSdk::Instance->DoCallBack(mes); };
  deliverVideo = [](const std::string& mes) { sudoku::AdSdk::Instance->DoVideoCallBack(mes); };
}

void DevHost::Configure(const std::string& dataDir, double adSeconds, bool banner) {
  adSeconds_ = adSeconds;
  showsBanner_ = banner;
  namespace fs = std::filesystem;
  calls_.Open(dataDir.empty() ? std::string{} : (fs::path(dataDir) / "host-calls.jsonl").string());
  config_.SetPath(dataDir.empty() ? std::string{} : (fs::path(dataDir) / "host-config.json").string());
}

void DevHost::OpenAddress(const std::string& url) {
  calls_.Record(plat::FrameLoop::Get().frames(), "openURL", {url}, {});
}

// Null when the current host is of another type or there is none.
DevHost* CurrentDevHost() { return dynamic_cast<DevHost*>(plat::CurrentHost()); }

plat::HostValue DevHost::Call(const std::string& method, const std::vector<plat::HostValue>& args) {
  bool ok = Valid(method, args);
  plat::HostValue result = ok ? Result(method, args) : plat::HostValue{};
  // A refused call is recorded too, with a default result, but does not reach Act. Recording comes
  // before Act so that the entry is made before a quit or a card's answer can follow from the
  // call.
  calls_.Record(plat::FrameLoop::Get().frames(), method, args, result);
  if (ok) Act(method, args);
  return result;
}

plat::HostValue DevHost::Result(const std::string& method, const std::vector<plat::HostValue>& args) {
  if (method == "isVideoReady") return videoReady_;
  if (method == "ReturnConfigInt") return config_.Int(Text(args, 0), Text(args, 1));
  if (method == "ReturnConfigString") return config_.String(Text(args, 0), Text(args, 1));
  return {};
}

void DevHost::Remove(plat::WidgetRef& w) {
  if (plat::Widget* card = w.get()) card->Destroy();
  w = nullptr;
}

plat::Widget* DevHost::fullCard() const { return full_.get(); }
plat::Widget* DevHost::videoCard() const { return video_.get(); }
plat::Widget* DevHost::banner() const { return banner_.get(); }

void DevHost::Act(const std::string& method, const std::vector<plat::HostValue>& args) {
  // Handled ahead of the overlay check, so quitting works with no overlay set.
  if (method == "quitSelf") {
    plat::AppShell::Get().Quit();
    return;
  }
  plat::Widget* overlay = overlay_.get();
  if (!overlay) return;  // nothing to show on
  // Reads hold_ when the card asks, not the value it had when the card was built.
  auto heldFn = [this] { return hold_; };
  if (method == "showFullScreenGameover") {
    Remove(full_);  // a new request replaces the card of the old one
    full_ = BuildFullAdCard(overlay, adSeconds_,
                            {[this] { AnswerFull(true); }, [this] { AnswerFull(false); }, nullptr, heldFn});
  } else if (method == "showVideoAds") {
    Remove(video_);
    video_ = BuildVideoCard(overlay, adSeconds_,
                            {[this] { AnswerVideo("yes"); }, [this] { AnswerVideo("no"); },
                             [this] { AnswerVideo("yes"); }, heldFn});
  } else if (method == "showBanner") {
    // A banner already up is kept, so repeated requests do not stack a second one.
    if (showsBanner_ && !banner()) banner_ = BuildBanner(overlay);
  } else if (method == "hideBanner") {
    Remove(banner_);
  } else if (method == "showNative") {
    Remove(native_);
    native_ = BuildNativeStrip(overlay, "HostNative", std::get<bool>(args[0]), std::get<int32_t>(args[1]),
                               std::get<int32_t>(args[2]));
  } else if (method == "hideNative") {
    Remove(native_);
  } else if (method == "showNativeBanner") {
    // Kept if present, unlike showNative, which rebuilds its strip from the new arguments.
    if (!nativeBanner_) nativeBanner_ = BuildNativeStrip(overlay, "HostNativeBanner", false, 100, 120);
  } else if (method == "hideNativeBanner") {
    Remove(nativeBanner_);
  }
  // The preloads, getExitAdShow, startGooglePlay and logEvent are recorded only.
}

DevHost::~DevHost() {
  if (overlay_) SetOverlay(nullptr);
}

// The back-key handler comes and goes with the overlay: null withdraws it. It captures this, so it
// must not outlive the host.
void DevHost::SetOverlay(plat::Widget* overlay) {
  overlay_ = overlay;
  plat::Input::Get().SetBackKeyTaker(overlay ? std::function<bool()>([this] { return TakeBackKey(); }) : nullptr);
}

// Returns true when a card used up the key. With both cards open, the one with the higher sibling
// index is answered as not finished: full at 2 and video at 3 sends "no" for the video and leaves
// the full card for the next press.
bool DevHost::TakeBackKey() {
  plat::Widget* full = fullCard();
  plat::Widget* video = videoCard();
  if (!full && !video) return false;
  if (video && (!full || video->SiblingIndex() > full->SiblingIndex()))
    AnswerVideo("no");
  else
    AnswerFull(false);
  return true;
}

// The card goes before the answer is delivered: a callback may request another card at once, and
// removing afterwards would destroy that new one. False means no card was open and nothing was
// delivered, so a card is answered once at most.
bool DevHost::AnswerFull(bool shownToEnd) {
  if (!fullCard()) return false;
  Remove(full_);
  if (deliverFull) deliverFull(shownToEnd ? "true" : "false");
  return true;
}

// Same order as AnswerFull, but the text is passed on unchanged; the cards and the back key send
// "yes" or "no".
bool DevHost::AnswerVideo(const std::string& text) {
  if (!videoCard()) return false;
  Remove(video_);
  if (deliverVideo) deliverVideo(text);
  return true;
}

}  // namespace app
