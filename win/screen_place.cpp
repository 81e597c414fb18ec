#include "win/screen_place.h"

#include "shell/window_place.h"

RECT OuterBounds(HMONITOR monitor, UINT dpi, DWORD style, DWORD exStyle, SIZE client,
                 POINT wished) {
  RECT outer = {0, 0, client.cx, client.cy};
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
