// The script commands of the clipboard: `paste TEXT`, the player pasting a text (a puzzle, or
// anything else), and `copy`, the player's Ctrl+C. `expect clipboard "TEXT"` (core_commands)
// checks what a copy put there.

#include "app/clipboard_commands.h"

#include "app/command_table.h"
#include "app/script_runner.h"
#include "platform/clipboard.h"
#include "platform/input.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// A script line holds no line break: "\n" in the text stands for one.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

CommandResult Paste(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects TEXT (one argument, in double quotes; \\n for a line break)");
  std::string text = WithLineBreaks(a[1]);
  CommandResult r;
  r.beforeFrames.push_back([text] {
    auto& clipboard = plat::Clipboard::Get();
    clipboard.SetText(text);
    clipboard.Paste(text);
  });
  return r;
}

CommandResult Copy(const Args& a) {
  if (a.size() != 1) return CommandResult::Fail("takes no arguments");
  CommandResult r;
  r.beforeFrames.push_back([] { plat::Input::Get().KeyDown("ctrl+c"); });
  return r;
}

using Handler = CommandResult (*)(const Args&);
const WordRow<Handler> kClipboardCommands[] = {
    {"paste", "TEXT", Paste,
     "the player pastes TEXT (Ctrl+V with TEXT on the clipboard; \\n in it is a line break): on the start "
     "screen or in a custom game, a puzzle"},
    {"copy", "", Copy, "the player's Ctrl+C: in a Classic or custom game the puzzle goes to the clipboard"},
};

}  // namespace

void RegisterClipboardCommands() {
  for (const auto& row : kClipboardCommands) ScriptRunner::Register(row.word, row.handler);
}

std::vector<HelpLine> ClipboardCommandHelp() {
  std::vector<HelpLine> out;
  AppendHelp<Handler>(out, kClipboardCommands);
  return out;
}

}  // namespace app
