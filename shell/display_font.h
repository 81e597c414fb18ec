#pragma once

#include <functional>

// The display keeps a long number readable. Its text shows in the display's
// own font while it fits; a wider one in the largest smaller font at which
// all of it fits, down to kSmallestDisplayFont; a text too wide even for that
// shows in that font with its beginning, the sign and the first digits, in
// view. Each window measures the text with its own fonts.

// In described pixels, as the display's own 19: the smallest that still
// reads well beside the keys' captions.
inline constexpr int kSmallestDisplayFont = 12;

struct DisplayFont {
  int pixels;  // described pixels, scaled with the window as its own are
  bool whole;  // the whole text fits; else the beginning is to be kept in view
};

// The display's font for a text: fits says whether the text fits the display
// in the font of that many described pixels.
DisplayFont FitDisplayFont(int ownPixels, const std::function<bool(int pixels)>& fits);
