// StatisticsData: the statistics window. For each classic difficulty (0 Easy .. 3 Expert) it
// shows the games completed, the best and the average time and the longest win streak, read
// fresh from the store on every refresh, and clears one difficulty's figures after the
// confirmation dialog. The component sits on its own window.
#pragma once

#include <array>

#include "platform/widget.h"

namespace sudoku {

class StatisticsData : public plat::Component {
 public:
  // ---- set with the screen ----
  std::array<plat::Widget*, 4> complete{};
  std::array<plat::Widget*, 4> bestTime{};
  std::array<plat::Widget*, 4> averageTime{};
  std::array<plat::Widget*, 4> longWin{};
  plat::Widget* warning = nullptr;  // the confirmation dialog ("waringPanel")
  // The difficulty whose reset waits for the confirmation: 1 Easy .. 4 Expert, 0 none yet.
  int temp_index = 0;

  // Refreshes all sixteen labels from the store. Figures a damaged store cannot hold (a negative
  // count, a negative or non-finite time) show as "0" / "00 : 00"; the store keeps them.
  void UpdateUI();
  void OnClickBack();
  // `index` 1 Easy .. 4 Expert: asks for the confirmation.
  void OnClickReset(int index);
  void OnClickOK();
  void OnClickCancel();

  // The texts of one difficulty's figures, as UpdateUI shows them.
  struct Texts {
    std::string complete, best, average, longWin;
  };
  static Texts TextsOf(int mode);
};

}  // namespace sudoku
