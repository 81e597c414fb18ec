#pragma once

#include <QPoint>

class QWidget;

// The place where the window goes that asks for wished: there, or as far left
// and up as it must be to lie whole in the work area of its screen.
QPoint PlaceInWorkArea(const QWidget& window, int width, int height, QPoint wished);
