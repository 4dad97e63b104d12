#pragma once

// A small modal message box of the desktop, for errors that stop the game before it has a
// window of its own (the backend shows it; where it cannot, nothing is shown).

#include <string>

namespace plat {

void ShowErrorDialog(const std::string& title, const std::string& message);

}  // namespace plat
