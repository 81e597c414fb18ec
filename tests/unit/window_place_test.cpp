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

}  // namespace
