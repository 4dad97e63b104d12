#include "host/get_config_data.h"

#include <string>

#include "host/ad_sdk.h"
#include "platform/log.h"
#include "state/game_manager.h"

namespace sudoku {

void GetConfigData::Awake() {
  instance = this;
  GetConfig();
}

void GetConfigData::OnDestroy() {
  // A newer component may already have replaced instance, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

namespace {

// Each remote value with its default and the range the game can use: anything else (a negative
// count, a number of hints or days no host means) is a mistake or a hostile value, and counts as
// the default.
struct RemoteValue {
  const char* name;
  int32_t def;
  int32_t lowest, highest;
  int32_t GetConfigData::*field;
};
constexpr RemoteValue kRemoteValues[] = {
    {"interal", 2, 0, 1000, &GetConfigData::interal},
    {"freeHit", 3, 0, 99, &GetConfigData::freeHit},  // hints given at once
    {"startFiveStartGame", 3, 0, 1000000, &GetConfigData::startFiveStartGame},
    {"startFiveDay", 2, 0, 3650, &GetConfigData::startFiveDay},  // days: ten years at most
    {"startFiveInterval", 7, 0, 3650, &GetConfigData::startFiveInterval},
    {"startFive", 0, 0, 1, &GetConfigData::startFive},  // a switch
};

}  // namespace

void GetConfigData::GetConfig() {
  initialHit = 1;
  watchHit = 1;
  AdSdk& sdk = *AdSdk::Instance;
  for (const RemoteValue& v : kRemoteValues) {
    int32_t got = sdk.getConfigInt(v.name, std::to_string(v.def));
    if (got < v.lowest || got > v.highest) {
      plat::LogError("remote configuration: " + std::string(v.name) + " = " + std::to_string(got) + " is outside " +
                     std::to_string(v.lowest) + "-" + std::to_string(v.highest) + "; using " +
                     std::to_string(v.def));
      got = v.def;
    }
    this->*v.field = got;
  }
}

}  // namespace sudoku
