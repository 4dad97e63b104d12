#pragma once

// AdSdk: the game's one bridge to the host application (advertisements, analytics, remote
// configuration, quitting). Each operation calls a host method by its exact name through the
// platform's current host, fetched anew for every call. The host answers the two asynchronous
// requests through DoCallBack and DoVideoCallBack, on the game thread.
//
// Callers write AdSdk::Instance->showFullAds(...). Instance names the most recently created
// bridge; before any bridge exists (the start screen) or after it was destroyed it names a bare
// bridge that is never registered on a screen (no banner, no launch counts), so a call never
// goes through a null reference.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/widget.h"

namespace sudoku {

class AdSdk;

// The class-wide reference to the bridge: never null (see above).
class AdSdkRef {
 public:
  constexpr AdSdkRef() = default;
  AdSdk* operator->() const;
  AdSdk& operator*() const { return *operator->(); }
  // The registered bridge, or null when none is registered.
  AdSdk* get() const { return current_; }
  AdSdkRef& operator=(AdSdk* bridge) {
    current_ = bridge;
    return *this;
  }

 private:
  AdSdk* current_ = nullptr;
};

class AdSdk : public plat::Component {
 public:
  static inline AdSdkRef Instance;

  // Pending completions: the full-screen advertisement of showFullAdsGameover and the rewarded
  // video of showVideoAds. At most one of each; a new request replaces the pending one.
  std::function<void(bool)> cb;
  std::function<void(std::string)> videoCb;

  // Creation: registers in Instance and requests the banner.
  void Awake() override;
  // Start: today's and the total launch counters; "install" and InstallGame on the first launch.
  void Start() override;
  void OnDestroy() override;
  ~AdSdk() override;  // a tree freed without Destroy must not leave Instance dangling

  // ---- game to host ----
  void showBannerAds();                                   // "showBanner"
  void hideBannerAds();                                   // "hideBanner"
  void loadBannerAds();                                   // "loadBannerADS"
  void loadNativeAds();                                   // "loadNativeADS"
  void loadFullAds();                                     // "loadFullADS"
  void loadVideoAds();                                    // "loadVideoADS"
  void showNativeBannerAds();                             // "showNativeBanner"
  void hideNativeBannerAds();                             // "hideNativeBanner"
  void showNativeAds(bool isTop, int32_t y, int32_t adHeight);  // "showNative"
  void hideNativeAds();                                   // "hideNative"
  void getExitAdShow();                                   // "getExitAdShow" (no value is read)
  void startGooglePlay();                                 // "startGooglePlay"
  void SendEvent(const std::string& category, const std::string& action, const std::string& label);  // "logEvent"
  // Runs `callback` at once, inside the call; the host is not reached and `where` is ignored.
  void showFullAds(const std::function<void()>& callback, const std::string& where);
  // "showFullScreenGameover"(where); `callback` runs when the host answers through DoCallBack.
  void showFullAdsGameover(std::function<void(bool)> callback, const std::string& where);
  // "showVideoAds"(where); `callback` runs when the host answers through DoVideoCallBack.
  void showVideoAds(std::function<void(std::string)> callback, const std::string& where);
  bool isVideoReady();                                    // "isVideoReady"
  void QuitSelf();                                        // "quitSelf"
  // "ReturnConfigInt"(name, content): content is the default as decimal text.
  int32_t getConfigInt(const std::string& name, const std::string& content);
  // "ReturnConfigString"(name, content).
  std::string getConfigString(const std::string& name, const std::string& content);

  // ---- host to game ----
  // The pending full-screen completion, with true only for the exact text "true".
  void DoCallBack(const std::string& mes);
  // The pending rewarded-video completion, with the text unchanged ("no": closed early).
  void DoVideoCallBack(const std::string& mes);
  void setNoticeTarget(const std::string& s) {}
  void setExitAds(const std::string& s) {}

  // The bridge Instance falls back to (not on any screen).
  static AdSdk& Bare();

 private:
  void Unpublish();  // clears Instance when it is this one (not virtual: the destructor calls it)
  plat::HostValue CallHost(const std::string& method, const std::vector<plat::HostValue>& args = {});
  // An answer of the wrong kind: reported once per method, the caller goes on with `fallback`.
  void Unusable(const std::string& method, const std::string& fallback);
  std::set<std::string> unusableReported_;
};

}  // namespace sudoku
