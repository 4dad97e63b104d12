// The host bridge: calls by name, the two pending completions, launch counters and the remote
// configuration.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/ad_sdk.h"
#include "host/fire_base_stats.h"
#include "host/get_config_data.h"
#include "host/host_bridge.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "state/game_manager.h"
#include "test_host_fake.h"

using namespace sudoku;

namespace {

// Drives the host bridge against a fake host that records the calls it gets and hands back
// prepared results. A request stores a completion and calls the host; the answer returns through
// DoCallBack or DoVideoCallBack, which the tests mostly call themselves in the host's place. The
// host, clock, preferences and frame loop are shared by the whole process, so the fixture sets
// them up before each test and detaches the host, root and virtual clock afterwards. Frames run
// only when a test asks, which separates what a component does on creation from what it does at
// its start.
class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::Scheduler::Get().Reset();
    // The fixed date gives the day text 2026_3_9, without padding zeros, which the launch and
    // analytics tests expect.
    plat::Clock::Get().SetVirtual({2026, 3, 9, 8, 30, 0});
    plat::SetCurrentHost(&host);
    root = std::make_unique<plat::Widget>("Root");
    plat::FrameLoop::Get().SetRoot(root.get());
  }
  // The loop lets go of the root before the tree is destroyed, so it never holds a dangling
  // pointer. The host is cleared only after the tree is gone, so it is still there while
  // components are torn down.
  void TearDown() override {
    plat::FrameLoop::Get().SetRoot(nullptr);
    root.reset();
    plat::Widget::FlushGraveyard();
    plat::SetCurrentHost(nullptr);
    plat::Clock::Get().SetReal();
  }
  void Frame() { plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60); }
  // Creating the component already calls showBanner on the host, before any frame, so tests that
  // compare the whole call list clear it first.
  AdSdk* NewBridge() { return root->CreateChild("AdSdk")->AddComponent<AdSdk>(); }
  FakeHost host;
  std::unique_ptr<plat::Widget> root;
};

TEST_F(Bridge, FullScreenAnswerIsTrueOnlyForTheExactText) {
  AdSdk* sdk = NewBridge();
  // Any answer completes the request; the text only decides the value. "True" and "true " with its
  // trailing space still run the completion, but with false.
  for (const char* mes : {"true", "True", "1", "", "TRUE", "true "}) {
    std::vector<bool> got;
    sdk->showFullAdsGameover([&](bool b) { got.push_back(b); }, "胜利对话框");
    sdk->DoCallBack(mes);
    ASSERT_EQ(got.size(), 1u) << mes;
    EXPECT_EQ(got[0], std::string(mes) == "true") << mes;
    sdk->DoCallBack("true");  // nothing pending any more
    EXPECT_EQ(got.size(), 1u) << mes;
  }
  EXPECT_EQ(host.calls.back().method, "showFullScreenGameover");
  EXPECT_EQ(host.calls.back().args, std::vector<plat::HostValue>{S("胜利对话框")});
}

TEST_F(Bridge, ANewRequestReplacesThePendingOne) {
  AdSdk* sdk = NewBridge();
  std::vector<std::string> ran;
  sdk->showFullAdsGameover([&](bool) { ran.push_back("first"); }, "暂停恢复");
  sdk->showFullAdsGameover([&](bool) { ran.push_back("second"); }, "暂停restart");
  sdk->DoCallBack("true");
  sdk->DoCallBack("true");
  // The replaced completion is dropped rather than queued: "first" does not run even when a second
  // answer arrives.
  EXPECT_EQ(ran, std::vector<std::string>{"second"});

  sdk->showVideoAds([&](std::string) { ran.push_back("video1"); }, "video");
  sdk->showVideoAds([&](std::string t) { ran.push_back("video2:" + t); }, "chanceVideo");
  sdk->DoVideoCallBack("yes");
  sdk->DoVideoCallBack("yes");
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "video2:yes"}));
}

