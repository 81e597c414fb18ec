#include "app/qt_texts.h"

#include <QCoreApplication>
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
