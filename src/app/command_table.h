#pragma once

// Tables of words: the script commands, the checks of `expect`, the `host` sub-commands and the
// command-line options are each one table of rows (word, what follows it, what it does, one line
// of help). A new word is a new row; `--help` and the README's lists are printed from the rows.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

template <class Handler>
struct WordRow {
  const char* word;
  const char* arguments;  // what follows the word, as help shows it ("" for nothing)
  Handler handler;
  const char* help;       // null: a row that help does not list (an alias)
};

// The row of `word`, or null.
template <class Handler>
const WordRow<Handler>* FindWord(std::span<const WordRow<Handler>> table, std::string_view word) {
  for (const auto& row : table)
    if (word == row.word) return &row;
  return nullptr;
}

// The listed words joined by `separator` ("hold|full|video").
template <class Handler>
std::string JoinWords(std::span<const WordRow<Handler>> table, std::string_view separator) {
  std::string out;
  for (const auto& row : table) {
    if (!row.help) continue;
    if (!out.empty()) out += separator;
    out += row.word;
  }
  return out;
}

// One entry of a help list: how it is written, and what it does.
struct HelpLine {
  std::string usage;
  std::string text;
};

// "word arguments" of a row, with `prefix` in front ("expect PATH " for a check).
template <class Handler>
std::string UsageOf(const WordRow<Handler>& row, std::string_view prefix = {}) {
  std::string usage = std::string(prefix) + row.word;
  if (*row.arguments) usage += std::string(" ") + row.arguments;
  return usage;
}

template <class Handler>
void AppendHelp(std::vector<HelpLine>& out, std::span<const WordRow<Handler>> table, std::string_view prefix = {}) {
  for (const auto& row : table)
    if (row.help) out.push_back({UsageOf(row, prefix), row.help});
}

// The entries two spaces in, their texts from `column` on and wrapped within `width`; a usage
// too long for its column puts its text on the lines below.
std::string FormatHelp(const std::vector<HelpLine>& lines, size_t column, size_t width);

// Each table's lines (core_commands.cpp, shot_command.cpp, clipboard_commands.cpp,
// host_commands.cpp), and all of them in the order help lists them.
std::vector<HelpLine> CoreCommandHelp();
std::vector<HelpLine> ShotCommandHelp();
std::vector<HelpLine> GameCommandHelp();
std::vector<HelpLine> ClipboardCommandHelp();
std::vector<HelpLine> HostCommandHelp();
std::vector<HelpLine> ScriptCommandHelp();

}  // namespace app
