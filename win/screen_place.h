#pragma once

#include <windows.h>

// The outer place of a window of the given outer size that asks for the
// place wished: there, or as far left and up as it must be to lie whole in
// the work area of its monitor.
POINT PlaceInWorkArea(HWND window, POINT wished, int width, int height);
