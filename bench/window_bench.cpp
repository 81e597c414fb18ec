// Figures of the real window on the offscreen platform, each the median of
// many samples:
//
//   key press        one key press (press and release, QTest) on the control
//                    that has the focus, through the key preview and the
//                    calculator to the display; then the same followed by
//                    the repaint it causes
//   history line     one line appended through the window's view, with the
//                    repaint it causes and alone: the first line of a fresh
//                    window (one sample per window), the first thousand
//                    lines, and lines appended when the memo already holds
//                    100,000; also the resident memory a line costs
//
//   undracalc-window-bench [--presses N] [--windows N] [--lines N]
//
// Output: one "name median_us=X samples=N" line per figure.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/tbase.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int presses = 20000;
  int windows = 15;
  int lines = 100000;
};

double Microseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

void Report(const char* name, std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  const double median = n == 0  ? 0
                        : n % 2 ? samples[n / 2]
                                : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  std::printf("%s median_us=%.3f samples=%zu\n", name, median, n);
  std::fflush(stdout);
}

// Resident memory of this process (VmRSS), in kB.
long ResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return kilobytes;
}

std::unique_ptr<MainWindow> OpenWindow() {
  auto window = std::make_unique<MainWindow>();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) {
    std::fprintf(stderr, "the window did not become active\n");
    std::exit(1);
  }
  QApplication::processEvents();
  return window;
}

// Sums, a product, a decimal typed with a comma, a quotient and a backspace:
// every press reaches the calculator, every Enter writes a history line.
constexpr char kTyping[] = "12+34\r5*6\r7,5-2\r9/3\r8\b";

void KeyPresses(const Options& options) {
  const auto window = OpenWindow();
  std::vector<double> press;
  std::vector<double> pressAndPaint;
  const int warmUp = 1000;
  for (int n = 0; n < warmUp + 2 * options.presses; ++n) {
    const char character = kTyping[n % (sizeof kTyping - 1)];
    QWidget* focused = window->focusWidget();
    QWidget* receiver = focused != nullptr ? focused : window.get();
    const bool painted = n >= warmUp + options.presses;
    const Clock::time_point start = Clock::now();
    if (character == '\r') {
      QTest::keyClick(receiver, Qt::Key_Return);
    } else if (character == '\b') {
      QTest::keyClick(receiver, Qt::Key_Backspace);
    } else {
      QTest::keyClick(receiver, character);
    }
    if (painted) QApplication::processEvents();
    const double took = Microseconds(Clock::now() - start);
    if (!painted) QApplication::processEvents();
    if (n >= warmUp) (painted ? pressAndPaint : press).push_back(took);
  }
  Report("key_press", press);
  Report("key_press_and_repaint", pressAndPaint);
}

// A line as long as a usual one of the calculator.
const std::string kLine = "12.0000 умножить на 34.0000 = 408.0000";

// One line appended: the time of the append alone, and with the repaint it
// causes.
struct Append {
  std::vector<double> alone;
  std::vector<double> painted;

  void One(MainWindow& window) {
    const Clock::time_point start = Clock::now();
    window.Calculator().View.AppendHistoryLine(kLine);
    const Clock::time_point appended = Clock::now();
    QApplication::processEvents();
    alone.push_back(Microseconds(appended - start));
    painted.push_back(Microseconds(Clock::now() - start));
  }
  void Report(const std::string& name) const {
    ::Report(name.c_str(), painted);
    ::Report((name + "_append_only").c_str(), alone);
  }
};

void HistoryLines(const Options& options) {
  Append first;
  for (int w = 0; w < options.windows; ++w) first.One(*OpenWindow());
  first.Report("history_first_line");

  const auto window = OpenWindow();
  auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("MemoCalculus"));
  Append early;
  for (int n = 0; n < 1000; ++n) early.One(*window);
  early.Report("history_first_1000_lines");

  const int linesBefore = memo->blockCount();
  const long residentBefore = ResidentKilobytes();
  while (memo->blockCount() < options.lines) {
    window->Calculator().View.AppendHistoryLine(kLine);
    if (memo->blockCount() % 1000 == 0) QApplication::processEvents();
  }
  QApplication::processEvents();
  const long grown = ResidentKilobytes() - residentBefore;
  std::printf("history_memory bytes_per_line=%.0f lines=%d\n",
              grown * 1024.0 / (memo->blockCount() - linesBefore),
              memo->blockCount() - linesBefore);
  Append late;
  for (int n = 0; n < 1000; ++n) late.One(*window);
  std::printf("memo_lines=%d\n", memo->blockCount());
  late.Report("history_line_at_100000");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int value = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--presses") == 0) options.presses = value;
    if (std::strcmp(argv[i], "--windows") == 0) options.windows = value;
    if (std::strcmp(argv[i], "--lines") == 0) options.lines = value;
  }
  QApplication application(argc, argv);
  KeyPresses(options);
  HistoryLines(options);
  return 0;
}
