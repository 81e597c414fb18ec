#include "app/window_fonts.h"

#include <QFontDatabase>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "shell/window_place.h"

namespace {

// The described families that are not installed, each with the DejaVu face
// of the same build that stands in for it.
const QStringList& StandIns() {
  static const QStringList standIns = [] {
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    const std::pair<const char*, const char*> faces[] = {{"Verdana", "DejaVu Sans"},
                                                         {"Courier New", "DejaVu Sans Mono"}};
    for (const auto& [described, standIn] : faces) {
      if (installed.contains(QLatin1String(described))) continue;
      QFont::insertSubstitution(QLatin1String(described), QLatin1String(standIn));
      missing << QLatin1String(described);
    }
    return missing;
  }();
  return standIns;
}

}  // namespace

void UseInstalledFonts() { (void)StandIns(); }

// A font that sets the pixel size alone (and the family, when given): the
// rest comes from the parent, as it does for every control without a font of
// its own.
void ApplyDescribedFont(QWidget& control, int dpi) {
  const QVariant size = control.property("fontPixelSize");
  if (!size.isValid()) return;
  QFont font;
  const QVariant family = control.property("fontFamily");
  if (family.isValid()) font.setFamilies({family.toString()});
  font.setPixelSize(ScaledPixels(size.toInt(), dpi));
  // A stand-in face holds every character the window shows (a window test
  // checks that): its text needs no other font for missing ones, and Qt
  // then skips finding those fallbacks for each font, which costs about as
  // much at start as loading the font itself.
  const QString shownFamily = family.isValid() ? family.toString() : control.font().family();
  if (StandIns().contains(shownFamily)) font.setStyleStrategy(QFont::NoFontMerging);
  control.setFont(font);
}

void ShareWindowFont(QMainWindow& window) {
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->setFont(window.font());
}
