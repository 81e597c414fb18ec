#pragma once

#include <functional>

class QWidget;

// Runs work in the event loop once the window has painted itself for the
// first time: what nobody sees in the first moment waits until the window
// is on the screen. The work runs once; never, if the window never paints.
void AfterFirstPaint(QWidget& window, std::function<void()> work);
