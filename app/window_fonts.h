#pragma once

class QMainWindow;

// Gives the controls of the window description their fonts, in pixels: the
// window's own Verdana 13 px, then what a panel, page or control gives
// itself. The description file cannot state pixel sizes, and a style sheet
// that could would restyle every control and slow down the window's start.
void SetDescribedFonts(QMainWindow& window);
