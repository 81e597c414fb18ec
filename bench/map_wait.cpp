// Starts a program and waits, on the X server of $DISPLAY, for the first
// mapping of one of its top-level windows and for the first drawing into that
// window after it; prints the times from just before the start to that
// MapNotify and to that first drawing. With --settle MS it then waits that
// long and prints the program's resident and proportional memory. The
// program is ended afterwards.
//
//   undracalc-map-wait [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENTS...]
//
// Output, one line:
//   map_ms=12.345 paint_ms=23.456 map_cpu_ms=9.876 paint_cpu_ms=19.876
//     [vmrss_kb=N rss_kb=N pss_kb=N]
// The cpu figures are the processor time the program had used by then (all
// its threads, from /proc/PID/task/*/schedstat): on a loaded machine they
// stay steady where the elapsed times wait for a processor.
// No polling: the root window's SubstructureNotify events and the DAMAGE
// extension's events are read as they come, so the times are those of the
// map request the program made and of the first picture it put into the
// mapped window (what the X server reports as drawn, not a clearing of the
// background by the server: the windows of Qt and of wine have none).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// The processor time in ms used so far by every thread of a process.
double CpuMs(pid_t pid) {
  double ns = 0;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream stat(task.path() / "schedstat");
    double runNs = 0;
    if (stat >> runNs) ns += runNs;
  }
  return ns / 1e6;
}

// A window may be gone before its damage is asked for; that error is no
// failure of the measurement.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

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
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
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

  // Every top-level window is watched for drawing from its creation on, as
  // its owner is only known once it is mapped.
  std::optional<Clock::time_point> mapped;
  std::optional<Clock::time_point> painted;
  double mapCpuMs = 0;
  double paintCpuMs = 0;
  Window shown = None;
  const Clock::time_point deadline = start + std::chrono::milliseconds(options->timeoutMs);
  XEvent event;
  while (!painted && NextEvent(display, deadline, event)) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect) {
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
      continue;
    }
    if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (mapped && damage.drawable == shown) {
        painted = Clock::now();
        paintCpuMs = CpuMs(child);
      }
      continue;
    }
    if (mapped || event.type != MapNotify || event.xmap.event != root ||
        event.xmap.override_redirect) {
      continue;
    }
    // A window of another client is no answer; a window without a process
    // id is taken, as nothing else starts on this server meanwhile.
    const long pid = WindowPid(display, event.xmap.window);
    if (pid == 0 || pid == child) {
      mapped = Clock::now();
      mapCpuMs = CpuMs(child);
      shown = event.xmap.window;
    }
  }

  int status = 0;
  const auto ms = [start](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
  };
  if (mapped && painted) {
    std::printf("map_ms=%.3f paint_ms=%.3f map_cpu_ms=%.3f paint_cpu_ms=%.3f", ms(*mapped),
                ms(*painted), mapCpuMs, paintCpuMs);
    if (options->settleMs >= 0) {
      std::this_thread::sleep_until(*mapped + std::chrono::milliseconds(options->settleMs));
      const std::string proc = "/proc/" + std::to_string(child) + "/";
      std::printf(" vmrss_kb=%ld rss_kb=%ld pss_kb=%ld", ProcField(proc + "status", "VmRSS"),
                  ProcField(proc + "smaps_rollup", "Rss"), ProcField(proc + "smaps_rollup", "Pss"));
    }
    std::printf("\n");
  } else {
    std::fprintf(stderr, "no window of %s was %s\n", options->command[0],
                 mapped ? "drawn after its map" : "mapped");
    status = 1;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
