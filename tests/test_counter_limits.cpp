// Numbers from outside that the game counts with: remote values out of a sane range fall back to
// their defaults (and say so), and the counters the game adds to stop at the largest int
// instead of overflowing (run under UBSan by scripts/test --sanitize, which would stop at an
// overflow).

#include <climits>
#include <functional>
#include <vector>

#include "host/get_config_data.h"
#include "platform/clock.h"
#include "host/host_bridge.h"
#include "screens/free_hints.h"
#include "test_board_fixture.h"

using namespace board_test;

namespace {

// The host gives `value` for `name` and the default it is passed for every other key.
class ConfigHost : public RecordingHost {
 public:
  std::string name;
  plat::HostValue value;
  plat::HostValue Call(const std::string& method, const std::vector<plat::HostValue>& args) override {
    RecordingHost::Call(method, args);
    if (method != "ReturnConfigInt") return RecordingHost::Call(method, args);
    if (std::get<std::string>(args[0]) == name) return value;
    return std::stoi(std::get<std::string>(args[1]));
  }
};

class Limits : public BoardTest {};

TEST_F(Limits, RemoteValuesOutOfRangeFallBackToTheirDefaults) {
  struct Case {
    const char* name;
    int32_t sent;
    int32_t kept;
  } cases[] = {
      {"freeHit", -5, 3},           {"freeHit", INT32_MAX, 3},         {"freeHit", 100, 3},
      {"freeHit", 0, 0},            {"freeHit", 99, 99},               {"interal", -1, 2},
      {"interal", 1000000, 2},      {"interal", 10, 10},               {"startFiveStartGame", -3, 3},
      {"startFiveStartGame", INT32_MAX, 3}, {"startFiveStartGame", 50, 50}, {"startFiveDay", -2, 2},
      {"startFiveDay", 100000, 2},  {"startFiveDay", 30, 30},          {"startFiveInterval", INT32_MIN, 7},
      {"startFiveInterval", 3650, 3650}, {"startFive", 2, 0},          {"startFive", -1, 0},
      {"startFive", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.sent));
    ConfigHost config;
    config.name = c.name;
    config.value = c.sent;
    plat::SetCurrentHost(&config);
    errors.clear();
    plat::Widget* holder = root->CreateChild("Bridge");
    AddHostBridge(holder);
    GetConfigData* cfg = GetConfigData::instance;
    ASSERT_NE(cfg, nullptr);
    const std::pair<const char*, int32_t> fields[] = {{"interal", cfg->interal},
                                                      {"freeHit", cfg->freeHit},
                                                      {"startFiveStartGame", cfg->startFiveStartGame},
                                                      {"startFiveDay", cfg->startFiveDay},
                                                      {"startFiveInterval", cfg->startFiveInterval},
                                                      {"startFive", cfg->startFive}};
    for (const auto& [field, value] : fields)
      if (std::string(field) == c.name) {
        EXPECT_EQ(value, c.kept);
      }
    bool refused = c.kept != c.sent;
    EXPECT_EQ(errors.size(), refused ? 1u : 0u);
    if (refused && !errors.empty()) {
      EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
    }
    holder->Destroy();
    plat::Widget::FlushGraveyard();
    plat::SetCurrentHost(&host);
  }
}

// Every counter the game adds to, stored at the largest int (a hostile or damaged store): the
// flow that adds to it leaves it there.
TEST_F(Limits, CountersTheGameAddsToStopAtTheLargestInt) {
  auto& store = plat::PrefsStore::Get();
  plat::Clock::Get().SetVirtual({2026, 3, 9, 8, 30, 0});
  struct Flow {
    const char* name;
    std::vector<const char*> counters;  // set to the largest int just before the flow runs
    std::function<void()> prepare, run;
  } flows[] = {
      {"a launch", {"TotalOpenGame", "DayOpenGame2026_3_9"}, [] {},
       [this] {
         AddHostBridge(root->CreateChild("Bridge"));
         Frames(1);  // the bridge starts
       }},
      {"a new game", {"DayStartGame2026_3_9"}, [] { GameManager::IsClassic = true; },
       [this] { manager->LoadNewGame(false); }},
      {"a mistake", {"EasyWrongNumber"}, [this] { StartEasy(0); }, [this] { Wrong(0); }},
      {"a lost game", {"DayFailGame2026_3_9"},
       [this] {
         StartEasy(0);
         Wrong(0);
         Wrong(1);
       },
       [this] { Wrong(2); }},
      {"hints from a video", {"Hints"}, [] {}, [this] { manager->WatchAddCoin("yes"); }},
      {"free hints", {"Hints"}, [] {},
       [this] { root->CreateChild("freeHint")->AddComponent<FreeHints>()->OnClickWatch(); }},
      {"a win", {"DayWinGame2026_3_9", "EasyPass", "EasyWin"},
       [this] {
         StartEasy(1);
         Right(3);
         Right(4);
       },
       [this] { Right(5); }},
      {"a daily mistake", {"DailyWrong"},
       [this] {
         GameManager::IsClassic = false;
         GameManager::SeedNumber = 0;
         manager->LoadDailyGame();
         Seconds(1.2);
       },
       [this] { Wrong(0); }},
      {"a daily win", {"DailyWin"},
       [this] {
         GameManager::IsClassic = false;
         GameManager::SeedNumber = 0;
         manager->LoadDailyGame();
         Seconds(1.2);
       },
       [this] { Right(0); }},
  };
  for (const Flow& f : flows) {
    SCOPED_TRACE(f.name);
    f.prepare();
    for (const char* key : f.counters) store.SetInt(key, INT32_MAX);
    f.run();
    for (const char* key : f.counters) EXPECT_EQ(store.GetInt(key, 0), INT32_MAX) << key;
  }
}

}  // namespace
