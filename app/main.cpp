// УндраКалькулятор: creates the window Base and runs until it is closed.
#include <QApplication>
#include <csignal>

#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/qt_texts.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file-size limit the kernel would end the program with this signal;
  // ignored, the write fails instead and the settings message reports it.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QApplication application(argc, argv);
  const auto russianQtTexts = InstallRussianQtTexts();
  QGuiApplication::setDesktopFileName(QStringLiteral("undracalc"));
  MainWindow base;
  // The window system is given the program icon at several sizes; that can
  // wait until the window has shown itself.
  const QIcon icon = base.windowIcon();
  base.setWindowIcon(QIcon());
  AfterFirstPaint(base, [&base, icon] {
    base.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
  });
  base.show();
  return QApplication::exec();
}
