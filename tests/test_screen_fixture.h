#pragma once

// The whole game screen as the design builds it, on the shipped levels and texts, with an
// in-memory store and a host that records every call. Virtual time drives the frame loop.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/sudoku_manager.h"
#include "design/game_screen.h"
#include "frame_fixture.h"
#include "host/ad_sdk.h"
#include "platform/app_shell.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "screens/main_menu.h"
#include "screens/theme_manager.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/stack_manager.h"

namespace screen_test {

using namespace sudoku;

class EventHost : public plat::HostActivity {
 public:
  std::vector<std::string> methods, events;
  plat::HostValue Call(const std::string& method, const std::vector<plat::HostValue>& args) override {
    methods.push_back(method);
    if (method == "logEvent") events.push_back(std::get<std::string>(args[0]));
    if (method == "isVideoReady") return true;
    return {};
  }
};

class ScreenTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    plat::SetErrorsToStderr(false);
    plat::PrefsStore::Get().OpenInMemory();
    GameManager::IsFirstOpen = false;  // a returning player: no guide over the board
    // The screen an earlier test loaded decides what the design builds (the daily screen adds
    // its entrance to the bar): none here.
    plat::AppShell::Get().SetCurrentScreen(-1);
    plat::SetCurrentHost(&host);
    plat::Clock::Get().SetVirtual(plat::DateTime{2026, 3, 9, 8, 30, 0});
    plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
    plat::Localization::Get().Load("en");
    root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  }

  // Builds the screen and lets it start: the first Easy level is on the board.
  void Open() {
    design::BuildGameScreen(root.get());
    menu = MainMenu::intance;
    board = SudokuManager::intance;
    stack = StackManager::Instance;
    Seconds(1.5);
  }

  void TearDown() override {
    FrameFixture::TearDown();
    plat::SetCurrentHost(nullptr);
    plat::Clock::Get().SetReal();
  }

  plat::Widget* Find(const std::string& name) const { return root->FindDeep(name); }
  // A finger's tap at the middle of `w`, or at a point (handled in the next frame).
  static void Tap(const plat::Widget* w) {
    plat::Rect r = w->ScreenRect();
    Tap({r.x + r.w / 2, r.y + r.h / 2});
  }
  static void Tap(plat::Vec2 at) {
    plat::Input::Get().PointerDown(at.x, at.y);
    plat::Input::Get().PointerUp(at.x, at.y);
  }
  // In the theme window of the open screen: from the dark theme, then from the first one, a switch
  // to each of the six themes, `check(from, to)` after each.
  static void ForEachThemeSwitch(const std::function<void(int from, int to)>& check) {
    ThemeManager* themes = ThemeManager::intance;
    themes->SetUpToggle();
    for (int from : {5, 0}) {
      for (int to = 0; to < 6; ++to) {
        themes->themeToggles[from]->toggle()->SetIsOn(true);
        themes->themeToggles[to]->toggle()->SetIsOn(true);
        check(from, to);
      }
    }
  }
  std::string Text(const std::string& name) const { return Find(name) ? Find(name)->text() : "<missing>"; }
  bool Sent(const std::string& event) const {
    return std::find(host.events.begin(), host.events.end(), event) != host.events.end();
  }

  EventHost host;
  MainMenu* menu = nullptr;
  SudokuManager* board = nullptr;
  StackManager* stack = nullptr;
};

}  // namespace screen_test
