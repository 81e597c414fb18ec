// УндраКалькулятор: creates the window Base and runs until it is closed.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/missing_display.h"
#include "shell/process_rules.h"

int main(int argc, char** argv) {
  ApplyProcessRules();
  if (const std::string missing = MissingDisplay(); !missing.empty()) {
    std::fputs(missing.c_str(), stderr);
    return 1;
  }
  // Reading the system's font configuration takes a few milliseconds of
  // every start. A second processor reads it while the application connects
  // to the window system, before the window asks for its first font.
  std::jthread fontConfiguration([] { FcInit(); });
  std::optional<UnreachableDisplayReport> unreachable(std::in_place);
  QApplication application(argc, argv);
  unreachable.reset();
  fontConfiguration.join();
  QGuiApplication::setDesktopFileName(QStringLiteral("undracalc"));
  MainWindow base;
  // The window system is given the program icon at several sizes; that can
  // wait until the window has shown itself.
  const QIcon icon = base.windowIcon();
  base.setWindowIcon(QIcon());
  AfterFirstPaint(base, [&base, icon] {
    base.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
#ifdef __GLIBC__
    // What the start freed (the font set-up's and the icon's conversions
    // for the window system) goes back to the system rather than waiting in
    // the heap for allocations a calculator never makes.
    malloc_trim(0);
#endif
  });
  base.show();
  return QApplication::exec();
}
