#include "shell/window_place.h"

#include <gtest/gtest.h>

namespace {

bool operator==(WindowPlace a, WindowPlace b) { return a.left == b.left && a.top == b.top; }

// The window asks for (300, 150), scaled with the screen's DPI as Windows
// does (MulDiv by DPI / 96); its outer size is scaled likewise.
TEST(WindowPlaceTest, StaysAtItsPlaceWhereItFitsAndMovesOnlyAsFarAsItMust) {
  struct Case {
    const char* screen;
    WindowPlace wished;
    int width;
    int height;
    ScreenArea workArea;
    WindowPlace placed;
  };
  const Case cases[] = {
      {"1920x1080", {300, 150}, 861, 444, {0, 0, 1920, 1040}, {300, 150}},
      {"1280x1024", {300, 150}, 861, 444, {0, 0, 1280, 984}, {300, 150}},
      {"exactly fitting", {300, 150}, 861, 444, {0, 0, 1161, 594}, {300, 150}},
      {"1024x768", {300, 150}, 861, 444, {0, 0, 1024, 728}, {163, 150}},
      {"800x600", {300, 150}, 861, 444, {0, 0, 800, 560}, {0, 116}},
      {"640x480, too small", {300, 150}, 861, 444, {0, 0, 640, 440}, {0, 0}},
      {"task bar on the left", {300, 150}, 861, 444, {62, 0, 1024, 768}, {163, 150}},
      {"task bar at the top", {300, 150}, 861, 444, {0, 40, 1024, 600}, {163, 150}},
      {"1920x1080 at 144 DPI", {450, 225}, 1290, 664, {0, 0, 1920, 1040}, {450, 225}},
      {"1920x1080 at 192 DPI", {600, 300}, 1720, 885, {0, 0, 1920, 1040}, {200, 155}},
      {"1366x768 at 120 DPI", {375, 187}, 1076, 554, {0, 0, 1366, 728}, {290, 174}},
      {"a second monitor to the right", {300, 150}, 861, 444, {1920, 0, 3200, 1024}, {1920, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_TRUE(FitIntoWorkArea(c.wished, c.width, c.height, c.workArea) == c.placed);
  }
}

// The Windows window's described inside is 855 × 396 below its menu bar,
// whose frame, caption and menu bar are the screen's (6 × 48 pixels at 96
// DPI, 10 × 93 at 192); the Linux window's is 855 × 415 with its menu bar,
// in Qt's pixels, which a scale factor makes larger, and the frame comes from
// the window manager, when there is one.
TEST(WindowPlaceTest, TheWindowShrinksOnlyWhereItWouldNotFit) {
  struct Case {
    const char* screen;
    int screenDpi;
    WindowSize described;
    WindowSize frame;
    WindowSize workArea;
    int dpi;
  };
  const Case cases[] = {
      {"1920x1080", 96, {855, 396}, {6, 48}, {1920, 1040}, 96},
      {"exactly fitting", 96, {855, 396}, {6, 48}, {861, 444}, 96},
      {"a pixel too low", 96, {855, 396}, {6, 48}, {861, 443}, 95},
      {"1920x1080 at 192 DPI", 192, {855, 396}, {10, 93}, {1920, 1040}, 192},
      // 396 × 1.5 + 93 = 687 pixels; at 145 DPI the window is 691 high.
      {"1366x768 at 192 DPI, task bar below", 192, {855, 396}, {10, 93}, {1366, 688}, 144},
      {"1366x768 at 192 DPI, no task bar", 192, {855, 396}, {10, 93}, {1366, 768}, 152},
      {"Linux at 800x600", 96, {855, 415}, {0, 0}, {800, 600}, 89},
      {"Linux at 800x600 with a frame", 96, {855, 415}, {4, 28}, {800, 600}, 89},
      {"Linux at twice the scale on 1280x1024", 96, {855, 415}, {0, 0}, {640, 512}, 71},
      {"at most half as small", 96, {855, 415}, {0, 0}, {320, 240}, kSmallestWindowDpi},
      {"a screen of few dots is never drawn larger", 40, {855, 415}, {0, 0}, {320, 240}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(FittingDpi(c.screenDpi, c.described, c.frame, c.workArea), c.dpi);
  }
}

TEST(WindowPlaceTest, DescribedPixelsRoundAsWindowsScalesThem) {
  EXPECT_EQ(ScaledPixels(855, 96), 855);
  EXPECT_EQ(ScaledPixels(855, 192), 1710);
  EXPECT_EQ(ScaledPixels(1, 144), 2);  // 1.5, away from zero
  EXPECT_EQ(ScaledPixels(-1, 144), -2);
  EXPECT_EQ(ScaledPixels(855, 89), 793);  // 792.66
  EXPECT_EQ(ScaledPixels(415, 89), 385);  // 384.74
}

}  // namespace
