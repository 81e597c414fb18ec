#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

// The window's pictures, drawn at build time at their size and at twice it
// into 32-bit bitmaps with premultiplied alpha (win/picture_resources.h).
// Loaded once each, on first use.
class Pictures {
 public:
  Pictures() = default;
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  // The bitmap of the picture for drawing it `pixels` wide: the 1× one when
  // that is enough, else the 2× one. Null when the program lacks it.
  HBITMAP Bitmap(std::string_view name, int size, int pixels);

  // Draws the picture of `size` design pixels as a square of `pixels` at
  // (left, top), blending it with what is below.
  void Draw(HDC dc, std::string_view name, int size, int left, int top, int pixels);

 private:
  std::map<std::tuple<std::string, int, int>, HBITMAP, std::less<>> loaded_;
};
