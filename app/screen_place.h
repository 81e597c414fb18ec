#pragma once

#include <QPoint>

class QWidget;

// The place where the window goes that asks for wished: there, or as far left
// and up as it must be to lie whole in the work area of its screen.
QPoint PlaceInWorkArea(const QWidget& window, int width, int height, QPoint wished);

// The DPI the window, of the described inside width × height, is drawn at on
// its screen: 96 where it fits the work area there, frame included, else the
// largest smaller one at which it fits (shell/window_place.h).
int FittingWindowDpi(const QWidget& window, int width, int height);
