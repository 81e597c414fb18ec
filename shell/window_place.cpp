#include "shell/window_place.h"

#include <algorithm>

WindowPlace FitIntoWorkArea(WindowPlace wished, int width, int height, ScreenArea workArea) {
  const int left = std::max(std::min(wished.left, workArea.right - width), workArea.left);
  const int top = std::max(std::min(wished.top, workArea.bottom - height), workArea.top);
  return {left, top};
}
