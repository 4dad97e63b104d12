#pragma once

// The screen reader's view of the game (sudoku::ScreenReader) handed to the page's mirror after
// every frame that changed it, and the mirror's presses and focus handed back to the game (in
// the browser page only).

namespace app::web {

// Once, before the frames: the mirror's calls into the game.
void StartMirror();
// After each frame: the page learns what changed, if anything did.
void MirrorAfterFrame();

}  // namespace app::web
