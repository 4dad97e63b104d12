/*
 * Turns each game request into a named call through CallHost, which looks up the current host
 * every time. Queries test the type of the returned value and use a default when it doesn't fit.
 * Requests answered later park their completion in cb or videoCb until DoCallBack or
 * DoVideoCallBack takes it out and runs it. Awake publishes the bridge in Instance, and OnDestroy
 * or the destructor withdraws it.
 */
#include "host/ad_sdk.h"

#include "platform/log.h"
#include "platform/parse_number.h"
#include "state/game_manager.h"
#include "ui/utils.h"

namespace sudoku {

AdSdk* AdSdkRef::operator->() const { return current_ ? current_ : &AdSdk::Bare(); }

AdSdk& AdSdk::Bare() {
  // Built on first use and kept until the program exits; nothing here calls its Awake, so it
  // doesn't enter Instance.
  static AdSdk bare;
  return bare;
}

void AdSdk::Awake() {
  Instance = this;
  showBannerAds();
}

void AdSdk::Start() {
  GameManager::DayOpenGame += 1;
  GameManager::TotalOpenGame += 1;
  // The counters above rise at every start, but the install date is written only while Install is
  // still 0.
  if (GameManager::Install.Get() != 0) return;
  GameManager::Install.Set(1);
  GameManager::InstallGame.Set(Utils::getDate());
}

void AdSdk::OnDestroy() { Unpublish(); }

AdSdk::~AdSdk() { Unpublish(); }

void AdSdk::Unpublish() {
  // The comparison protects a newer bridge: if B has replaced A in Instance, destroying A leaves B
  // in place. It also makes the second call, from the destructor after OnDestroy, harmless.
  if (Instance.get() == this) Instance = nullptr;
}

plat::HostValue AdSdk::CallHost(const std::string& method, const std::vector<plat::HostValue>& args) {
  plat::HostActivity* host = plat::CurrentHost();
  if (!host) {
    // One flag serves all methods, so only the first call without a host is logged.
    static bool reported = false;
    if (!reported) plat::LogError("AdSdk: no host activity for \"" + method + "\"");
    reported = true;
    return {};
  }
  return host->Call(method, args);
}

void AdSdk::showBannerAds() { CallHost("showBanner"); }
void AdSdk::hideBannerAds() { CallHost("hideBanner"); }
void AdSdk::loadBannerAds() { CallHost("loadBannerADS"); }
void AdSdk::loadNativeAds() { CallHost("loadNativeADS"); }
void AdSdk::loadFullAds() { CallHost("loadFullADS"); }
void AdSdk::loadVideoAds() { CallHost("loadVideoADS"); }
void AdSdk::showNativeBannerAds() { CallHost("showNativeBanner"); }
void AdSdk::hideNativeBannerAds() { CallHost("hideNativeBanner"); }
void AdSdk::showNativeAds(bool isTop, int32_t y, int32_t adHeight) { CallHost("showNative", {isTop, y, adHeight}); }
void AdSdk::hideNativeAds() { CallHost("hideNative"); }
void AdSdk::getExitAdShow() { CallHost("getExitAdShow"); }
void AdSdk::startGooglePlay() { CallHost("startGooglePlay"); }

void AdSdk::SendEvent(const std::string& category, const std::string& action, const std::string& label) {
  CallHost("logEvent", {category, action, label});
}

void AdSdk::showFullAds(const std::function<void()>& callback, const std::string& where) {
  if (callback) callback();
}

void AdSdk::showFullAdsGameover(std::function<void(bool)> callback, const std::string& where) {
  cb = std::move(callback);  // before the call: a host may answer from inside it
  CallHost("showFullScreenGameover", {where});
}

void AdSdk::showVideoAds(std::function<void(std::string)> callback, const std::string& where) {
  videoCb = std::move(callback);
  CallHost("showVideoAds", {where});
}

// insert().second is true only for a method not yet in the set. The host test comes first, so a
// call without a host doesn't use up that method's single report.
void AdSdk::Unusable(const std::string& method, const std::string& fallback) {
  // Without a host CallHost has already said so.
  if (!plat::CurrentHost() || !unusableReported_.insert(method).second) return;
  plat::LogError("AdSdk: the host's answer to \"" + method + "\" is not usable; going on with " + fallback);
}

bool AdSdk::isVideoReady() {
  plat::HostValue v = CallHost("isVideoReady");
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  Unusable("isVideoReady", "false");
  return false;
}

void AdSdk::QuitSelf() { CallHost("quitSelf"); }

int32_t AdSdk::getConfigInt(const std::string& name, const std::string& content) {
  plat::HostValue v = CallHost("ReturnConfigInt", {name, content});
  // The number may come as an integer or as text: with content "3", both 5 and "5" give 5, while
  // "abc" is reported and gives 3. Content that is no number itself ends as 0.
  if (const int32_t* i = std::get_if<int32_t>(&v)) return *i;
  if (const std::string* s = std::get_if<std::string>(&v))
    if (auto parsed = plat::ParseNumber<int32_t>(*s)) return *parsed;
  // No usable answer: the default the host would have given.
  Unusable("ReturnConfigInt", "the default " + content);
  return plat::ParseNumber<int32_t>(content).value_or(0);
}

std::string AdSdk::getConfigString(const std::string& name, const std::string& content) {
  plat::HostValue v = CallHost("ReturnConfigString", {name, content});
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  Unusable("ReturnConfigString", "the default " + content);
  return content;
}

void AdSdk::DoCallBack(const std::string& mes) {
  if (!cb) return;
  // Cleared before the call, so a request made inside the completion stays pending.
  auto done = std::move(cb);
  // A moved-from std::function has an unspecified state, so the explicit null is what makes the
  // test above reject a second answer.
  cb = nullptr;
  done(mes == "true");
}

void AdSdk::DoVideoCallBack(const std::string& mes) {
  if (!videoCb) return;
  auto done = std::move(videoCb);
  videoCb = nullptr;
  done(mes);
}

}  // namespace sudoku
