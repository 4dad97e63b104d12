// The script command `shot FILE.png`: a picture of the current frame, drawn by the display's
// renderer (the window, or the off-screen image of a headless run).

#include "app/app.h"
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

}  // namespace

void RegisterShotCommand() { ScriptRunner::Register("shot", Shot); }

}  // namespace app
