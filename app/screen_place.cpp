#include "app/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shell/window_place.h"

QPoint PlaceInWorkArea(const QWidget& window, int width, int height, QPoint wished) {
  // The screen the window is on, where it already is on one.
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return wished;
  const QRect area = screen->availableGeometry();
  // The frame the window system adds, once the window has one.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const WindowPlace place = FitIntoWorkArea(
      {wished.x(), wished.y()}, width + frame.width(), height + frame.height(),
      {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  return {place.left, place.top};
}
