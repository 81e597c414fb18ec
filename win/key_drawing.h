#pragma once

#include <windows.h>

#include "win/window_controls.h"

// Draws a key of the window (an owner-drawn BUTTON): its face, then its
// picture and caption side by side with no gap, centred; the picture after
// the caption on a right-to-left key, before it otherwise.
void DrawKey(const DRAWITEMSTRUCT& item, const WinControl& key, WindowControls& controls);
