#pragma once

// The desktop dev host: stands in for the phone's host application and makes every host flow
// visible and answerable. Every call is appended to host-calls.jsonl; remote configuration
// comes from host-config.json; the full-screen advertisement and the rewarded video are cards
// (node HostAd) on the overlay layer that answer on their own after the advertisement time
// (next frame, unseen, when it is 0, the default) unless held, or when the player presses
// CloseButton / FinishButton; the banner is a strip at the bottom of the screen. Answers reach the game on
// the game thread through the bridge's entry points (DoCallBack / DoVideoCallBack).

#include <functional>
#include <string>
#include <vector>

#include "app/dev_host_calls.h"
#include "app/dev_host_config.h"
#include "platform/host.h"
#include "platform/widget.h"

namespace app {

class DevHost : public plat::HostActivity {
 public:
  DevHost();
  ~DevHost() override;  // gives the back key back to the game
  // Files live in `dataDir` (empty: nothing is recorded); cards stay up `adSeconds`; the banner
  // strip shows on the game's request only with `banner` (its calls are recorded either way).
  void Configure(const std::string& dataDir, double adSeconds, bool banner = false);
  // The layer the cards and strips are put on (drawn over every screen). While it is set the
  // cards take the back key.
  void SetOverlay(plat::Widget* overlay);

  plat::HostValue Call(const std::string& method, const std::vector<plat::HostValue>& args) override;
  // The system's open-address operation (store page, mail link): recorded as "openURL" in
  // host-calls.jsonl; nothing is opened.
  void OpenAddress(const std::string& url);

  // ---- what scripts and the cards drive ----
  void SetHold(bool on) { hold_ = on; }
  bool hold() const { return hold_; }
  void SetVideoReady(bool on) { videoReady_ = on; }
  double adSeconds() const { return adSeconds_; }
  // Takes the card down and answers the game; false when no such card is up.
  bool AnswerFull(bool shownToEnd);
  bool AnswerVideo(const std::string& text);
  // The back key over a card closes the front-most one as its CloseButton does; false when
  // no card is up (the key is the game's).
  bool TakeBackKey();
  plat::Widget* fullCard() const;
  plat::Widget* videoCard() const;
  plat::Widget* banner() const;
  const std::string& callsPath() const { return calls_.path(); }

  // Where the answers go; by default the game's bridge (AdSdk::Instance).
  std::function<void(const std::string&)> deliverFull;
  std::function<void(const std::string&)> deliverVideo;

 private:
  plat::HostValue Result(const std::string& method, const std::vector<plat::HostValue>& args);
  void Act(const std::string& method, const std::vector<plat::HostValue>& args);
  static void Remove(plat::WidgetRef& w);

  HostCallLog calls_;
  HostConfig config_;
  plat::WidgetRef overlay_;
  plat::WidgetRef full_;
  plat::WidgetRef video_;
  plat::WidgetRef banner_;
  plat::WidgetRef native_;
  plat::WidgetRef nativeBanner_;
  double adSeconds_ = 0;
  bool showsBanner_ = false;
  bool hold_ = false;
  bool videoReady_ = true;
};

// The dev host behind plat::CurrentHost(), or null when another host is installed.
DevHost* CurrentDevHost();

// The `host ...` script commands.
void RegisterHostCommands();

}  // namespace app
