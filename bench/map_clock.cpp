// Times one start of a program to its window being mapped, on the display
// named by DISPLAY:
//
//   map_clock program [argument...]
//
// Prints the milliseconds from just before the fork of the program to the
// MapNotify of the first top-level window it creates and maps, so that the
// process start, the loading of its libraries and its set-up are all inside.
// The program is then killed, and map_clock returns once the server has
// destroyed that window, so that the next start finds the server idle.  The
// display must have no window manager: a top-level window is then mapped at
// once, and its MapNotify reaches the root window's substructure listeners.
// The program runs with its standard streams on /dev/null.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "map_clock: %s\n", message);
  std::exit(1);
}

// Forks and execs the program, its standard streams on /dev/null and without
// our X connection.
pid_t start_program(char** argv, int x_connection) {
  const pid_t pid = fork();
  if (pid < 0) fail("cannot fork");
  if (pid > 0) return pid;
  close(x_connection);
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
  execvp(argv[0], argv);
  _exit(127);
}

// The next event; fails when the program ends before it comes.
XEvent next_event(Display* dpy, pid_t program) {
  pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
  while (XPending(dpy) == 0) {
    if (poll(&connection, 1, 100) == 0 && waitpid(program, nullptr, WNOHANG) == program) {
      fail("the program ended without mapping a window");
    }
  }
  XEvent event;
  XNextEvent(dpy, &event);
  return event;
}

// Waits for the MapNotify of a top-level window created since the program
// started; returns that window.
Window wait_for_map(Display* dpy, pid_t program) {
  std::vector<Window> created;
  for (;;) {
    const XEvent event = next_event(dpy, program);
    if (event.type == CreateNotify) created.push_back(event.xcreatewindow.window);
    if (event.type == MapNotify &&
        std::find(created.begin(), created.end(), event.xmap.window) != created.end()) {
      return event.xmap.window;
    }
  }
}

void wait_for_destroy(Display* dpy, Window window) {
  XEvent event;
  do {
    XNextEvent(dpy, &event);
  } while (event.type != DestroyNotify || event.xdestroywindow.window != window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: map_clock program [argument...]");
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) fail("cannot open the display");
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, False);

  const Clock::time_point start = Clock::now();
  const pid_t program = start_program(argv + 1, ConnectionNumber(dpy));
  const Window window = wait_for_map(dpy, program);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  wait_for_destroy(dpy, window);
  std::printf("%.3f\n", ms);
  XCloseDisplay(dpy);
}
