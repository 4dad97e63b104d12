// The desktop window's clipboard is the system's, through SDL. (In a browser page SDL keeps a
// clipboard of its own; the page's backend stands in front of it.)
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

#include "platform/clipboard.h"

namespace plat::sdl {

void UseSystemClipboard() {
  Clipboard::Backend b;
  b.text = [] {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  };
  b.setText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  Clipboard::Get().SetBackend(std::move(b));
}

}  // namespace plat::sdl
