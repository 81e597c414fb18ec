/*
 * Measures a window's frame and menu bar with Windows' own sizes and hands them, with the
 * monitor's work area, to the shared placing rules, which choose the position or the DPI. When the
 * monitor cannot be queried, the caller's wish or DPI stands.
 */
#include "win/screen_place.h"

#include "shell/window_place.h"

RECT OuterBounds(HMONITOR monitor, UINT dpi, DWORD style, DWORD exStyle, SIZE client,
                 POINT wished) {
  RECT outer = {0, 0, client.cx, client.cy};
  // The rectangle grows outwards, so left and top turn negative: a 400 wide client with 8 pixel
  // borders runs from -8 to 408, width 416.
  AdjustWindowRectExForDpi(&outer, style, TRUE, exStyle, dpi);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) {
    return {wished.x, wished.y, wished.x + width, wished.y + height};
  }
  const RECT& work = info.rcWork;
  const WindowPlace place =
      FitIntoWorkArea({static_cast<int>(wished.x), static_cast<int>(wished.y)}, width, height,
                      {work.left, work.top, work.right, work.bottom});
  return {place.left, place.top, place.left + width, place.top + height};
}

UINT DrawingDpi(HMONITOR monitor, UINT windowDpi, DWORD style, DWORD exStyle, SIZE client) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return windowDpi;
  // Around an empty client area, what remains is the frame and menu bar alone.
  RECT frame = {0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame, style, TRUE, exStyle, windowDpi);
  const RECT& work = info.rcWork;
  return static_cast<UINT>(FittingDpi(static_cast<int>(windowDpi),
                                      {static_cast<int>(client.cx), static_cast<int>(client.cy)},
                                      {frame.right - frame.left, frame.bottom - frame.top},
                                      {work.right - work.left, work.bottom - work.top}));
}
