#include "win/screen_place.h"

#include "shell/window_place.h"

POINT PlaceInWorkArea(HWND window, POINT wished, int width, int height) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    return wished;
  }
  const RECT& work = monitor.rcWork;
  const WindowPlace place =
      FitIntoWorkArea({static_cast<int>(wished.x), static_cast<int>(wished.y)}, width, height,
                      {work.left, work.top, work.right, work.bottom});
  return {place.left, place.top};
}
