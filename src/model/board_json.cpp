/*
 * Writes a board as compact JSON, reads it back, and picks and loads the level files that hold
 * such boards. ParseBoardJson first tries CanonicalReader, which matches the writer's text
 * character for character, and falls back to the JSON library for other spacing, field order or
 * absent fields. WriteBoardJson and CanonicalReader must change together: if they differ, boards
 * still parse, but through the general reader. ReadLevelFile adds the demand for at least 81
 * cells, which the parser itself does not make.
 */
#include "model/board_json.h"

#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace sudoku {

std::string WriteBoardJson(const DataGame& game) {
  std::string s;
  // With one-digit numbers a cell takes at most 103 characters including its comma, so 112 a cell
  // spares the string from growing.
  s.reserve(32 + game.blocks.size() * 112);
  s += "{\"blocks\":[";
  bool first = true;
  for (const auto& b : game.blocks) {
    if (!first) s += ',';
    first = false;
    s += "{\"num\":";
    s += std::to_string(b.num);
    s += b.canEdit ? ",\"canEdit\":true,\"andNum\":" : ",\"canEdit\":false,\"andNum\":";
    s += std::to_string(b.andNum);
    s += ",\"hintNum\":[";
    for (int d = 0; d < 9; ++d) {
      if (d) s += ',';
      s += b.hintNum[d] ? "true" : "false";
    }
    s += "]}";
  }
  s += "]}";
  return s;
}

namespace {
// Empties the output as well, so a failed read does not leave cells that look like a board.
bool Fail(std::string* error, std::string why, DataGame& out) {
  out.blocks.clear();
  return plat::Fail(error, std::move(why));
}

bool ReadInt(const nlohmann::json& v, int& out) {
  // A value such as 1.0 is refused, as the library holds it as a floating-point number.
  if (!v.is_number_integer()) return false;
  auto x = v.get<int64_t>();
  if (x < INT32_MIN || x > INT32_MAX) return false;
  out = static_cast<int>(x);
  return true;
}
}  // namespace

// The exact form the writer emits, read without building a document: level files and saves
// are always in it. Anything else goes to the tolerant reader below.
class CanonicalReader {
 public:
  explicit CanonicalReader(std::string_view t) : t_(t) {}
  bool Read(DataGame& game) {
    if (!Lit("{\"blocks\":[")) return false;
    // An empty list has to be caught here, because the loop below expects at least one cell.
    if (Lit("]}")) return p_ == t_.size();
    for (;;) {
      DataBlock b;
      if (!Lit("{\"num\":") || !Int(b.num) || !Lit(",\"canEdit\":") || !Bool(b.canEdit) || !Lit(",\"andNum\":") ||
          !Int(b.andNum) || !Lit(",\"hintNum\":["))
        return false;
      for (int d = 0; d < 9; ++d)
        if ((d && !Lit(",")) || !Bool(b.hintNum[d])) return false;
      if (!Lit("]}")) return false;
      game.blocks.push_back(b);
      if (Lit(",")) continue;
      return Lit("]}") && p_ == t_.size();
    }
  }

