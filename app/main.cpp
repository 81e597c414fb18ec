// УндраКалькулятор: creates the window Base and runs until it is closed.
#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "shell/process_rules.h"

int main(int argc, char** argv) {
  ApplyProcessRules();
  QApplication application(argc, argv);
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