TEST_F(Bridge, VideoAnswerTextPassesUnchanged) {
  AdSdk* sdk = NewBridge();
  for (const char* mes : {"no", "yes", "", "No", "closed"}) {
    // The marker tells an empty answer, which must be delivered as "", from a completion that
    // never ran.
    std::string got = "<none>";
    sdk->showVideoAds([&](std::string t) { got = t; }, "video");
    sdk->DoVideoCallBack(mes);
    EXPECT_EQ(got, mes);
  }
  sdk->DoVideoCallBack("no");  // nothing pending: ignored
}

TEST_F(Bridge, HostMayAnswerFromInsideTheCall) {
  AdSdk* sdk = NewBridge();
  // The fake host answers before the request call has returned. The bridge must therefore store
  // the completion before it calls the host, or the answer would find nothing pending and full
  // would stay false.
  host.during = [&](const std::string& m) {
    if (m == "showFullScreenGameover") sdk->DoCallBack("true");
    if (m == "showVideoAds") sdk->DoVideoCallBack("no");
  };
  bool full = false;
  std::string video;
  sdk->showFullAdsGameover([&](bool b) { full = b; }, "游戏开局");
  sdk->showVideoAds([&](std::string t) { video = t; }, "video");
  EXPECT_TRUE(full);
  EXPECT_EQ(video, "no");
}

TEST_F(Bridge, ARequestMadeInsideACompletionStaysPending) {
  AdSdk* sdk = NewBridge();
  int second = 0;
  // The bridge must take the completion out of its slot before running it. Clearing the slot
  // afterwards would wipe the request made inside, and second would stay 0 after the next answer.
  sdk->showFullAdsGameover([&](bool) { sdk->showFullAdsGameover([&](bool) { ++second; }, "游戏开局"); }, "暂停restart");
  sdk->DoCallBack("true");
  EXPECT_EQ(second, 0);
  sdk->DoCallBack("true");
  EXPECT_EQ(second, 1);
}

TEST_F(Bridge, ShowFullAdsRunsAtOnceWithoutTheHost) {
  AdSdk* sdk = NewBridge();
  host.calls.clear();
  int ran = 0;
  // No answer and no frame follows, so the completion has to run within the call itself.
  sdk->showFullAds([&] { ++ran; }, GameManager::home_pause);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Bridge, OperationsCallTheirHostMethodsWithTypedArguments) {
  AdSdk* sdk = NewBridge();
  host.calls.clear();
  host.results["isVideoReady"] = true;
  host.results["ReturnConfigInt"] = int32_t{5};
  host.results["ReturnConfigString"] = S("blue");
  sdk->showNativeAds(true, 120, 90);
  sdk->SendEvent("c", "a", "");
  EXPECT_TRUE(sdk->isVideoReady());
  // The default travels to the host as text, while the answer comes back as an integer.
  EXPECT_EQ(sdk->getConfigInt("freeHit", "3"), 5);
  EXPECT_EQ(sdk->getConfigString("skin", "red"), "blue");
  sdk->hideBannerAds();
  sdk->loadBannerAds();
  sdk->loadNativeAds();
  sdk->loadFullAds();
  sdk->loadVideoAds();
  sdk->showNativeBannerAds();
  sdk->hideNativeBannerAds();
  sdk->hideNativeAds();
  sdk->getExitAdShow();
  sdk->startGooglePlay();
  sdk->QuitSelf();
  EXPECT_EQ(host.Methods(), (std::vector<std::string>{
                                "showNative", "logEvent", "isVideoReady", "ReturnConfigInt", "ReturnConfigString",
                                "hideBanner", "loadBannerADS", "loadNativeADS", "loadFullADS", "loadVideoADS",
                                "showNativeBanner", "hideNativeBanner", "hideNative", "getExitAdShow",
                                "startGooglePlay", "quitSelf"}));
  // The comparison covers types as well as values: the flag must arrive as a bool and the sizes as
  // 32-bit integers, not as text.
  EXPECT_EQ(host.calls[0].args, (std::vector<plat::HostValue>{true, int32_t{120}, int32_t{90}}));
  EXPECT_EQ(host.calls[1].args, (std::vector<plat::HostValue>{S("c"), S("a"), S("")}));
  EXPECT_EQ(host.calls[3].args, (std::vector<plat::HostValue>{S("freeHit"), S("3")}));
}

