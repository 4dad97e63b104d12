#pragma once

namespace app {

// Registers `paste TEXT` and `copy`.
void RegisterClipboardCommands();

}  // namespace app
