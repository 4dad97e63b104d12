/*
 * Lays out help entries as two columns, usage on the left and wrapped text on the right, and
 * gathers the script commands' entries from their separate tables into one list.
 */
#include "app/command_table.h"

#include <sstream>

namespace app {

namespace {

// `text` in lines of at most `width` characters from `column` on (a longer word stands alone).
void AppendWrapped(std::string& out, const std::string& text, size_t column, size_t width) {
  std::istringstream words(text);
  std::string word;
  size_t at = column;
  bool first = true;
  while (words >> word) {
    // The 1 is the space before the word. With width 80 and `at` 75, a word of 4 letters ends at
    // 80 and stays, one of 5 wraps. The first word of a line skips this test, so an overlong word
    // cannot wrap for ever.
    if (!first && at + 1 + word.size() > width) {
      out += '\n';
      out.append(column, ' ');
      at = column;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++at;
    }
    out += word;
    at += word.size();
    first = false;
  }
  out += '\n';
}

}  // namespace

std::string FormatHelp(const std::vector<HelpLine>& lines, size_t column, size_t width) {
  std::string out;
  for (const auto& line : lines) {
    std::string head = "  " + line.usage;
    if (line.text.empty()) {
      out += head + "\n";
      continue;
    }
    // At least two spaces must part usage and text.
    if (head.size() + 2 > column) {
      head += '\n';
      head.append(column, ' ');
    } else {
      head.resize(column, ' ');
    }
    out += head;
    AppendWrapped(out, line.text, column, width);
  }
  return out;
}

std::vector<HelpLine> ScriptCommandHelp() {
  std::vector<HelpLine> all = CoreCommandHelp();
  for (auto* more : {ShotCommandHelp, GameCommandHelp, ClipboardCommandHelp, HostCommandHelp}) {
    auto lines = more();
    all.insert(all.end(), lines.begin(), lines.end());
  }
  return all;
}

}  // namespace app