 private:
  // Moves on only when the text matches, so after a failure another literal can be tried at the
  // same place.
  bool Lit(std::string_view s) {
    if (t_.substr(p_, s.size()) != s) return false;
    p_ += s.size();
    return true;
  }
  bool Bool(bool& v) {
    bool on = Lit("true");
    if (!on && !Lit("false")) return false;
    v = on;
    return true;
  }
  bool Int(int& v) {
    bool neg = p_ < t_.size() && t_[p_] == '-';
    size_t q = p_ + (neg ? 1 : 0), start = q;
    // At most ten digits are taken, which int64_t holds with room to spare; an eleventh makes the
    // read fail. 2147483648 has ten, so it gets through the scan and is stopped by the range test.
    int64_t x = 0;
    while (q < t_.size() && t_[q] >= '0' && t_[q] <= '9' && q - start < 10) x = x * 10 + (t_[q++] - '0');
    if (q == start || (q < t_.size() && t_[q] >= '0' && t_[q] <= '9')) return false;
    x = neg ? -x : x;
    if (x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int>(x);
    p_ = q;
    return true;
  }
  std::string_view t_;
  size_t p_ = 0;
};

namespace {

// One cell of the general form; false with what is wrong with it, worded to follow "cell N"
// (" is not an object", ": num is not an integer"). Absent fields keep their defaults.
bool ReadCell(const nlohmann::json& cell, DataBlock& b, std::string& why) {
  auto bad = [&why](const char* what) {
    why = what;
    return false;
  };
  if (!cell.is_object()) return bad(" is not an object");
  if (auto m = cell.find("num"); m != cell.end() && !ReadInt(*m, b.num)) return bad(": num is not an integer");
  if (auto m = cell.find("canEdit"); m != cell.end()) {
    if (!m->is_boolean()) return bad(": canEdit is not a boolean");
    b.canEdit = m->get<bool>();
  }
  if (auto m = cell.find("andNum"); m != cell.end() && !ReadInt(*m, b.andNum)) return bad(": andNum is not an integer");
  auto m = cell.find("hintNum");
  if (m == cell.end()) return true;
  // Entries past the ninth are accepted and ignored.
  if (!m->is_array() || m->size() < 9) return bad(": hintNum does not hold 9 notes");
  for (int d = 0; d < 9; ++d) {
    if (!(*m)[d].is_boolean()) return bad(": hintNum holds a non-boolean");
    b.hintNum[d] = (*m)[d].get<bool>();
  }
  return true;
}

}  // namespace

bool ParseBoardJson(std::string_view text, DataGame& out, std::string* error) {
  out.blocks.clear();
  {
    // Reads into a local game because a failed attempt may already have added cells, which must
    // not reach `out`.
    DataGame game;
    game.blocks.reserve(81);
    if (CanonicalReader(text).Read(game)) {
      out = std::move(game);
      return true;
    }
  }
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value
  // instead.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return Fail(error, "not JSON", out);
  if (!j.is_object()) return Fail(error, "not a JSON object", out);
  auto it = j.find("blocks");
  if (it == j.end() || !it->is_array()) return Fail(error, "no \"blocks\" array", out);
  DataGame game;
  game.blocks.reserve(it->size());
  for (const auto& cell : *it) {
    DataBlock b;
    if (std::string why; !ReadCell(cell, b, why))
      return Fail(error, "cell " + std::to_string(game.blocks.size()) + why, out);
    game.blocks.push_back(b);
  }
  out = std::move(game);
  return true;
}

std::string LevelResourcePath(int mode, int level) {
  static const char* prefixes[] = {"Easy/level_", "Medium/level_", "Hard/level_", "Expert/level_"};
  // Mode 2 with level 15 gives "Hard/level_15"; a mode outside 0-3 falls back to Easy.
  const char* prefix = mode >= 0 && mode < 4 ? prefixes[mode] : "Easy/level_";
  return prefix + std::to_string(level);
}

int NextLevel(int last, int count) {
  if (count <= 0) return 0;
  // Wraps round: with 10 levels, 9 is followed by 0. The sum is 64-bit so that adding 1 to the
  // largest int does not overflow. A negative remainder is lifted into range: last -5 with count 3
  // gives -1, then 2.
  int64_t next = (static_cast<int64_t>(last) + 1) % count;
  return static_cast<int>(next < 0 ? next + count : next);
}

bool ReadLevelFile(const std::string& resourcePath, DataGame& out, std::string* error) {
  std::string why;
  auto text = plat::ResourceLoader::Get().ReadLevel(resourcePath);
  if (!text) {
    why = "level file " + resourcePath + " is missing";
  } else if (!ParseBoardJson(*text, out, &why)) {
    why = "level file " + resourcePath + " is not a board: " + why;
  } else if (out.blocks.size() < 81) {
    why = "level file " + resourcePath + " holds " + std::to_string(out.blocks.size()) + " cells, not 81";
    out.blocks.clear();
  } else {
    return true;
  }
  plat::LogError(why);
  return Fail(error, why, out);
}

}  // namespace sudoku