TEST_F(Bridge, UnusableAnswersAndAMissingHostFallBackSafely) {
  AdSdk* sdk = NewBridge();
  // The errors below are expected, so they are kept off stderr until the end of the test.
  plat::SetErrorsToStderr(false);
  std::vector<std::string> errors;
  int id = plat::AddLogListener([&](const std::string& t, const std::string&, plat::LogKind k) {
    if (k == plat::LogKind::Error) errors.push_back(t);
  });
  // Each prepared answer has the wrong type for its method: text for the integer, text for the
  // bool and an integer for the text. Even "true" as text must not count as a ready video.
  host.results["ReturnConfigInt"] = S("oops");
  host.results["isVideoReady"] = S("true");
  host.results["ReturnConfigString"] = int32_t{4};
  // Two rounds of three calls give six broken answers but only three reports, which shows that
  // repeats of a method stay quiet.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sdk->getConfigInt("freeHit", "3"), 3);
    EXPECT_FALSE(sdk->isVideoReady());
    EXPECT_EQ(sdk->getConfigString("k", "d"), "d");
  }
  EXPECT_EQ(errors.size(), 3u);  // a broken answer is reported, once for each method
  plat::RemoveLogListener(id);
  // Without a host the callers get the same fallbacks. The listener is already removed, so this
  // part checks only the returned values.
  plat::SetCurrentHost(nullptr);
  EXPECT_EQ(sdk->getConfigInt("freeHit", "3"), 3);
  EXPECT_FALSE(sdk->isVideoReady());
  EXPECT_EQ(sdk->getConfigString("k", "d"), "d");
  plat::SetErrorsToStderr(true);
}

TEST_F(Bridge, InstanceIsTheNewestBridgeAndNeverNull) {
  // With no bridge alive get() is null, yet the arrow still leads to a usable object: the call
  // below reaches the host with its arguments intact.
  EXPECT_EQ(AdSdk::Instance.get(), nullptr);
  AdSdk::Instance->SendEvent("GameOpen", "GameOpen", "");  // the start screen, before any bridge
  EXPECT_EQ(host.Methods(), std::vector<std::string>{"logEvent"});
  EXPECT_TRUE(host.calls[0].args == (std::vector<plat::HostValue>{S("GameOpen"), S("GameOpen"), S("")}));
  AdSdk* first = NewBridge();
  AdSdk* second = NewBridge();
  EXPECT_EQ(AdSdk::Instance.get(), second);
  second->widget()->Destroy();
  // Destroying the newest bridge does not hand the role back to the older one, although that one
  // is still alive.
  EXPECT_EQ(AdSdk::Instance.get(), nullptr);
  first->widget()->Destroy();
}

TEST_F(Bridge, CreationRequestsTheBannerAndStartCountsTheLaunch) {
  struct Case {
    int32_t install;      // stored before the launch
    int32_t dayBefore, totalBefore;
    std::string installDateBefore, installDateAfter;
  };
  for (const Case& c : {Case{0, 0, 0, "", "2026_3_9"}, Case{1, 2, 7, "2026_1_5", "2026_1_5"}}) {
    plat::PrefsStore::Get().DeleteAll();
    // A new player's row writes nothing, so the launch sees the marker as absent rather than as a
    // stored zero.
    if (c.install) GameManager::Install = c.install;
    GameManager::DayOpenGame = c.dayBefore;
    GameManager::TotalOpenGame = c.totalBefore;
    GameManager::InstallGame.Set(c.installDateBefore);
    host.calls.clear();
    AdSdk* sdk = NewBridge();
    EXPECT_EQ(host.Methods(), std::vector<std::string>{"showBanner"});
    EXPECT_EQ(GameManager::TotalOpenGame, c.totalBefore);  // counted at start, not at creation
    Frame();
    // Reads the raw key to pin its format, the name followed by the date. In the second row the
    // day count goes from 2 to 3 and the total from 7 to 8. The default of -1 makes a missing key
    // fail the check.
    EXPECT_EQ(plat::PrefsStore::Get().GetInt("DayOpenGame2026_3_9", -1), c.dayBefore + 1);
    EXPECT_EQ(GameManager::TotalOpenGame, c.totalBefore + 1);
    EXPECT_EQ(GameManager::Install, 1);
    // Only a first launch writes today's date; a player who already has the marker keeps the old
    // one.
    EXPECT_EQ(GameManager::InstallGame.Get(), c.installDateAfter);
    sdk->widget()->Destroy();
  }
}

