// The reference for the window's start-up and memory: a bare Qt Widgets
// window of the calculator's size with about as many controls (60 keys, a
// line edit, a plain-text memo, five pages and a menu bar), no pictures, no
// description file and no calculator behind it.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int kPages = 5;
constexpr int kKeysPerPage = 8;
constexpr int kKeypadKeys = 20;

void AddKeys(QWidget* parent, int count, int columns, int left, int top) {
  for (int i = 0; i < count; ++i) {
    auto* key = new QPushButton(QString::number(i), parent);
    key->setGeometry(left + (i % columns) * 50, top + (i / columns) * 45, 45, 35);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare window"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);

  auto* display = new QLineEdit(QStringLiteral("0"), central);
  display->setGeometry(10, 10, 420, 30);
  AddKeys(central, kKeypadKeys, 5, 10, 50);

  auto* pages = new QTabWidget(central);
  pages->setGeometry(440, 10, 210, 330);
  for (int page = 0; page < kPages; ++page) {
    auto* sheet = new QWidget;
    AddKeys(sheet, kKeysPerPage, 4, 5, 5);
    pages->addTab(sheet, QStringLiteral("Page %1").arg(page + 1));
  }

  auto* memo = new QPlainTextEdit(central);
  memo->setGeometry(656, 0, 200, 377);
  memo->setReadOnly(true);
  memo->setPlainText(QStringLiteral("first line\nsecond line"));

  QMenu* program = window.menuBar()->addMenu(QStringLiteral("Program"));
  program->addAction(QStringLiteral("Exit"), &window, &QWidget::close);
  QMenu* options = window.menuBar()->addMenu(QStringLiteral("Options"));
  QMenu* decimals = options->addMenu(QStringLiteral("Decimals"));
  for (int n = 1; n <= 10; ++n) decimals->addAction(QString::number(n))->setCheckable(true);
  window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
  window.setStatusBar(new QStatusBar);

  window.resize(855, 415);
  window.move(300, 150);
  window.show();
  return QApplication::exec();
}
