/*
 * Does set arithmetic on board cells with bit operations: cells 0-63 live in the low word and
 * 64-80 in the high one. Combining two sets returns a new set and leaves both operands unchanged.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace sudoku::logic {

// A set of board cells 0-80 kept in two 64-bit words.
class CellSet {
 public:
  constexpr CellSet() = default;

  constexpr void Add(int cell) { word(cell) |= bit(cell); }
  constexpr void Remove(int cell) { word(cell) &= ~bit(cell); }
  constexpr bool Has(int cell) const { return (word(cell) & bit(cell)) != 0; }
  constexpr int Count() const { return std::popcount(low_) + std::popcount(high_); }
  constexpr bool Empty() const { return low_ == 0 && high_ == 0; }

  constexpr CellSet operator&(const CellSet& o) const { return {low_ & o.low_, high_ & o.high_}; }
  constexpr CellSet operator|(const CellSet& o) const { return {low_ | o.low_, high_ | o.high_}; }
  // Masking with this set's own bits keeps the unused bits above cell 80 zero, which Count and
  // equality rely on.
  constexpr CellSet Without(const CellSet& o) const { return {low_ & ~o.low_, high_ & ~o.high_}; }
  constexpr bool operator==(const CellSet& o) const = default;

  // Lowest cell in the set, or -1 when empty.
  constexpr int First() const {
    if (low_ != 0) return std::countr_zero(low_);
    if (high_ != 0) return 64 + std::countr_zero(high_);
    return -1;
  }

  template <class F>
  constexpr void ForEach(F&& f) const {
    // Each pass clears the lowest set bit of a copied word, so cells arrive in ascending order.
    for (uint64_t w = low_; w != 0; w &= w - 1) f(std::countr_zero(w));
    for (uint64_t w = high_; w != 0; w &= w - 1) f(64 + std::countr_zero(w));
  }

 private:
  constexpr CellSet(uint64_t low, uint64_t high) : low_(low), high_(high) {}
  constexpr uint64_t& word(int cell) { return cell < 64 ? low_ : high_; }
  constexpr uint64_t word(int cell) const { return cell < 64 ? low_ : high_; }
  // Cell 70 becomes bit 6 of its word; the masking keeps the shift below 64, as the language
  // requires.
  static constexpr uint64_t bit(int cell) { return uint64_t{1} << (cell & 63); }

  uint64_t low_ = 0;
  uint64_t high_ = 0;
};

}  // namespace sudoku::logic
