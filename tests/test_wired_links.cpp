// Every test binary runs with the class-wide links wired, as the game wires them at start-up:
// tests that build a board or a host part without a screen still get the stored theme, the
// per-level keys and the configured hints. A call through a link left unset fails the test
// that made it, at the place of the call.

#include <gtest/gtest.h>

#include "design/class_wide_links.h"
#include "platform/links.h"
#include "unset_links.h"

namespace {

class WiredLinks : public ::testing::Environment {
 public:
  void SetUp() override {
    design::WireClassWideLinks();
    plat::SetUnsetLinkReport(FailOnUnsetLink);
  }
  void TearDown() override { plat::SetUnsetLinkReport(nullptr); }
};

const auto* const kWiredLinks = ::testing::AddGlobalTestEnvironment(new WiredLinks);

}  // namespace
