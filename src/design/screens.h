#pragma once

// Builds the widget tree of a screen under `parent`: 0 the start screen, 1 the screen of the
// classic game, 2 the screen entered for the daily challenge.

namespace plat {
class Widget;
}

namespace design {

constexpr int kStartScreen = 0;
constexpr int kClassicScreen = 1;
constexpr int kDailyScreen = 2;
// The screen the game opens on. The start screen is not built yet, so the game opens directly
// on the game screen, which continues or starts the Classic game.
constexpr int kFirstScreen = kClassicScreen;

void BuildScreen(int index, plat::Widget* parent);

}  // namespace design
