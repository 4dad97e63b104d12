/*
 * Fills a 55-entry table from the seed, mixes it four times, then draws numbers by subtracting
 * entries and writing each result back. Every draw therefore changes later ones, and the order of
 * calls matters.
 */
#include "daily/subtractive_random.h"

#include <cstdlib>

namespace sudoku {

namespace {
// a - b with 32-bit wrap-around, as the generator's integer arithmetic is defined.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The absolute value of INT32_MIN does not fit in 32 bits. Seeds 5 and -5 give the same
  // sequence.
  int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
  int32_t mj = MSEED - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each.
    int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk = Sub(mk, -MBIG);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k)
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] = Sub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
      if (seedArray_[i] < 0) seedArray_[i] = Sub(seedArray_[i], -MBIG);
    }
  inext_ = 0;
  inextp_ = 21;
}

int32_t SubtractiveRandom::InternalSample() {
  // Both indexes wrap from 55 to 1; slot 0 stays unused.
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  int32_t r = Sub(seedArray_[inext_], seedArray_[inextp_]);
  // Keeps the draw below MBIG, so the scaled sample stays under 1 and Next under maxValue.
  if (r == MBIG) r--;
  if (r < 0) r = Sub(r, -MBIG);
  seedArray_[inext_] = r;
  return r;
}

int32_t SubtractiveRandom::Next(int32_t maxValue) {
  double sample = InternalSample() * (1.0 / MBIG);
  return static_cast<int32_t>(sample * maxValue);
}

}  // namespace sudoku
