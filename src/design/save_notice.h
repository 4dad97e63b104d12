#pragma once

// The notice over every screen while the game cannot save its moves ("Can't save: the disk is
// full"). It follows the preferences store: shown while commits fail, gone once one succeeds;
// also for a few seconds after the store repaired a damaged file ("Save data damaged:
// repaired"). Taps pass through it.

namespace plat {
class Widget;
}

namespace design {

// Builds the notice under `overlay` (the layer drawn over every screen): "SaveNotice" holds
// the box "SaveNoticeBox" with its label "SaveNoticeText".
void BuildSaveNotice(plat::Widget* overlay);

}  // namespace design
