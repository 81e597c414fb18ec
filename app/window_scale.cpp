#include "app/window_scale.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include "app/qt_text.h"
#include "app/window_fonts.h"
#include "shell/described_controls.h"
#include "shell/window_place.h"

namespace {

constexpr char kWindowDpi[] = "windowDpi";

// What the description gave a widget, kept the first time it is scaled, so
// that every later scale starts from it and 96 gives it back exactly.
template <typename T>
T Described(QWidget& widget, const char* name, const T& now) {
  const QVariant kept = widget.property(name);
  if (kept.isValid()) return kept.value<T>();
  widget.setProperty(name, QVariant::fromValue(now));
  return now;
}

int Scaled(int pixels, int dpi) {
  // "No limit" stays no limit.
  return pixels >= QWIDGETSIZE_MAX ? pixels : ScaledPixels(pixels, dpi);
}
QSize Scaled(QSize size, int dpi) {
  return {Scaled(size.width(), dpi), Scaled(size.height(), dpi)};
}
// A place scaled by its edges, so that controls that meet still meet and
// one that ends where its parent ends still does.
QRect Scaled(QRect place, int dpi) {
  const QPoint topLeft(Scaled(place.x(), dpi), Scaled(place.y(), dpi));
  const QPoint end(Scaled(place.x() + place.width(), dpi), Scaled(place.y() + place.height(), dpi));
  return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// Whether the description places the widget itself; the window, its client
// area, its menu bar and the pages are placed by the controls that hold them,
// and the parts of Qt's own controls by those.
bool PlacedByDescription(const QWidget& widget) {
  if (widget.isWindow()) return false;
  const DescribedControl* described = FindDescribedControl(widget.objectName().toStdString());
  if (described == nullptr) return false;
  switch (described->kind) {
    case ControlKind::Panel:
    case ControlKind::Label:
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
    case ControlKind::Key:
    case ControlKind::Pages:
    case ControlKind::Memo:
    case ControlKind::StatusBar: return true;
    default: return false;
  }
}

void ScaleFont(QWidget& widget, int dpi) {
  if (widget.property("fontPixelSize").isValid()) {
    ApplyDescribedFont(widget, dpi);
    return;
  }
  // Fonts set at start-up from a described one: the page tabs' condensed
  // face, the menus' copy of the window's.
  if (!widget.testAttribute(Qt::WA_SetFont) || widget.font().pixelSize() <= 0) return;
  QFont font = widget.font();
  font.setPixelSize(ScaledPixels(Described(widget, "describedFontPixels", font.pixelSize()), dpi));
  widget.setFont(font);
}

// The window's fixed size and the menu bar's height.
void ScaleLimits(QWidget& widget, int dpi) {
  const QSize none(0, 0);
  const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QSize minimum = Described(widget, "describedMinimumSize", widget.minimumSize());
  const QSize maximum = Described(widget, "describedMaximumSize", widget.maximumSize());
  if (minimum == none && maximum == unlimited) return;
  widget.setMinimumSize(Scaled(minimum, dpi));
  widget.setMaximumSize(Scaled(maximum, dpi));
}

void Scale(QWidget& widget, int dpi) {
  ScaleFont(widget, dpi);
  ScaleLimits(widget, dpi);
  if (PlacedByDescription(widget)) {
    widget.setGeometry(Scaled(Described(widget, "describedGeometry", widget.geometry()), dpi));
  }
  if (auto* key = qobject_cast<QAbstractButton*>(&widget)) {
    key->setIconSize(Scaled(Described(widget, "describedIconSize", key->iconSize()), dpi));
  }
}

// The page tabs all show at any scale: where the scaled font leaves them too
// wide for their page control, they take a smaller one, down to 9 pixels, as
// the Windows window's tabs do.
void FitTabs(QTabBar& tabs) {
  constexpr int kSmallestTabFont = 9;
  const QWidget* pages = tabs.parentWidget();
  if (pages == nullptr) return;
  QFont font = tabs.font();
  while (font.pixelSize() > kSmallestTabFont && tabs.sizeHint().width() > pages->width()) {
    font.setPixelSize(font.pixelSize() - 1);
    tabs.setFont(font);
  }
}

}  // namespace

int WindowDpi(const QWidget& widget) {
  const QVariant dpi = widget.window()->property(kWindowDpi);
  return dpi.isValid() ? dpi.toInt() : kDescribedDpi;
}

void ScaleControls(QWidget& root, int dpi) {
  // The window last: its new size lays out its client area below the menu
  // bar as that now is.
  for (QWidget* widget : root.findChildren<QWidget*>()) Scale(*widget, dpi);
  Scale(root, dpi);
  for (QTabBar* tabs : root.findChildren<QTabBar*>()) FitTabs(*tabs);
  if (root.isWindow()) {
    root.setProperty(kWindowDpi, dpi);
    QToolTip::setFont(root.font());
  }
}
