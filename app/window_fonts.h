#pragma once

class QMainWindow;

// Gives the controls of the window description their fonts in pixels. A .ui
// font holds whole point sizes only, so the description states each pixel
// size (and a family where it differs) as the properties "fontPixelSize" and
// "fontFamily" of the control; a style sheet that could state them would
// restyle every control and slow down the window's start.
void SetDescribedFonts(QMainWindow& window);
