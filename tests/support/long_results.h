#pragma once

// The long results the window-fit tests of the Qt and the Windows window
// show at 10 decimals, each with a picture of the display compared against
// the same number typed in with another first digit.

#include <array>

struct LongResultCase {
  const char* what;
  // Typed in, then the keys pressed (nullptr: no key).
  const char* digits;
  const char* keys[2];
  // How the display's text begins.
  const char* starts;
};

inline constexpr std::array<LongResultCase, 2> kLongResultCases = {{
    {"e^64", "64", {"BitBtnExpX", nullptr}, "623514908081162"},
    {"-2154434690 cubed",
     "2154434690",
     {"BitBtnToCube", "BitBtnChangeMathCharacter"},
     "-999999999955603"},
}};

// Another digit in place of a number's first one.
constexpr char OtherDigit(char digit) { return digit == '9' ? '8' : static_cast<char>(digit + 1); }
