// The script command `shot FILE.png`: a picture of the current frame, drawn by the display's
// renderer (the window, or the off-screen image of a headless run).

#include "app/app.h"
#include "app/command_table.h"
#include "app/script_runner.h"
#include "platform/display.h"
#include "platform/frame_loop.h"

namespace app {

namespace {

CommandResult Shot(const std::vector<std::string>& a) {
  if (a.size() != 2) return CommandResult::Fail("expects FILE.png");
  plat::Display* display = CurrentDisplay();
  if (!display) return CommandResult::Fail("no display to take a picture of");
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return CommandResult::Fail("no screen");
  std::string error;
  if (!display->SaveScreenshot(root, a[1], &error)) return CommandResult::Fail(error);
  return {};
}

using Handler = CommandResult (*)(const std::vector<std::string>&);
const WordRow<Handler> kShot[] = {
    {"shot", "FILE.png", Shot, "a picture of the current frame"},
};

}  // namespace

void RegisterShotCommand() {
  for (const auto& row : kShot) ScriptRunner::Register(row.word, row.handler);
}

std::vector<HelpLine> ShotCommandHelp() {
  std::vector<HelpLine> out;
  AppendHelp<Handler>(out, kShot);
  return out;
}

}  // namespace app
