#include "shell/display_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A display 440 pixels wide whose digits take 0.6 of the font's size each.
bool FitsDisplay(const std::string& text, int pixels) {
  // 38 characters at 19 take 433.2 pixels and fit; 39 take 444.6, but 421.2 at 18. At 12, 61 take
  // 439.2 and 62 take 446.4.
  return static_cast<double>(text.size()) * pixels * 0.6 <= 440;
}

TEST(DisplayFontTest, ShrinksJustEnoughThenKeepsTheBeginning) {
  struct Case {
    const char* what;
    std::string text;
    int ownPixels;
    DisplayFont font;
  };
  const Case cases[] = {
      {"fits in its own font", "15.0000", 19, {19, true}},
      {"38 characters fit at 19", std::string(38, '9'), 19, {19, true}},
      {"39 characters fit at 18", std::string(39, '9'), 19, {18, true}},
      {"e^64 at 10 decimals", "6235149080811620000000000000.0000000000", 19, {18, true}},
      {"61 characters fit at 12", std::string(61, '9'), 19, {12, true}},
      {"62 do not: the beginning shows", std::string(62, '9'), 19, {12, false}},
      {"the largest double", std::string(320, '9'), 19, {12, false}},
      {"an own font below the smallest never grows", std::string(90, '9'), 9, {9, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DisplayFont font =
        FitDisplayFont(c.ownPixels, [&c](int pixels) { return FitsDisplay(c.text, pixels); });
    // The size alone is not enough: 61 and 62 characters both end at 12, and only `whole` tells
    // whether the full text shows.
    EXPECT_EQ(font.pixels, c.font.pixels);
    EXPECT_EQ(font.whole, c.font.whole);
  }
}

}  // namespace
