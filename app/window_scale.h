#pragma once

class QWidget;

// The window drawn at a DPI other than its described 96, so that it fits a
// screen too small for it (shell/window_place.h): every described control's
// place and size, every font the window sets and every picture, all scaled
// alike. What the style draws by itself (frames, arrows, scroll bars) keeps
// its size.

// The DPI the window of WIDGET is drawn at: 96 until it is scaled.
int WindowDpi(const QWidget& widget);

// Draws ROOT, the window or a page filled after it was scaled, and every
// control in it at DPI.
void ScaleControls(QWidget& root, int dpi);
