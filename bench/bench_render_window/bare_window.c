/* The floors for the game's window: a bare SDL2 window with the game's framebuffer hint, filled
 * once with a dark colour and shown, then idle until it is closed (first paint); with "tick" it
 * also repaints a clock-sized rectangle once a second, as the game's clock does (idle CPU).
 * Usage: bare_window [tick] */
#include <SDL.h>

int main(int argc, char** argv) {
  int tick = argc > 1 && SDL_strcmp(argv[1], "tick") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 1;
  SDL_Surface* s = SDL_GetWindowSurface(w);
  SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 16, 16, 16));
  SDL_UpdateWindowSurface(w);
  SDL_Event e;
  Uint32 next = SDL_GetTicks() + 1000;
  for (int n = 0;;) {
    int wait = tick ? (int)(next - SDL_GetTicks()) : -1;
    if (tick && wait <= 0) {
      SDL_Rect r = {400, 90, 120, 40};
      s = SDL_GetWindowSurface(w);
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, 16, 16, (Uint8)(16 + (++n % 2) * 64)));
      SDL_UpdateWindowSurfaceRects(w, &r, 1);
      next += 1000;
      continue;
    }
    if (SDL_WaitEventTimeout(&e, wait) && e.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
