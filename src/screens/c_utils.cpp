/*
 * Routes a screen change through the fader when that is wanted and one exists; otherwise loads
 * directly and tells any existing fader afterwards.
 */
#include "screens/c_utils.h"

#include "platform/app_shell.h"
#include "screens/screen_fader.h"

namespace sudoku {

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
  if (useScreenFader && ScreenFader::instance) {
    ScreenFader::instance->GotoScene(sceneIndex);
    return;
  }
  plat::AppShell::Get().LoadScreen(sceneIndex);
  if (ScreenFader::instance) ScreenFader::instance->OnSceneLoaded();
}

}  // namespace sudoku
