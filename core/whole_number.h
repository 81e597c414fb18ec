#pragma once

#include <cmath>
#include <cstdint>

// 2^63: every double of this magnitude or more is whole, and none of them
// fits a 64-bit whole number.
inline constexpr double kBeyondInt64 = 9223372036854775808.0;

// Whether a finite double is a whole number; below 2^63 the test goes
// through a 64-bit whole number.
inline bool IsWhole(double x) {
  return std::fabs(x) >= kBeyondInt64 || static_cast<double>(static_cast<std::int64_t>(x)) == x;
}
