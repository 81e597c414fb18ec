#include "app/qt_texts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> InstallRussianQtTexts() {
  auto texts = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!texts->load(QStringLiteral("qtbase_ru"), folder)) {
    qWarning(
        "Qt's Russian translations (qtbase_ru.qm) are not in %s: Qt's own texts stay in "
        "English",
        qPrintable(folder));
    return nullptr;
  }
  QCoreApplication::installTranslator(texts.get());
  return texts;
}

namespace {

// Qt's translations are a file of 0.2 MB of the program's memory that most
// runs never read from.
bool asked = false;

// Waits for the first context menu of any control, and lets it through
// with the texts installed.
class FirstContextMenu : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) UseRussianQtTexts();
    return false;
  }
};

// A screen reader hears Qt's names of the keys' actions.
class FirstScreenReader : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) UseRussianQtTexts();
  }
};

FirstContextMenu* contextMenus = nullptr;
FirstScreenReader screenReaders;

}  // namespace

void UseRussianQtTexts() {
  if (asked) return;
  asked = true;
  if (contextMenus != nullptr) {
    QCoreApplication::instance()->removeEventFilter(contextMenus);
    contextMenus->deleteLater();
    contextMenus = nullptr;
  }
  QAccessible::removeActivationObserver(&screenReaders);
  // Kept for the rest of the application's life.
  static const std::unique_ptr<QTranslator> texts = InstallRussianQtTexts();
}

void InstallRussianQtTextsWhenAsked() {
  if (asked || contextMenus != nullptr) return;
  if (QAccessible::isActive()) return UseRussianQtTexts();
  contextMenus = new FirstContextMenu;
  contextMenus->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(contextMenus);
  QAccessible::installActivationObserver(&screenReaders);
}
