/* Starts a program under X and reports, in milliseconds from exec, when its window was first
 * painted and when it first showed a board: the first moment the window holds at least 85% of
 * the most dark "ink" (digits) it shows within 2.5 seconds.
 * Usage: first_paint PROGRAM [ARGS...]   (prints "FIRST_FRAME_MS BOARD_MS") */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "x11_window.h"


static long ink(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return -1;
  XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return -1;
  long n = 0;
  for (int y = 0; y < a.height; y += 2)
    for (int x = 0; x < a.width; x += 2) {
      unsigned long p = img->bits_per_pixel == 32
                            ? *(const unsigned int*)(img->data + (long)y * img->bytes_per_line + x * 4)
                            : XGetPixel(img, x, y);
      if ((p & 0xFFFFFF) == 0) continue; /* not painted yet */
      int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (r * 3 + g * 6 + b < 450) ++n; /* dark: luminance below about 45 (digits, not grey strips) */
    }
  XDestroyImage(img);
  return n;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "first_paint: no X display\n");
    return 2;
  }
  double t0 = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  enum { kMax = 4000 };
  static double when[kMax];
  static long amount[kMax];
  int n = 0;
  while (now_ms() - t0 < 2500 && n < kMax) {
    Window w = find_window(d);
    long k = w ? ink(d, w) : -1;
    when[n] = now_ms() - t0;
    amount[n++] = k;
    if (!w) usleep(500);
  }
  long most = 0;
  for (int i = 0; i < n; ++i)
    if (amount[i] > most) most = amount[i];
  if (getenv("FIRST_PAINT_TRACE"))
    for (int i = 0; i < n; ++i) fprintf(stderr, "%.1f %ld\n", when[i], amount[i]);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  double first = -1;
  for (int i = 0; i < n; ++i) {
    if (first < 0 && amount[i] > 0) first = when[i];
    if (most > 0 && amount[i] >= most * 0.85) {
      printf("%.0f %.0f\n", first, when[i]);
      return 0;
    }
  }
  fprintf(stderr, "first_paint: the window never showed a board\n");
  return 1;
}
