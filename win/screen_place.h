#pragma once

#include <windows.h>

// Design pixels (96 dots per inch) at a DPI.
inline int ScaleToDpi(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// The DPI the controls of a window are drawn at, whose client area below its
// menu bar is described as client.cx × client.cy pixels: the window's own
// (windowDpi) where the window, frame and menu bar at windowDpi included,
// fits the work area of the monitor; otherwise the largest smaller one at
// which it fits (shell/window_place.h).
UINT DrawingDpi(HMONITOR monitor, UINT windowDpi, DWORD style, DWORD exStyle, SIZE client);

// The outer rectangle, at a DPI, of a window of the given styles with a menu
// bar and a client area of client.cx × client.cy pixels below it, at the
// place wished: there, or as far left and up as it must be to lie whole in
// the work area of the monitor.
RECT OuterBounds(HMONITOR monitor, UINT dpi, DWORD style, DWORD exStyle, SIZE client, POINT wished);
