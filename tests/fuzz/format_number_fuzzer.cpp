// FormatNumber of any finite double with any count of decimals: the text has
// the fixed (or, from 1e36, exponential) form the display shows, is at most a
// few dozen characters long, and reads back as the number within the rounding
// of the digits it shows.
//
// Input: 8 bytes, the double's bits (little-endian); then either 4 bytes, the
// count as a little-endian int, or 1 byte, a count from 0 to 16; without
// them, 4 decimals.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.h"

namespace {

constexpr int kMostDecimals = 15;
constexpr int kSignificantDigits = 15;
// Sign, 36 integer digits, the point and 15 decimals; the exponential form is
// shorter.
constexpr std::size_t kLongestText = 53;

[[noreturn]] void Fail(double x, int count, const std::string& text, const char* why) {
  std::fprintf(stderr, "FormatNumber(%a = %.17g, %d) = \"%s\": %s\n", x, x, count, text.c_str(),
               why);
  std::abort();
}

bool AllDigits(const std::string& text, std::size_t from, std::size_t to) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(to),
                     [](char c) { return c >= '0' && c <= '9'; });
}

bool AllZeros(const std::string& text, std::size_t from, std::size_t to) {
  return from >= to || std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                   text.begin() + static_cast<std::ptrdiff_t>(to),
                                   [](char c) { return c == '0'; });
}

// Digits of the whole part of |x|, 0 below 1.
int IntegerDigits(double x) {
  const double whole = std::trunc(std::fabs(x));
  if (whole < 1) return 0;
  char buffer[400];
  return std::snprintf(buffer, sizeof buffer, "%.0f", whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(data[i]) << (8 * i);
  const double x = std::bit_cast<double>(bits);
  int count = 4;
  if (size >= 12) {
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(data[8 + i]) << (8 * i);
    count = static_cast<int>(raw);
  } else if (size > 8) {
    count = data[8] % 17;
  }
  // The calculator formats only what its guarded computations let through.
  if (!std::isfinite(x)) return 0;

  const std::string text = FormatNumber(x, count);
  const int decimals = std::clamp(count, 0, kMostDecimals);
  if (text.size() > kLongestText) Fail(x, count, text, "too long");
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
    Fail(x, count, text, "not a number");
  }

  const std::size_t exponent = text.find('E');
  long double tolerance = 0;
  if (exponent == std::string::npos) {
    // Fixed form: sign exactly for a set sign bit, digits, the point with
    // exactly the count of decimals.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative != std::signbit(x)) Fail(x, count, text, "wrong sign");
    const std::size_t start = negative ? 1 : 0;
    const std::size_t point = text.find('.');
    if (decimals == 0 ? point != std::string::npos
                      : point == std::string::npos ||
                            text.size() - point - 1 != static_cast<std::size_t>(decimals)) {
      Fail(x, count, text, "wrong count of decimals");
    }
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    if (integerEnd == start || !AllDigits(text, start, integerEnd) ||
        (point != std::string::npos && !AllDigits(text, point + 1, text.size()))) {
      Fail(x, count, text, "not a fixed-form number");
    }
    if (integerEnd - start > 1 && text[start] == '0') Fail(x, count, text, "leading zero");
    // At most 15 significant digits; the places past them print as 0.
    const int k = IntegerDigits(x);
    if (k > kSignificantDigits) {
      if (!AllZeros(text, start + kSignificantDigits, integerEnd) ||
          (point != std::string::npos && !AllZeros(text, point + 1, text.size()))) {
        Fail(x, count, text, "digits past the 15th");
      }
      tolerance = 0.5L * std::pow(10.0L, k - kSignificantDigits);
    } else {
      const int computed = std::min(decimals, kSignificantDigits - k);
      if (point != std::string::npos &&
          !AllZeros(text, point + 1 + static_cast<std::size_t>(computed), text.size())) {
        Fail(x, count, text, "decimals past the 15th significant digit");
      }
      tolerance = 0.5L * std::pow(10.0L, -computed);
    }
  } else {
    // Exponential form, from a magnitude of 1e36: sign or blank, d.ddddddddddddddE+nnn.
    if (std::fabs(x) < 9.999999999999995e35) Fail(x, count, text, "exponential below 1e36");
    if (text.size() < 21 || (text[0] != '-' && text[0] != ' ') ||
        (text[0] == '-') != std::signbit(x) || text[2] != '.' || exponent != 17 ||
        text[exponent + 1] != '+' || !AllDigits(text, exponent + 2, text.size())) {
      Fail(x, count, text, "not the exponential form");
    }
    const int power = std::atoi(text.c_str() + exponent + 2);
    tolerance = 0.5L * std::pow(10.0L, power - (kSignificantDigits - 1));
  }

  // The text reads back with the calculator's own reader.
  const Conversion back = TextToNumber(text);
  if (back.valCode != 0) {
    // Only a value rounded past the largest double cannot be read back.
    const bool beyondDoubles =
        exponent != std::string::npos && std::isinf(std::strtod(text.c_str(), nullptr));
    if (!beyondDoubles) {
      Fail(x, count, text, "does not read back");
    }
    return 0;
  }
  const long double error = std::fabs(static_cast<long double>(back.value) - x);
  // Slack: the enlargement by about 2^-52 and the rounding of both
  // conversions.
  const long double slack = std::fabs(static_cast<long double>(x)) * 0x1p-50L + DBL_TRUE_MIN;
  if (error > tolerance * (1 + 1e-12L) + slack) Fail(x, count, text, "reads back too far off");
  return 0;
}
