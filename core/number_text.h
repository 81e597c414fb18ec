#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Display text to number: optional blanks (space or tab), an optional sign,
// digits with an optional "." and fraction, an optional exponent; nothing
// after. "." is the only separator. valCode is 0 on success, otherwise the
// 1-based position of the first unusable character (256 for a text of 256
// bytes or more), and the value is 0. A value beyond the range of a double
// does not convert. Correctly rounded.
struct Conversion {
  double value = 0;
  std::int32_t valCode = 0;
};
Conversion TextToNumber(std::string_view text);

// Number to text in fixed notation with the given count of decimals (at most
// 15 are used; a negative count counts as 0), at most 15 significant digits,
// and the exponential form from a magnitude of 1e36 on. A value that is not
// finite gives "NAN", "INF" or "-INF".
std::string FormatNumber(double x, int decimals);