TEST_F(Bridge, RemoteConfigurationIsReadOnceInOrderWithDefaults) {
  // The host gives back the default it is passed, except for freeHit.
  struct Echo : FakeHost {
    plat::HostValue Call(const std::string& m, const std::vector<plat::HostValue>& a) override {
      FakeHost::Call(m, a);
      if (m != "ReturnConfigInt") return {};
      if (std::get<std::string>(a[0]) == "freeHit") return int32_t{5};
      // Echoing the default as a number makes each field show the default its own request passed,
      // while freeHit's 5 proves that a differing answer is used.
      return std::stoi(std::get<std::string>(a[1]));
    }
  } echo;
  plat::SetCurrentHost(&echo);
  AddHostBridge(root.get());
  GetConfigData* cfg = GetConfigData::instance;
  ASSERT_NE(cfg, nullptr);
  std::vector<std::pair<std::string, std::string>> asked;
  for (auto& c : echo.calls)
    if (c.method == "ReturnConfigInt") asked.emplace_back(std::get<std::string>(c.args[0]), std::get<std::string>(c.args[1]));
  EXPECT_EQ(echo.calls.front().method, "showBanner");  // the bridge is registered first
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{{"interal", "2"},
                                                                     {"freeHit", "3"},
                                                                     {"startFiveStartGame", "3"},
                                                                     {"startFiveDay", "2"},
                                                                     {"startFiveInterval", "7"},
                                                                     {"startFive", "0"}}));
  // The host is never asked for these two values, so they come from the game itself.
  EXPECT_EQ(cfg->initialHit, 1);
  EXPECT_EQ(cfg->watchHit, 1);
  EXPECT_EQ(cfg->freeHit, 5);
  EXPECT_EQ((std::vector<int>{cfg->interal, cfg->startFiveStartGame, cfg->startFiveDay, cfg->startFiveInterval,
                              cfg->startFive}),
            (std::vector<int>{2, 3, 2, 7, 0}));
  EXPECT_EQ(GameManager::Hints, 1);  // a new player's hints come from initialHit
  Frame();
  Frame();
  // Still six requests after two frames: the configuration is read on creation and not again at
  // start or on update.
  EXPECT_EQ(std::count_if(echo.calls.begin(), echo.calls.end(), [](auto& c) { return c.method == "ReturnConfigInt"; }), 6);
  // The echo host dies with this test body, before TearDown destroys the tree, so the fixture's
  // host must be back in place by then.
  plat::SetCurrentHost(&host);
}

}  // namespace

namespace {

TEST_F(Bridge, SecondAnalyticsRouteSendsGameOpenAndTellsLocalTime) {
  plat::Clock::Get().SetVirtual({2026, 3, 9, 8, 30, 15});
  auto* stats = root->CreateChild("FireBaseStats")->AddComponent<FireBaseStats>();
  Frame();
  ASSERT_EQ(host.Methods(), std::vector<std::string>{"logEvent"});
  EXPECT_EQ(host.calls[0].args, (std::vector<plat::HostValue>{S("GameOpen"), S("all"), S("")}));
  EXPECT_EQ(FireBaseStats::getDate(), "2026_3_9");
  // Local wall time is counted as if it were UTC: whole days since the epoch, plus 8:30:15, which
  // is 30615 seconds into the day.
  int64_t local = (plat::DaysFromCivil(2026, 3, 9) * 24 + 8) * 3600 + 30 * 60 + 15;
  EXPECT_NEAR(static_cast<double>(FireBaseStats::getCurrentSecTime()), static_cast<double>(local), 1);
  EXPECT_NEAR(static_cast<double>(FireBaseStats::getCurrentMilTime()), local * 1000.0, 1000);
  stats->widget()->Destroy();  // the class-wide instance must not outlive the test
}

}  // namespace
