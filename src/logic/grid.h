#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logic/cell_set.h"

namespace sudoku::logic {

inline constexpr int kCells = 81;
inline constexpr int kUnits = 27;  // rows 0-8, columns 9-17, boxes 18-26
inline constexpr uint16_t kAllDigits = 0x1FF;

// A board of digits, 0 = empty. Index = row * 9 + column.
using Grid = std::array<uint8_t, kCells>;

constexpr int RowOf(int cell) { return cell / 9; }
constexpr int ColOf(int cell) { return cell % 9; }
constexpr int BoxOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }
constexpr uint16_t DigitBit(int digit) { return uint16_t(1u << (digit - 1)); }

// The nine cells of unit u in increasing order.
const std::array<uint8_t, 9>& UnitCells(int unit);
const CellSet& UnitSet(int unit);
// The 20 cells sharing a row, column or box with the cell.
const CellSet& PeerSet(int cell);
bool Sees(int a, int b);

// Cells seeing every cell of the set (the set's own cells excluded).
CellSet CommonPeers(const CellSet& cells);

int ClueCount(const Grid& grid);
// True when every cell holds 1-9 and every unit holds each digit once.
bool IsSolvedGrid(const Grid& grid);
// True when no unit holds the same digit twice (empty cells allowed).
bool HasNoConflict(const Grid& grid);

// 81 characters, '.' for an empty cell.
std::string ToString(const Grid& grid);
// Accepts digits, '.' or '0' for empty; other characters are skipped.
std::optional<Grid> GridFromString(std::string_view text);

}  // namespace sudoku::logic
