#pragma once

// A rectangle of the screen in pixels, right and bottom excluded.
struct ScreenArea {
  int left;
  int top;
  int right;
  int bottom;
};

struct WindowPlace {
  int left;
  int top;
};

struct WindowSize {
  int width;
  int height;
};

// Where a window of the given outer size goes that asks for the place wished:
// there, when the whole window then lies in the work area of its monitor
// (the screen without the task bar); otherwise moved left and up only as far
// as it must, and never past the work area's top-left corner.
WindowPlace FitIntoWorkArea(WindowPlace wished, int width, int height, ScreenArea workArea);

// The window's description counts in pixels at 96 dots per inch; a window
// is drawn at a DPI, its described pixels scaled by DPI / 96.
inline constexpr int kDescribedDpi = 96;

// Described pixels at a DPI, to the nearest pixel, halves away from zero,
// as Windows' MulDiv rounds them.
int ScaledPixels(int pixels, int dpi);

// A window shrunk to fit a small screen is drawn at half its described size
// at least: smaller, its 13-pixel texts could no longer be read. On a screen
// smaller still it stays that large and goes as far into the work area as
// it can.
inline constexpr int kSmallestWindowDpi = 48;

// The DPI a window is drawn at on a screen whose own is screenDpi: that one
// when the window fits the work area there, the frame the window system adds
// around its described size included; otherwise the largest smaller one at
// which it fits, down to kSmallestWindowDpi. Only the described size scales:
// the frame is the screen's own.
int FittingDpi(int screenDpi, WindowSize described, WindowSize frame, WindowSize workArea);
