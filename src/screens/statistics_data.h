// StatisticsData: the statistics window. For each classic difficulty (0 Easy .. 3 Expert), and
// on a line of their own for the player's custom puzzles (4), it shows the games completed, the
// best and the average time and the longest win streak, read fresh from the store on every
// refresh, and clears one line's figures after the confirmation dialog. The component sits on
// its own window.
#pragma once

#include <array>

#include "platform/widget.h"

namespace sudoku {

class StatisticsData : public plat::Component {
 public:
  // ---- set with the screen ----
  static constexpr int kCustomLine = 4;  // the custom puzzles' line, after the four difficulties
  static constexpr int kLines = 5;
  std::array<plat::Widget*, kLines> complete{};
  std::array<plat::Widget*, kLines> bestTime{};
  std::array<plat::Widget*, kLines> averageTime{};
  std::array<plat::Widget*, kLines> longWin{};
  plat::Widget* warning = nullptr;  // the confirmation dialog ("waringPanel")
  // The line whose reset waits for the confirmation: 1 Easy .. 4 Expert, 5 Custom, 0 none yet.
  int temp_index = 0;

  // Refreshes all twenty labels from the store. Figures a damaged store cannot hold (a negative
  // count, a negative or non-finite time) show as "0" / "00 : 00"; the store keeps them.
  void UpdateUI();
  void OnClickBack();
  // `index` 1 Easy .. 4 Expert, 5 Custom: asks for the confirmation.
  void OnClickReset(int index);
  void OnClickOK();
  void OnClickCancel();

  // The texts of one line's figures (0 Easy .. 3 Expert, 4 Custom), as UpdateUI shows them.
  struct Texts {
    std::string complete, best, average, longWin;
  };
  static Texts TextsOf(int mode);
};

}  // namespace sudoku
