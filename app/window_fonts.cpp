#include "app/window_fonts.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>

namespace {

// A font that changes the pixel size alone (and the family, when given): the
// rest comes from the parent, as it does for every control without a font of
// its own.
QFont Pixels(int size, const char* family = nullptr) {
  QFont font;
  if (family != nullptr) font.setFamilies({QString::fromLatin1(family)});
  font.setPixelSize(size);
  return font;
}

template <typename T = QWidget>
T* Control(QMainWindow& window, const char* name) {
  return window.findChild<T*>(QLatin1String(name));
}

void Give(QMainWindow& window, const char* name, const QFont& font) {
  if (QWidget* control = Control(window, name)) control->setFont(font);
}

// Every control of the kind T inside the named panel.
template <typename T>
void GiveInside(QMainWindow& window, const char* panel, const QFont& font) {
  if (QWidget* inside = Control(window, panel)) {
    for (T* control : inside->findChildren<T*>()) control->setFont(font);
  }
}

}  // namespace

void SetDescribedFonts(QMainWindow& window) {
  QFont base(QStringLiteral("Verdana"));
  base.setPixelSize(13);
  window.setFont(base);
  // The menu bar has a style sheet of its own, and the menus open in windows
  // of their own: neither takes the window's font by itself.
  if (QMenuBar* bar = Control<QMenuBar>(window, "MenuofProgram")) bar->setFont(base);
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->setFont(base);

  GiveInside<QLabel>(window, "PanelIndication", Pixels(16));
  Give(window, "EditIndication", Pixels(19));
  GiveInside<QPushButton>(window, "PanelMain", Pixels(24));
  Give(window, "BitBtnShift", Pixels(35, "Courier New"));
  Give(window, "BitBtnChangeMathCharacter", Pixels(24, "Courier New"));

  // The pages, their tabs and everything on them; then the exceptions.
  Give(window, "PageControl", Pixels(16));
  Give(window, "BitBtnCosec", Pixels(11));
  Give(window, "BitBtnSech", Pixels(13));
  Give(window, "BitBtnCsch", Pixels(13));
  Give(window, "TabSheetConst", Pixels(19));
  Give(window, "BitBtnE", Pixels(27));
  for (const char* label : {"Label3", "Label6"}) Give(window, label, Pixels(19));
  for (const char* label : {"Label1", "Label8", "Label9"}) Give(window, label, Pixels(21));
  Give(window, "MemoCalculus", Pixels(13));
}
