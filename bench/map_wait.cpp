// Starts a program and waits, on the X server of $DISPLAY, for the first
// mapping of one of its top-level windows; prints the time from just before
// the start to that MapNotify. With --settle MS it then waits that long and
// prints the program's resident and proportional memory. The program is
// ended afterwards.
//
//   undracalc-map-wait [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENTS...]
//
// Output, one line: map_ms=12.345 [vmrss_kb=N rss_kb=N pss_kb=N]
// No polling: the root window's SubstructureNotify events are read as they
// come, so the time is that of the map request the program made.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int settleMs = -1;
  int timeoutMs = 20000;
  std::vector<char*> command;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      ++i;
      break;
    }
    if ((argument == "--settle" || argument == "--timeout") && i + 1 < argc) {
      (argument == "--settle" ? options.settleMs : options.timeoutMs) = std::atoi(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  for (; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

// The _NET_WM_PID of a window, or 0 when it has none.
long WindowPid(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && items == 1) {
      pid = *reinterpret_cast<long*>(data);
    }
    XFree(data);
  }
  return pid;
}

// The value in kB of a "Name:   N kB" line of a /proc file, or -1.
long ProcField(const std::string& path, const std::string& name) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.compare(0, name.size() + 1, name + ":") == 0) {
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

// Waits for the next event of the connection until the deadline.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent& event) {
  while (XPending(display) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENTS...]\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    execvp(options->command[0], options->command.data());
    std::perror(options->command[0]);
    _exit(127);
  }

  std::optional<Clock::time_point> mapped;
  const Clock::time_point deadline = start + std::chrono::milliseconds(options->timeoutMs);
  XEvent event;
  while (!mapped && NextEvent(display, deadline, event)) {
    if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) {
      continue;
    }
    // A window of another client is no answer; a window without a process
    // id is taken, as nothing else starts on this server meanwhile.
    const long pid = WindowPid(display, event.xmap.window);
    if (pid == 0 || pid == child) mapped = Clock::now();
  }

  int status = 0;
  if (mapped) {
    std::printf("map_ms=%.3f", std::chrono::duration<double, std::milli>(*mapped - start).count());
    if (options->settleMs >= 0) {
      std::this_thread::sleep_until(*mapped + std::chrono::milliseconds(options->settleMs));
      const std::string proc = "/proc/" + std::to_string(child) + "/";
      std::printf(" vmrss_kb=%ld rss_kb=%ld pss_kb=%ld", ProcField(proc + "status", "VmRSS"),
                  ProcField(proc + "smaps_rollup", "Rss"), ProcField(proc + "smaps_rollup", "Pss"));
    }
    std::printf("\n");
  } else {
    std::fprintf(stderr, "no window of %s was mapped\n", options->command[0]);
    status = 1;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
