#pragma once

// Tests that play the real game headless through a script, as a player would, in a folder of
// the test's own, and read its screenshots and widget dumps back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/command_line.h"
#include "temp_folder.h"

// The first active widget of that name in a dump, depth first.
inline const nlohmann::json* FindActive(const nlohmann::json& node, const std::string& name) {
  if (!node.value("active", false)) return nullptr;
  if (node["name"] == name) return &node;
  for (const auto& c : node["children"])
    if (const auto* f = FindActive(c, name)) return f;
  return nullptr;
}

class HeadlessGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::FreshTestFolder(std::string(
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // Plays `script` headless in a window of w x h on the data folder `data` of the test's folder,
  // from the start screen into the classic game: a fresh folder opens the guide of the first
  // start, which is skipped, and the script starts `settle` seconds after that.
  int PlayClassic(const std::string& script, int w, int h, const char* settle, const std::string& data = "data") {
    std::filesystem::path file = dir / "play.script";
    std::ofstream(file) << "tap StartScreen/ClassicButton\nwait 0.8\ntap NewbieGuidePanel/SkipButton\nwait " << settle
                        << "\n"
                        << script;
    app::Options o;
    o.headless = true;
    o.script = file.string();
    o.dataDir = (dir / data).string();
    o.now = plat::DateTime{2026, 3, 9, 8, 30, 0};
    o.lang = "en";
    o.windowWidth = w;
    o.windowHeight = h;
    o.windowGiven = true;
    return app::RunGame(o);
  }

  std::filesystem::path dir;
};
