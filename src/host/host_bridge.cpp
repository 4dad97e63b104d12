#include "host/host_bridge.h"

#include "host/ad_sdk.h"
#include "host/get_config_data.h"

namespace sudoku {

plat::Widget* AddHostBridge(plat::Widget* parent) {
  plat::Widget* node = parent->CreateChild("AdSdk");
  node->AddComponent<AdSdk>();          // registers and requests the banner
  node->AddComponent<GetConfigData>();  // reads through the registered bridge
  return node;
}

}  // namespace sudoku
