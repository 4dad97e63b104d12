#pragma once

#include <cstdint>
#include <utility>

namespace sudoku::logic {

// splitmix64 step: used to spread seeds and to seed the generator below.
constexpr uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Mixes a list of numbers into one seed, so every generated board has a seed of its own.
constexpr uint64_t MixSeed(uint64_t a, uint64_t b, uint64_t c = 0) {
  uint64_t s = a;
  uint64_t x = SplitMix64(s) ^ b;
  x = SplitMix64(x) ^ c;
  return SplitMix64(x);
}

// xoshiro256**: fixed, portable output for a given seed (unlike the standard library
// distributions, whose results differ between library versions).
class Rng {
 public:
  explicit constexpr Rng(uint64_t seed) {
    for (auto& word : s_) word = SplitMix64(seed);
  }

  constexpr uint64_t Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // Uniform integer in [0, n), n > 0, without modulo bias (rejection sampling).
  constexpr uint32_t Below(uint32_t n) {
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % n);
    for (;;) {
      const uint64_t r = Next() >> 32;
      if (r < limit) return uint32_t(r % n);
    }
  }

  // Uniform integer in [lo, hi].
  constexpr int Between(int lo, int hi) { return lo + int(Below(uint32_t(hi - lo + 1))); }

  template <class T, std::size_t N>
  constexpr void Shuffle(T (&items)[N]) {
    Shuffle(items, N);
  }
  template <class T>
  constexpr void Shuffle(T* items, std::size_t n) {
    for (std::size_t i = n; i > 1; --i) {
      const std::size_t j = Below(uint32_t(i));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  static constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t s_[4]{};
};

}  // namespace sudoku::logic
