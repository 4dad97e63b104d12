#include "platform/message_dialog.h"

#include <SDL.h>

namespace plat {

void ShowErrorDialog(const std::string& title, const std::string& message) {
  // Works before SDL_Init; fails quietly without a desktop to show it on.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace plat
