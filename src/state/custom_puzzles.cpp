#include "state/custom_puzzles.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "model/board.h"
#include "platform/log.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {

bool IsPuzzleLine(const std::string& s) {
  return s.size() == 81 && std::all_of(s.begin(), s.end(), [](char c) { return c == '.' || (c >= '1' && c <= '9'); });
}

// One stored entry; false for one without a readable puzzle. Fields of the wrong kind, and a
// best time that is not a time, keep their defaults.
bool ReadEntry(const nlohmann::json& e, CustomPuzzle& p) {
  if (!e.is_object() || !e.contains("puzzle") || !e["puzzle"].is_string()) return false;
  p.puzzle = e["puzzle"].get<std::string>();
  if (!IsPuzzleLine(p.puzzle)) return false;
  if (e.contains("grade") && e["grade"].is_string()) p.grade = e["grade"].get<std::string>();
  if (e.contains("hardest") && e["hardest"].is_string()) p.hardest = e["hardest"].get<std::string>();
  if (e.contains("best") && e["best"].is_number()) {
    double best = e["best"].get<double>();
    if (std::isfinite(best) && best >= 0 && best < 1e9) p.best = static_cast<float>(best);
  }
  if (e.contains("solved") && e["solved"].is_boolean()) p.solved = e["solved"].get<bool>();
  return true;
}

}  // namespace

std::vector<CustomPuzzle> ParseCustomPuzzles(const std::string& json) {
  std::vector<CustomPuzzle> list;
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_array()) return list;
  for (const auto& e : j) {
    CustomPuzzle p;
    if (!ReadEntry(e, p)) continue;
    if (std::none_of(list.begin(), list.end(), [&](const CustomPuzzle& q) { return q.puzzle == p.puzzle; }))
      list.push_back(std::move(p));
    if (list.size() == kKeptCustomPuzzles) break;
  }
  return list;
}

std::string CustomPuzzlesJson(const std::vector<CustomPuzzle>& list) {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const CustomPuzzle& p : list) {
    nlohmann::ordered_json e;
    e["puzzle"] = p.puzzle;
    e["grade"] = p.grade;
    e["hardest"] = p.hardest;
    if (p.best >= 0) e["best"] = p.best;
    e["solved"] = p.solved;
    j.push_back(std::move(e));
  }
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Remember(std::vector<CustomPuzzle>& list, CustomPuzzle p) {
  auto same = std::find_if(list.begin(), list.end(), [&](const CustomPuzzle& q) { return q.puzzle == p.puzzle; });
  if (same != list.end()) {
    p.solved = p.solved || same->solved;
    if (same->best >= 0 && (p.best < 0 || same->best < p.best)) p.best = same->best;
    list.erase(same);
  }
  list.insert(list.begin(), std::move(p));
  if (list.size() > kKeptCustomPuzzles) list.resize(kKeptCustomPuzzles);
}

void BookWin(std::vector<CustomPuzzle>& list, const std::string& puzzle, float seconds) {
  for (CustomPuzzle& p : list) {
    if (p.puzzle != puzzle) continue;
    p.solved = true;
    if (p.best < 0 || seconds < p.best) p.best = seconds;
  }
}

CustomPuzzle EntryOf(const logic::Import& accepted) {
  CustomPuzzle p;
  p.puzzle = logic::ToString(accepted.puzzle);
  p.grade = std::string(logic::DifficultyName(logic::DifficultyOf(accepted.grade)));
  p.hardest = logic::HardestKey(accepted.grade);
  return p;
}

DataGame FreshBoard(const logic::Grid& puzzle, const logic::Grid& solution) {
  DataGame game;
  game.blocks.resize(81);
  for (int i = 0; i < 81; ++i) {
    DataBlock& b = game.blocks[i];
    b.num = puzzle[i];
    b.canEdit = puzzle[i] == 0;
    b.andNum = solution[i];
  }
  return game;
}

std::string GivensLine(const DataGame& board) {
  if (board.blocks.size() != 81) return {};
  std::string line(81, '.');
  for (int i = 0; i < 81; ++i)
    if (!board.blocks[i].canEdit) line[i] = static_cast<char>('0' + board.blocks[i].andNum);
  return line;
}

std::string GradeTerm(const std::string& grade) {
  static const char* const kTerms[] = {"classic_easy", "classic_medium", "classic_hard", "classic_expert",
                                       "custom_guessing"};
  auto d = logic::DifficultyNamed(grade);
  return d ? kTerms[static_cast<int>(*d)] : grade;
}

std::string CustomGameGrade() {
  std::string line = GivensLine(GameManager::SavedCustomGame);
  for (const CustomPuzzle& p : StoredCustomPuzzles())
    if (p.puzzle == line) return p.grade;
  logic::Import verdict = logic::ImportPuzzle(line);
  return verdict.ok() ? std::string(logic::DifficultyName(logic::DifficultyOf(verdict.grade))) : std::string();
}

std::vector<CustomPuzzle> StoredCustomPuzzles() { return ParseCustomPuzzles(GameManager::CustomPuzzles); }

void StoreCustomPuzzles(const std::vector<CustomPuzzle>& list) { GameManager::CustomPuzzles = CustomPuzzlesJson(list); }

std::string CustomGameInProgress() {
  DataGame saved;
  if (!GameManager::SavedCustomGame.TryGet(saved) || saved.blocks.size() != 81) return {};
  if (IsComplete(BoardFrom(saved))) return {};
  return GivensLine(saved);
}

void BeginCustomGame(const logic::Import& accepted) {
  std::vector<CustomPuzzle> list = StoredCustomPuzzles();
  Remember(list, EntryOf(accepted));
  StoreCustomPuzzles(list);
  GameManager::SavedCustomGame = FreshBoard(accepted.puzzle, accepted.solution);
  GameManager::CustomTime = 0;
  GameManager::CustomWrongNumber = 0;
  GameManager::CustomMode = 1;
}

bool BeginCustomGame(const std::string& puzzleLine) {
  logic::Import verdict = logic::ImportPuzzle(puzzleLine);
  if (!verdict.ok()) {
    plat::LogError("a kept puzzle is no longer valid; it stays in the list unplayed: " + puzzleLine);
    return false;
  }
  BeginCustomGame(verdict);
  return true;
}

void BookCustomWin(float seconds) {
  std::string line = GivensLine(GameManager::SavedCustomGame);
  if (line.empty()) return;
  std::vector<CustomPuzzle> list = StoredCustomPuzzles();
  BookWin(list, line, seconds);
  StoreCustomPuzzles(list);
}

}  // namespace sudoku
