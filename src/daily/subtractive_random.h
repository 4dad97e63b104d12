#pragma once

// Knuth's subtractive random generator on 32-bit signed integers, seeded with an int. The daily
// puzzle of a day is its first draw, so this must give the same numbers on every device forever.

#include <array>
#include <cstdint>

namespace sudoku {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);
  // One raw draw in [0, 2147483647).
  int32_t InternalSample();
  // An integer in [0, maxValue): a raw draw scaled in double precision, truncated.
  int32_t Next(int32_t maxValue);

 private:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;
  std::array<int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace sudoku
