#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/extended.h"
#include "core/float_state.h"

// ---------------------------------------------------------------- text to number

namespace {

constexpr std::size_t kTooLong = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Conversion Failure(std::size_t position) { return {0.0, static_cast<std::int32_t>(position + 1)}; }

// The rough decimal exponent of a well-formed unsigned number text: enough to
// tell a value beyond the double range from one below its smallest value.
long long DecimalExponent(std::string_view number) {
  long long exponent = 0;
  bool seenNonZero = false;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!seenNonZero && c == '0') {
      if (afterPoint) --exponent;
    } else {
      seenNonZero = true;
      if (!afterPoint) ++exponent;
    }
  }
  long long stated = 0;
  if (i < number.size()) {
    ++i;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    for (; i < number.size(); ++i) {
      stated = std::min(stated * 10 + (number[i] - '0'), 1'000'000LL);
    }
    if (negative) stated = -stated;
  }
  return exponent + stated;
}

}  // namespace

Conversion TextToNumber(std::string_view text) {
  const CalculatorFloatState calculatorsState;
  if (text.size() >= kTooLong) return {0.0, static_cast<std::int32_t>(kTooLong)};

  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t numberStart = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return Failure(i);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return Failure(i);
  }
  if (i != text.size()) return Failure(i);

  // from_chars takes no sign of "+" and no leading ".", so give it digits.
  std::array<char, kTooLong + 1> buffer{};
  std::size_t length = 0;
  if (text[numberStart] == '.') buffer[length++] = '0';
  for (std::size_t k = numberStart; k < text.size(); ++k) buffer[length++] = text[k];

  double magnitude = 0;
  const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, magnitude);
  if (error == std::errc::result_out_of_range) {
    // Either beyond the double range, which does not convert, or below the
    // smallest double, which reads as zero.
    if (DecimalExponent(std::string_view(buffer.data(), length)) > 0) {
      return Failure(numberStart);
    }
    magnitude = 0;
  } else if (error != std::errc() || end != buffer.data() + length) {
    return Failure(numberStart);
  }
  return {negative ? -magnitude : magnitude, 0};
}

// ---------------------------------------------------------------- number to text

namespace {

// 128-bit products keep the scaled fraction exact.
__extension__ using Wide = unsigned __int128;

constexpr int kMaxDecimals = 15;
constexpr int kSignificantDigits = 15;
constexpr int kLargestFixedExponent = 35;

constexpr std::array<std::uint64_t, 16> kPowersOfTen = {1ULL,
                                                        10ULL,
                                                        100ULL,
                                                        1000ULL,
                                                        10000ULL,
                                                        100000ULL,
                                                        1000000ULL,
                                                        10000000ULL,
                                                        100000000ULL,
                                                        1000000000ULL,
                                                        10000000000ULL,
                                                        100000000000ULL,
                                                        1000000000000ULL,
                                                        10000000000000ULL,
                                                        100000000000000ULL,
                                                        1000000000000000ULL};

// The exact decimal digits of a whole, non-negative double.
std::string WholeDigits(double whole) {
  if (whole < 1e19) return std::to_string(static_cast<std::uint64_t>(whole));
  std::array<char, 400> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.0f", whole);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// floor(value * 10^p) for 0 <= value < 4, computed exactly on the binary value.
std::uint64_t ScaledFloor(Extended value, int p) {
  if (value <= 0) return 0;
  int exponent = 0;
  const Extended fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
  const auto mantissa = static_cast<Wide>(std::ldexp(fraction, 64));
  const int shift = 64 - exponent;  // value = mantissa / 2^shift, shift >= 62
  if (shift >= 128) return 0;
  const Wide scaled = mantissa * kPowersOfTen[static_cast<std::size_t>(p)];
  return static_cast<std::uint64_t>(scaled >> shift);
}

// Adds one to the digit `place` of a digit string (counted from its start),
// carrying to the left; a carry out of the first digit lengthens the text.
void AddOne(std::string& digits, std::size_t place) {
  std::size_t i = place + 1;
  while (i > 0) {
    --i;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

void AddOne(std::string& digits) { AddOne(digits, digits.size() - 1); }

// Rounds a digit string to its first `keep` digits by the next one (5 or more
// rounds up); the dropped digits become zeros.
void RoundDigits(std::string& digits, std::size_t keep) {
  if (digits.size() <= keep) return;
  const bool up = digits[keep] >= '5';
  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(keep), digits.end(), '0');
  if (up) AddOne(digits, keep - 1);
}

std::string ExponentialForm(bool negative, const std::string& digits) {
  std::string text = negative ? "-" : " ";
  text += digits[0];
  text += '.';
  text.append(digits, 1, kSignificantDigits - 1);
  const int exponent = static_cast<int>(digits.size()) - 1;
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "E+%03d", exponent);
  return text + buffer.data();
}

}  // namespace

std::string FormatNumber(double x, int decimals) {
  const CalculatorFloatState calculatorsState;
  // No handler formats a value that is not finite; say what it is all the same.
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  const int count = std::clamp(decimals, 0, kMaxDecimals);
  const bool negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  const double whole = std::trunc(magnitude);

  std::string integer = WholeDigits(whole);
  const auto k = static_cast<int>(integer == "0" ? 0 : integer.size());
  int computed = 0;  // decimals actually computed; the rest print as 0
  std::uint64_t fractionDigits = 0;

  if (k > kSignificantDigits) {
    RoundDigits(integer, kSignificantDigits);
  } else {
    computed = std::min(count, kSignificantDigits - k);
    const Extended fraction = static_cast<Extended>(magnitude) - whole;
    Extended enlarged = fraction + fraction * 2.2204460493e-16L;
    const Extended half =
        0.5L / static_cast<Extended>(kPowersOfTen[static_cast<std::size_t>(computed)]);
    if (enlarged >= half) enlarged += half;
    fractionDigits = ScaledFloor(enlarged, computed);
    if (fractionDigits >= kPowersOfTen[static_cast<std::size_t>(computed)]) {
      fractionDigits -= kPowersOfTen[static_cast<std::size_t>(computed)];
      AddOne(integer);
    }
  }

  if (static_cast<int>(integer.size()) - 1 > kLargestFixedExponent) {
    return ExponentialForm(negative, integer);
  }

  std::string text;
  text.reserve(integer.size() + static_cast<std::size_t>(count) + 2);
  if (negative) text += '-';
  text += integer;
  if (count == 0) return text;
  text += '.';
  if (computed > 0) {
    std::array<char, 24> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*llu", computed,
                  static_cast<unsigned long long>(fractionDigits));
    text += buffer.data();
  }
  text.append(static_cast<std::size_t>(count - computed), '0');
  return text;
}
