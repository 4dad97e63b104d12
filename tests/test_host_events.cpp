// Analytics events: the sending convention, the three deviating forms and the catalogue.

#include <gtest/gtest.h>

#include <set>

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/prefs.h"
#include "state/game_manager.h"
#include "test_host_fake.h"

using namespace sudoku;

namespace {

// The UTF-8 byte order mark, which is invisible in an editor. Written as escapes, it shows which
// expected texts carry it.
const std::string kBom = "\xEF\xBB\xBF";

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::SetCurrentHost(&host);
  }
  // The fake host is a member of the fixture, so the global pointer to it is cleared before it
  // goes away.
  void TearDown() override { plat::SetCurrentHost(nullptr); }
  // Earlier calls are dropped first, so the result belongs to this name alone. EXPECT does not
  // stop the helper, hence the check for an empty list before calls[0] is read.
  std::vector<plat::HostValue> Sent(const std::string& name) {
    host.calls.clear();
    Analytics::Send(name);
    EXPECT_EQ(host.Methods(), std::vector<std::string>{"logEvent"});
    return host.calls.empty() ? std::vector<plat::HostValue>{} : host.calls[0].args;
  }
  FakeHost host;
};

TEST_F(Events, EventsReachTheHostInTheirExactForm) {
  struct Case {
    const char* name;
    std::string category, action, label;
  };
  // The usual form is the name as category and action with an empty label. The others have a mark
  // after the category only, a label that repeats the action, or an empty action with the name as
  // label.
  const Case cases[] = {
      {ev::GameWin, "游戏胜利", "游戏胜利", ""},
      {ev::DiffClickRestart, "难度界面_点击Restart", "难度界面_点击Restart", ""},
      {ev::FreeHintsNoThanks, "回归游戏_点击NoThanks" + kBom, "回归游戏_点击NoThanks", ""},
      {ev::FailVideoReady, "游戏失败_激励视频准备好" + kBom, "游戏失败_激励视频准备好", "游戏失败_激励视频准备好"},
      {ev::DailySilverCup, "每日挑战_银杯弹窗", "", "每日挑战_银杯弹窗"},
      {ev::DailyGoldCup, "每日挑战_金杯弹窗", "每日挑战_金杯弹窗", ""},
  };
  for (const Case& c : cases) {
    std::vector<plat::HostValue> want{c.category, c.action, c.label};
    EXPECT_EQ(Sent(c.name), want) << c.name;
  }
}

TEST_F(Events, PairsFollowTheModeAtSendingTime) {
  GameManager::IsClassic = true;
  Analytics::SendByMode(ev::ClassicClickUndo, ev::DailyClickUndo);
  // Only the flag changes between two identical calls, so the name must be picked at each call.
  GameManager::IsClassic = false;
  Analytics::SendByMode(ev::ClassicClickUndo, ev::DailyClickUndo);
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].args[0], S("经典模式_点击回退"));
  EXPECT_EQ(host.calls[1].args[0], S("每日挑战_点击回退"));
}

TEST_F(Events, CatalogueNamesAreDistinctAndNonEmpty) {
  std::set<std::string> names;
  for (int i = 0; i < ev::kAllCount; ++i) {
    EXPECT_FALSE(std::string(ev::kAll[i]).empty());
    EXPECT_TRUE(names.insert(ev::kAll[i]).second) << "twice: " << ev::kAll[i];
  }
  // Adding or removing an event means changing this number too.
  EXPECT_EQ(names.size(), 85u);  // every name the game sends
}

}  // namespace
