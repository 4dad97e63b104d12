#pragma once

// Changing screens: 0 the start screen, 1 the game screen entered for the classic game, 2 the
// game screen entered for the daily challenge.

namespace sudoku {

class CUtils {
 public:
  // Without the fader the screen is replaced at once; with it, through ScreenFader::GotoScene
  // (a fade of ScreenFader::DURATION each way). Without a fader on screen it loads at once.
  static void LoadScene(int sceneIndex, bool useScreenFader);
};

}  // namespace sudoku
