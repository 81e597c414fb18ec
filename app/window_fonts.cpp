#include "app/window_fonts.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

// A font that sets the pixel size alone (and the family, when given): the
// rest comes from the parent, as it does for every control without a font of
// its own.
void ApplyDescribedFont(QWidget& control) {
  const QVariant size = control.property("fontPixelSize");
  if (!size.isValid()) return;
  QFont font;
  const QVariant family = control.property("fontFamily");
  if (family.isValid()) font.setFamilies({family.toString()});
  font.setPixelSize(size.toInt());
  control.setFont(font);
}

void ShareWindowFont(QMainWindow& window) {
  if (QMenuBar* bar = window.menuBar()) bar->setFont(window.font());
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->setFont(window.font());
}
