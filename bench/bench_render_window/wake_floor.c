/* What a once-a-second wake-up costs on this machine, without any window: the part of the idle
 * figure no program that shows a ticking clock can avoid. It prints two figures in ms of this
 * thread's CPU per second:
 * - "sleep": it sleeps in poll() for a second and wakes, nothing else;
 * - "sleep+write": after each wake it also writes a 40-byte request to a peer process that
 *   sleeps in poll() on the other end of a Unix socket, as a window's update wakes the X server.
 * Usage: wake_floor SECONDS */
#define _GNU_SOURCE
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double ThreadMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Thread CPU per second over `secs` wakes, writing to `fd` after each one when fd >= 0. */
static double PerSecond(int secs, int fd) {
  char request[40] = {0};
  double start = ThreadMs();
  for (int i = 0; i < secs; ++i) {
    poll(NULL, 0, 1000);
    if (fd >= 0 && write(fd, request, sizeof request) != (ssize_t)sizeof request) return -1;
  }
  return (ThreadMs() - start) / secs;
}

int main(int argc, char** argv) {
  int secs = argc > 1 ? atoi(argv[1]) : 10;
  if (secs <= 0) return 2;
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) return 1;
  pid_t peer = fork();
  if (peer < 0) return 1;
  if (peer == 0) {  // the sleeping peer: reads whatever comes until the other end closes
    close(sv[0]);
    char buf[256];
    struct pollfd p = {sv[1], POLLIN, 0};
    while (poll(&p, 1, -1) > 0 && read(sv[1], buf, sizeof buf) > 0) {
    }
    _exit(0);
  }
  close(sv[1]);
  double sleepOnly = PerSecond(secs, -1);
  double withWrite = PerSecond(secs, sv[0]);
  close(sv[0]);
  waitpid(peer, NULL, 0);
  printf("%.3f %.3f\n", sleepOnly, withWrite);
  return withWrite < 0;
}
