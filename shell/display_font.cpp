/*
 * Steps down one pixel at a time until the text fits.
 */
#include "shell/display_font.h"

#include <algorithm>

DisplayFont FitDisplayFont(int ownPixels, const std::function<bool(int pixels)>& fits) {
  // An own size of 10 is tried once, never enlarged to 12.
  const int smallest = std::min(ownPixels, kSmallestDisplayFont);
  for (int pixels = ownPixels; pixels >= smallest; --pixels) {
    if (fits(pixels)) return {pixels, true};
  }
  return {smallest, false};
}
