#pragma once

#include "win/window_controls.h"

// The display keeps a long number readable (shell/display_font.h).

// The display's font fitted to its text, and a text too wide even for the
// smallest font shown from its beginning, the caret put before it. After
// every change of the text, whoever makes it, and after the controls are
// drawn at another DPI.
void ShowDisplayText(WindowControls& controls, const WinControl& display);
