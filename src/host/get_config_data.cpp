/*
 * Fills its fields once from AdSdk on creation and publishes itself through the static instance.
 */
#include "host/get_config_data.h"

#include "host/ad_sdk.h"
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

void GetConfigData::GetConfig() {
  initialHit = 1;
  watchHit = 1;
  AdSdk& sdk = *AdSdk::Instance;
  interal = sdk.getConfigInt("interal", "2");
  freeHit = sdk.getConfigInt("freeHit", "3");
  startFiveStartGame = sdk.getConfigInt("startFiveStartGame", "3");
  startFiveDay = sdk.getConfigInt("startFiveDay", "2");
  startFiveInterval = sdk.getConfigInt("startFiveInterval", "7");
  startFive = sdk.getConfigInt("startFive", "0");
}

}  // namespace sudoku
