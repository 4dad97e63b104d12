#pragma once

// Automation scripts: one command per line, '#' starts a comment, arguments separated by
// spaces, texts in double quotes. The runner is stepped before every frame; a command either
// completes between frames (expect, dump) or asks for frames to run (wait, tap, key, ...).
// The first failing command stops the script with its line number and the reason.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {
class Widget;
}

namespace app {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> args;  // args[0] is the command
  std::string text;               // the line as written, for messages
};

// What a command asks of the frame loop: actions to run before each of the next frames (one
// frame per action), then `extraFrames` more frames, then `afterFrames`, a check whose
// non-empty answer fails the script.
struct CommandResult {
  std::string error;  // non-empty: the script fails with this reason
  std::vector<std::function<void()>> beforeFrames;
  long extraFrames = 0;
  std::function<std::string()> afterFrames;
  static CommandResult Fail(std::string why) {
    CommandResult r;
    r.error = std::move(why);
    return r;
  }
};

using Command = std::function<CommandResult(const std::vector<std::string>& args)>;

class ScriptRunner {
 public:
  // Commands by name; later subsystems (host, screenshots) add their own.
  static void Register(const std::string& name, Command fn);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();  // every registered command, sorted

  // Splits a line into arguments; false with a reason on an unclosed quote.
  static bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string* error);

  bool LoadFile(const std::string& path, std::string* error);
  bool LoadText(const std::string& text, std::string* error);

  enum class Status { Running, Done, Failed };
  // Runs commands until one needs frames; call once before each frame.
  Status Step();
  const std::string& failure() const { return failure_; }
  bool done() const { return status_ != Status::Running; }
  // The game quit while the script ran: fails it when commands remain that never ran (what
  // they would have checked was never checked), naming the line that was running and the
  // first one left. Returns the failure, or "" when only comments were left (or only the
  // `wait-quit` that expected the quit).
  std::string GameQuit();

 private:
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  std::vector<std::function<void()>> actions_;
  size_t actionIndex_ = 0;
  long framesLeft_ = 0;
  std::function<std::string()> after_;
  Status status_ = Status::Running;
  std::string failure_;
};

// Widget lookup of scripts from the root: each name is the first active node of that name
// below the previous match, depth first, front-most first. With `lastMayBeInactive` the final
// name may also match an inactive node (for "expect PATH active false").
plat::Widget* FindScriptPath(plat::Widget* root, const std::string& path, bool lastMayBeInactive = false);

// Registers the commands that need only the platform core: wait, tap, tap-at, pad, key, focus,
// expect, dump, disk, crash.
void RegisterCoreCommands();

}  // namespace app
