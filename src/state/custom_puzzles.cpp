#include "state/custom_puzzles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "model/board.h"
#include "platform/log.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {

bool IsPuzzleLine(const std::string& s) {
  return s.size() == 81 && std::all_of(s.begin(), s.end(), [](char c) { return c == '.' || (c >= '1' && c <= '9'); });
}

// A number of the entry within [0, limit), or `def`.
double NumberIn(const nlohmann::json& e, const char* name, double limit, double def) {
  if (!e.contains(name) || !e[name].is_number()) return def;
  double v = e[name].get<double>();
  return std::isfinite(v) && v >= 0 && v < limit ? v : def;
}

bool IsSolutionLine(const std::string& s) {
  return s.size() == 81 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// A cell's notes as a number: bit d-1 for note d.
int NotesMask(const Notes& notes) {
  int mask = 0;
  for (int d = 0; d < 9; ++d)
    if (notes[d]) mask |= 1 << d;
  return mask;
}

// A game set aside, compactly (a few hundred bytes, where the board's own form takes 8 KB): the
// digits on the board and the solution as lines of 81, the notes as 81 numbers.
void WriteProgress(nlohmann::ordered_json& e, const KeptProgress& kept) {
  std::string digits(81, '.'), solution(81, '.');
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (int i = 0; i < 81; ++i) {
    const DataBlock& b = kept.board.blocks[i];
    if (b.num >= 1 && b.num <= 9) digits[i] = static_cast<char>('0' + b.num);
    if (b.andNum >= 1 && b.andNum <= 9) solution[i] = static_cast<char>('0' + b.andNum);
    notes.push_back(NotesMask(b.hintNum));
  }
  e["digits"] = digits;
  e["solution"] = solution;
  e["notes"] = std::move(notes);
  e["time"] = kept.time;
  e["mistakes"] = kept.mistakes;
}

// The game set aside in an entry of `puzzle`: only a whole one that agrees with the puzzle's
// givens and is not yet solved (anything else is no game to continue).
std::optional<KeptProgress> ReadProgress(const nlohmann::json& e, const std::string& puzzle) {
  if (!e.contains("digits") || !e["digits"].is_string() || !e.contains("solution") || !e["solution"].is_string() ||
      !e.contains("notes") || !e["notes"].is_array() || e["notes"].size() != 81)
    return std::nullopt;
  const std::string digits = e["digits"].get<std::string>(), solution = e["solution"].get<std::string>();
  if (!IsPuzzleLine(digits) || !IsSolutionLine(solution)) return std::nullopt;
  KeptProgress kept;
  kept.board.blocks.resize(81);
  for (int i = 0; i < 81; ++i) {
    const nlohmann::json& mask = e["notes"][i];
    if (!mask.is_number_integer() || mask.get<int64_t>() < 0 || mask.get<int64_t>() > 511) return std::nullopt;
    const bool given = puzzle[i] != '.';
    if (given && (digits[i] != puzzle[i] || solution[i] != puzzle[i])) return std::nullopt;
    DataBlock& b = kept.board.blocks[i];
    b.num = digits[i] == '.' ? 0 : digits[i] - '0';
    b.canEdit = !given;
    b.andNum = solution[i] - '0';
    for (int d = 0; d < 9; ++d) b.hintNum[d] = (mask.get<int>() >> d & 1) != 0;
  }
  if (IsComplete(BoardFrom(kept.board))) return std::nullopt;
  kept.time = static_cast<float>(NumberIn(e, "time", 1e9, 0));
  kept.mistakes = static_cast<int>(NumberIn(e, "mistakes", 1e6, 0));
  return kept;
}

// One stored entry; false for one without a readable puzzle. Fields of the wrong kind, and a
// best time that is not a time, keep their defaults.
bool ReadEntry(const nlohmann::json& e, CustomPuzzle& p) {
  if (!e.is_object() || !e.contains("puzzle") || !e["puzzle"].is_string()) return false;
  p.puzzle = e["puzzle"].get<std::string>();
  if (!IsPuzzleLine(p.puzzle)) return false;
  if (e.contains("grade") && e["grade"].is_string()) p.grade = e["grade"].get<std::string>();
  if (e.contains("hardest") && e["hardest"].is_string()) p.hardest = e["hardest"].get<std::string>();
  p.best = static_cast<float>(NumberIn(e, "best", 1e9, -1));
  if (e.contains("solved") && e["solved"].is_boolean()) p.solved = e["solved"].get<bool>();
  p.progress = ReadProgress(e, p.puzzle);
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
    if (p.progress && p.progress->board.blocks.size() == 81) WriteProgress(e, *p.progress);
    j.push_back(std::move(e));
  }
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Remember(std::vector<CustomPuzzle>& list, CustomPuzzle p) {
  auto same = std::find_if(list.begin(), list.end(), [&](const CustomPuzzle& q) { return q.puzzle == p.puzzle; });
  if (same != list.end()) {
    p.solved = p.solved || same->solved;
    if (same->best >= 0 && (p.best < 0 || same->best < p.best)) p.best = same->best;
    if (!p.progress) p.progress = std::move(same->progress);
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
    p.progress.reset();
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

namespace {

// A game left at the mistakes that end it is lost, not one to continue.
bool Lost(int mistakes) { return GameManager::MistakesLimit && mistakes > 2; }

// The custom game's keys, when they hold a game to continue later (neither won nor lost).
std::optional<KeptProgress> GameInTheKeys() {
  if (CustomGameInProgress().empty() || Lost(GameManager::CustomWrongNumber)) return std::nullopt;
  return KeptProgress{GameManager::SavedCustomGame, GameManager::CustomTime, GameManager::CustomWrongNumber};
}

// The game in the custom game's keys goes to its puzzle's entry, to be continued when that
// puzzle is played again. An entry the list lost (a damaged list) is made again from the board,
// at the front, so that its game is not lost either.
void SetAside(std::vector<CustomPuzzle>& list, KeptProgress game) {
  const std::string line = GivensLine(game.board);
  auto entry = std::find_if(list.begin(), list.end(), [&](const CustomPuzzle& p) { return p.puzzle == line; });
  if (entry != list.end()) {
    entry->progress = std::move(game);
    return;
  }
  logic::Import verdict = logic::ImportPuzzle(line);
  if (!verdict.ok()) return;
  CustomPuzzle again = EntryOf(verdict);
  again.progress = std::move(game);
  Remember(list, std::move(again));
}

}  // namespace

void BeginCustomGame(const logic::Import& accepted) {
  std::vector<CustomPuzzle> list = StoredCustomPuzzles();
  CustomPuzzle entry = EntryOf(accepted);
  std::optional<KeptProgress> inKeys = GameInTheKeys();
  const bool samePuzzle = inKeys && GivensLine(inKeys->board) == entry.puzzle;
  if (inKeys && !samePuzzle) SetAside(list, std::move(*inKeys));
  Remember(list, std::move(entry));
  std::optional<KeptProgress> setAside = std::exchange(list.front().progress, std::nullopt);
  StoreCustomPuzzles(list);
  if (!samePuzzle) {
    KeptProgress game =
        setAside ? std::move(*setAside) : KeptProgress{FreshBoard(accepted.puzzle, accepted.solution), 0, 0};
    GameManager::SavedCustomGame = game.board;
    GameManager::CustomTime = game.time;
    GameManager::CustomWrongNumber = game.mistakes;
  }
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

void LimitSetAsideMistakes(int (*limit)(int)) {
  std::vector<CustomPuzzle> list = StoredCustomPuzzles();
  for (CustomPuzzle& p : list)
    if (p.progress) p.progress->mistakes = limit(p.progress->mistakes);
  StoreCustomPuzzles(list);  // the same text costs no write
}

}  // namespace sudoku
