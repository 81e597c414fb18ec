#include "app/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "shell/window_place.h"

namespace {

// The work area of the screen the window is on, where it already is on one,
// else of the primary screen; none without a screen.
std::optional<QRect> WorkArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  return screen->availableGeometry();
}

// The frame the window system adds, once the window has one.
QSize Frame(const QWidget& window) {
  return window.frameGeometry().size() - window.geometry().size();
}

}  // namespace

QPoint PlaceInWorkArea(const QWidget& window, int width, int height, QPoint wished) {
  const std::optional<QRect> area = WorkArea(window);
  if (!area) return wished;
  const QSize frame = Frame(window);
  const WindowPlace place = FitIntoWorkArea(
      {wished.x(), wished.y()}, width + frame.width(), height + frame.height(),
      {area->left(), area->top(), area->left() + area->width(), area->top() + area->height()});
  return {place.left, place.top};
}

int FittingWindowDpi(const QWidget& window, int width, int height) {
  const std::optional<QRect> area = WorkArea(window);
  if (!area) return kDescribedDpi;
  // Qt's pixels are the screen's scale already: the window is described in them.
  const QSize frame = Frame(window);
  return FittingDpi(kDescribedDpi, {width, height}, {frame.width(), frame.height()},
                    {area->width(), area->height()});
}
