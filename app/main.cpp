// УндраКалькулятор: creates the window Base and runs until it is closed.
#include <QApplication>

#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("undracalc"));
  MainWindow base;
  QApplication::setWindowIcon(base.windowIcon());
  base.show();
  return QApplication::exec();
}
