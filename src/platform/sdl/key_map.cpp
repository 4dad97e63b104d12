#include "platform/sdl/key_map.h"

namespace plat::sdl {

std::string KeyName(SDL_Keycode sym, Uint16 mod, bool repeat) {
  bool ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  bool shift = (mod & KMOD_SHIFT) != 0;
  std::string name;
  switch (sym) {
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    default: break;
  }
  if (repeat) return {};
  if (sym >= SDLK_1 && sym <= SDLK_9 && !ctrl)
    return (shift ? "shift+" : "") + std::string(1, static_cast<char>('1' + (sym - SDLK_1)));
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9 && !ctrl) return std::string(1, static_cast<char>('1' + (sym - SDLK_KP_1)));
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_BACKSPACE: return ctrl ? "" : "backspace";
    case SDLK_DELETE:
    case SDLK_KP_PERIOD: return ctrl ? "" : "delete";
    case SDLK_z: return ctrl ? (shift ? "ctrl+shift+z" : "ctrl+z") : "";
    case SDLK_y: return ctrl ? "ctrl+y" : "";
    case SDLK_f: return ctrl ? "" : "f";
    case SDLK_n: return ctrl ? "" : "n";
    case SDLK_u: return ctrl ? "" : "u";
    case SDLK_h: return ctrl ? "" : "h";
    case SDLK_p: return ctrl ? "" : "p";
    case SDLK_QUESTION: return ctrl ? "" : "?";
    case SDLK_SLASH: return !ctrl && shift ? "?" : "";  // where ? is Shift and the slash key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ctrl ? "" : "enter";
    case SDLK_SPACE: return ctrl ? "" : "space";
    case SDLK_TAB: return ctrl ? "" : shift ? "shift+tab" : "tab";
    default: return {};
  }
}

}  // namespace plat::sdl
