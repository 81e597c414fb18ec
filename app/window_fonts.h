#pragma once

#include "shell/window_place.h"

class QMainWindow;
class QWidget;

// The controls of the window description get their fonts in pixels. A .ui
// font holds whole point sizes only, so the description states each pixel
// size (and a family where it differs) as the properties "fontPixelSize" and
// "fontFamily" of the control; a style sheet that could state them would
// restyle every control and slow down the window's start.

// The description asks for Verdana and Courier New; where they are not
// installed, the DejaVu faces of the same build stand in.
void UseInstalledFonts();

// The font a control's properties describe, if they describe one, at the
// DPI the window is drawn at (shell/window_place.h). Set as the control is
// built, before it has children or text, it costs no new layout of them.
void ApplyDescribedFont(QWidget& control, int dpi = kDescribedDpi);

// The menus take the window's font: they open in windows of their own, so
// they do not take it by themselves as the menu bar does.
void ShareWindowFont(QMainWindow& window);
