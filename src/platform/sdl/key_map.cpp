/*
 * Turns an SDL key press into the short name the game reads, or an empty string for a press it
 * ignores. KeyName tries the arrow keys first, then drops repeats, then handles digits by
 * arithmetic and the remaining keys by table. That order is what lets a held arrow keep moving
 * while other keys act once per press.
 */
#include "platform/sdl/key_map.h"

#include <span>

namespace plat::sdl {

namespace {

// A key's name as it is pressed alone (or with Shift), with Ctrl (or the system key), and with
// both; "" where the game reads nothing.
struct KeyRow {
  SDL_Keycode sym;
  const char* plain;
  const char* shifted;
  const char* ctrl;
  const char* ctrlShift;
};

constexpr KeyRow kMoves[] = {
    {SDLK_UP, "up", "up", "up", "up"},
    {SDLK_DOWN, "down", "down", "down", "down"},
    {SDLK_LEFT, "left", "left", "left", "left"},
    {SDLK_RIGHT, "right", "right", "right", "right"},
};

constexpr KeyRow kKeys[] = {
    {SDLK_ESCAPE, "back", "back", "back", "back"},
    {SDLK_AC_BACK, "back", "back", "back", "back"},
    {SDLK_BACKSPACE, "backspace", "backspace", "", ""},
    {SDLK_DELETE, "delete", "delete", "", ""},
    {SDLK_KP_PERIOD, "delete", "delete", "", ""},
    {SDLK_z, "", "", "ctrl+z", "ctrl+shift+z"},
    {SDLK_y, "", "", "ctrl+y", "ctrl+y"},
    {SDLK_v, "", "", "ctrl+v", ""},
    {SDLK_c, "", "", "ctrl+c", ""},
    {SDLK_f, "f", "f", "", ""},
    {SDLK_n, "n", "n", "", ""},
    {SDLK_u, "u", "u", "", ""},
    {SDLK_h, "h", "h", "", ""},
    {SDLK_p, "p", "p", "", ""},
    {SDLK_QUESTION, "?", "?", "", ""},
    {SDLK_SLASH, "", "?", "", ""},  // where ? is Shift and the slash key
    {SDLK_RETURN, "enter", "enter", "", ""},
    {SDLK_KP_ENTER, "enter", "enter", "", ""},
    {SDLK_SPACE, "space", "space", "", ""},
    {SDLK_TAB, "tab", "shift+tab", "", ""},
};

// Null means no row has the key; an empty string means the key is listed but unused with these
// modifiers.
const char* Lookup(std::span<const KeyRow> rows, SDL_Keycode sym, bool ctrl, bool shift) {
  for (const KeyRow& k : rows) {
    if (k.sym == sym) return ctrl ? (shift ? k.ctrlShift : k.ctrl) : (shift ? k.shifted : k.plain);
  }
  return nullptr;
}

std::string Digit(int d) { return std::string(1, static_cast<char>('1' + d)); }

}  // namespace

std::string KeyName(SDL_Keycode sym, Uint16 mod, bool repeat) {
  bool ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  bool shift = (mod & KMOD_SHIFT) != 0;
  if (const char* move = Lookup(kMoves, sym, ctrl, shift)) return move;  // moves repeat
  if (repeat) return {};
  // The digit codes are consecutive, so the difference runs from 0 to 8: Shift and 3 gives 2, then
  // "shift+3". With Ctrl a digit falls through and ends up empty.
  if (sym >= SDLK_1 && sym <= SDLK_9 && !ctrl) return (shift ? "shift+" : "") + Digit(sym - SDLK_1);
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9 && !ctrl) return Digit(sym - SDLK_KP_1);
  const char* name = Lookup(kKeys, sym, ctrl, shift);
  // A std::string must not be built from a null pointer, so a missing row becomes "".
  return name ? name : "";
}

}  // namespace plat::sdl
