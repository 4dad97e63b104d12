/* Shared by the window measurements: a monotonic clock in milliseconds and the program under
 * test's window: $BENCH_WINDOW when set (an X window id), else the first top-level window on the
 * display that is shown and wider than 100 pixels. */
#pragma once
#include <X11/Xlib.h>
#include <stdlib.h>
#include <time.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static Window find_window(Display* d) {
  const char* chosen = getenv("BENCH_WINDOW");
  if (chosen && *chosen) return (Window)strtoul(chosen, NULL, 0);
  Window root = DefaultRootWindow(d), r, p, *kids = NULL, found = 0;
  unsigned n = 0;
  if (!XQueryTree(d, root, &r, &p, &kids, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable && a.width > 100) found = kids[i];
  }
  if (kids) XFree(kids);
  return found;
}
