// УндраКалькулятор: creates the window Base and runs until it is closed.
#include <QApplication>
#include <QTimer>

#include "app/main_window.h"
#include "app/qt_texts.h"
#include "shell/process_rules.h"

int main(int argc, char** argv) {
  ApplyProcessRules();
  QApplication application(argc, argv);
  const auto russianQtTexts = InstallRussianQtTexts();
  QGuiApplication::setDesktopFileName(QStringLiteral("undracalc"));
  MainWindow base;
  // The window system draws the program icon from its scalable picture at
  // several sizes; that can wait until the window is on the screen.
  const QIcon icon = base.windowIcon();
  base.setWindowIcon(QIcon());
  QTimer::singleShot(0, &base, [&base, icon] {
    base.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
  });
  base.show();
  return QApplication::exec();
}
