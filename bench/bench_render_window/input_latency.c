/* Time from a key press or a click to the repaint it causes, in the window of an already
 * running program (the first top-level window on the display). Presses alternate between two
 * keys (or two points) so each one changes the picture; the board area alone is compared, so
 * the ticking clock does not count as a repaint. Usage: input_latency key KEY1 KEY2 | click X1 Y1 X2 Y2
 * Prints the median in milliseconds and every run. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "x11_window.h"

/* libXtst without its headers (only the runtime library is installed with xdotool). */
extern int XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);
extern int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
extern int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);


/* A checksum of the board area: 3% to 97% across, 16% to 70% down the window. */
static unsigned long board_sum(Display* d, Window w) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int x0 = a.width * 3 / 100, x1 = a.width * 97 / 100, y0 = a.height * 16 / 100, y1 = a.height * 70 / 100;
  XImage* img = XGetImage(d, w, x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
  if (!img) return 0;
  unsigned long h = 1469598103UL;
  for (int y = 0; y < y1 - y0; ++y)
    for (int x = 0; x < x1 - x0; ++x) {
      unsigned long p = img->bits_per_pixel == 32
                            ? *(const unsigned int*)(img->data + (long)y * img->bytes_per_line + x * 4)
                            : XGetPixel(img, x, y);
      h = (h ^ p) * 1099511628211UL;
    }
  XDestroyImage(img);
  return h;
}

static int cmp(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
  int keys = argc == 4 && strcmp(argv[1], "key") == 0;
  int clicks = argc == 6 && strcmp(argv[1], "click") == 0;
  if (!keys && !clicks) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window w = find_window(d);
  if (!w) {
    fprintf(stderr, "input_latency: no window\n");
    return 1;
  }
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
  usleep(300000);
  enum { kRuns = 15 };
  double ms[kRuns];
  int got = 0;
  for (int i = 0; i < kRuns; ++i) {
    unsigned long before = board_sum(d, w);
    double t0 = now_ms();
    if (keys) {
      KeyCode k = XKeysymToKeycode(d, XStringToKeysym(argv[2 + i % 2]));
      XTestFakeKeyEvent(d, k, True, CurrentTime);
      XTestFakeKeyEvent(d, k, False, CurrentTime);
    } else {
      int x, y;
      Window child;
      XTranslateCoordinates(d, w, DefaultRootWindow(d), atoi(argv[2 + (i % 2) * 2]), atoi(argv[3 + (i % 2) * 2]), &x,
                            &y, &child);
      XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
      XTestFakeButtonEvent(d, 1, True, CurrentTime);
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
    }
    XFlush(d);
    while (now_ms() - t0 < 500 && board_sum(d, w) == before) {
    }
    double dt = now_ms() - t0;
    if (dt < 500) ms[got++] = dt;
    usleep(400000); /* let the repaint's own animations settle */
  }
  if (!got) {
    fprintf(stderr, "input_latency: nothing repainted\n");
    return 1;
  }
  qsort(ms, got, sizeof ms[0], cmp);
  printf("%.1f", ms[got / 2]);
  for (int i = 0; i < got; ++i) printf(" %.1f", ms[i]);
  printf("\n");
  return 0;
}
