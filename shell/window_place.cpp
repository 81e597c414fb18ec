/*
 * Works out a window's scale and position in whole pixels; FittingDpi measures each candidate DPI
 * through ScaledPixels.
 */
#include "shell/window_place.h"

#include <algorithm>

WindowPlace FitIntoWorkArea(WindowPlace wished, int width, int height, ScreenArea workArea) {
  // The outer max wins for an oversized window: wished 50, width 900, area 0 to 800 gives -100,
  // then 0.
  const int left = std::max(std::min(wished.left, workArea.right - width), workArea.left);
  const int top = std::max(std::min(wished.top, workArea.bottom - height), workArea.top);
  return {left, top};
}

int ScaledPixels(int pixels, int dpi) {
  const long long product = static_cast<long long>(pixels) * dpi;
  const long long half = kDescribedDpi / 2;
  // Division truncates toward zero, hence the signed half: 13 pixels at 144 DPI give (1872 + 48) /
  // 96 = 20.
  return static_cast<int>(product >= 0 ? (product + half) / kDescribedDpi
                                       : (product - half) / kDescribedDpi);
}

int FittingDpi(int screenDpi, WindowSize described, WindowSize frame, WindowSize workArea) {
  const int smallest = std::min(screenDpi, kSmallestWindowDpi);
  for (int dpi = screenDpi; dpi > smallest; --dpi) {
    if (ScaledPixels(described.width, dpi) + frame.width <= workArea.width &&
        ScaledPixels(described.height, dpi) + frame.height <= workArea.height) {
      return dpi;
    }
  }
  return smallest;
}
