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
// The screen the game opens on.
constexpr int kFirstScreen = kStartScreen;

void BuildScreen(int index, plat::Widget* parent);
// Replaces the screen under `parent` by screen `index`: the old tree is destroyed (and with it
// the pending routines, delayed calls and tweens of its objects), then the new one is built.
void ReplaceScreen(int index, plat::Widget* parent);

// ---- the parts ----
void BuildStartScreen(plat::Widget* parent);
// The fade plane between screens, made once (the first screen makes it) and kept across them.
void AddScreenFader(plat::Widget* parent);
// The long-lived GameMaster, made once and kept across screens.
void AddGameMaster(plat::Widget* parent);

}  // namespace design
