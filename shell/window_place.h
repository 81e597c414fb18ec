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

// Where a window of the given outer size goes that asks for the place wished:
// there, when the whole window then lies in the work area of its monitor
// (the screen without the task bar); otherwise moved left and up only as far
// as it must, and never past the work area's top-left corner.
WindowPlace FitIntoWorkArea(WindowPlace wished, int width, int height, ScreenArea workArea);
