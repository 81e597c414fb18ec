#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/extended.h"

// Arithmetic on unevaluated sums high + low of two extended values (about 128
// bits of precision), the working precision of the elementary functions.
// Every step is an exact transformation of the basic operations, so these are
// the same bits everywhere.
namespace extended_math {

struct ExtendedPair {
  Extended high;
  Extended low;
};

// a + b exactly, for any a and b (Knuth's two-sum).
inline ExtendedPair TwoSum(Extended a, Extended b) {
  const Extended sum = a + b;
  const Extended b_part = sum - a;
  const Extended a_part = sum - b_part;
  return {sum, (a - a_part) + (b - b_part)};
}

// a + b exactly, when |a| ≥ |b| or a is zero (Dekker's fast two-sum).
inline ExtendedPair FastTwoSum(Extended a, Extended b) {
  const Extended sum = a + b;
  return {sum, b - (sum - a)};
}

// a split into two halves of 32 significant bits each, a = high + low.
// |a| must stay below about 2^16351, where 2^32·a would overflow.
inline ExtendedPair Split(Extended a) {
  constexpr Extended kSplitter = 4294967297.0L;  // 2^32 + 1
  const Extended t = kSplitter * a;
  const Extended high = t - (t - a);
  return {high, a - high};
}

// a·b exactly as high + low (Dekker's product), barring overflow and
// underflow of the parts.
inline ExtendedPair ExactProduct(Extended a, Extended b) {
  const ExtendedPair as = Split(a);
  const ExtendedPair bs = Split(b);
  const Extended high = a * b;
  const Extended low =
      ((as.high * bs.high - high) + as.high * bs.low + as.low * bs.high) + as.low * bs.low;
  return {high, low};
}

// a·b, barring overflow and underflow of the parts.
inline ExtendedPair ExactProduct(ExtendedPair a, Extended b) {
  ExtendedPair product = ExactProduct(a.high, b);
  product.low += a.low * b;
  return FastTwoSum(product.high, product.low);
}

// The sum of two pairs, to about 2^-126 of the larger, cancellation included.
inline ExtendedPair Add(ExtendedPair a, ExtendedPair b) {
  ExtendedPair high = TwoSum(a.high, b.high);
  const ExtendedPair low = TwoSum(a.low, b.low);
  high.low += low.high;
  high = FastTwoSum(high.high, high.low);
  high.low += low.low;
  return FastTwoSum(high.high, high.low);
}

inline ExtendedPair Add(ExtendedPair a, Extended b) { return Add(a, ExtendedPair{b, 0}); }

inline ExtendedPair Negated(ExtendedPair a) { return {-a.high, -a.low}; }

inline ExtendedPair Subtract(ExtendedPair a, ExtendedPair b) { return Add(a, Negated(b)); }

// The product of two pairs, to about 2^-125 of it.
inline ExtendedPair Multiply(ExtendedPair a, ExtendedPair b) {
  ExtendedPair product = ExactProduct(a.high, b.high);
  product.low += a.high * b.low + a.low * b.high;
  return FastTwoSum(product.high, product.low);
}

// The quotient of two pairs, to about 2^-125 of it: a first quotient and the
// quotient of its exact remainder.
inline ExtendedPair Divide(ExtendedPair a, ExtendedPair b) {
  const Extended first = a.high / b.high;
  const ExtendedPair product = ExactProduct(first, b.high);
  const Extended remainder = (((a.high - product.high) - product.low) + a.low) - first * b.low;
  return FastTwoSum(first, remainder / b.high);
}

// √a for a ≥ 0, to about 2^-125 of it: the extended root and a Newton step
// on its exact remainder.
inline ExtendedPair SquareRoot(ExtendedPair a) {
  if (a.high == 0) return {0, 0};
  const Extended root = std::sqrt(a.high);
  const ExtendedPair square = ExactProduct(root, root);
  const Extended remainder = ((a.high - square.high) - square.low) + a.low;
  return FastTwoSum(root, remainder / (2 * root));
}

// Whether every value within relative_error of high + low rounds to high.
// The pair must be normalised (high is high + low rounded) and its value
// normal. By the monotony of rounding it is enough that both ends of the
// interval, widened a little for their own rounding, round to high.
inline bool RoundsToHigh(ExtendedPair value, Extended relative_error) {
  const Extended error = 2 * relative_error * (value.high < 0 ? -value.high : value.high);
  return value.high + (value.low + error) == value.high &&
         value.high + (value.low - error) == value.high;
}

// The 80-bit format's fields, as x86 processors store them.
struct ExtendedBits {
  std::uint64_t mantissa;
  std::uint16_t signAndExponent;
};

// 2^e exactly, for e from -16382 to 16383 (the normal exponents): the bits
// of the format put together, with no library call.
inline Extended PowerOfTwo(int e) {
  // Within a double's range through a double, whose bits stay in a register
  // and whose conversion is exact: an 80-bit value put together in memory
  // would stall the processor on its way to the x87.
  if (e >= -1022 && e <= 1023) {
    return static_cast<Extended>(std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52));
  }
  const ExtendedBits bits{std::uint64_t{1} << 63, static_cast<std::uint16_t>(e + 16383)};
  Extended x = 0;
  std::memcpy(&x, &bits, 10);
  return x;
}

// x·2^e with one rounding at most, for any e: the overflow, underflow and
// inexact flags come from the one multiplication that may round.
inline Extended Scale(Extended x, int e) {
  constexpr int kMin = -16382;
  constexpr int kMax = 16383;
  if (e < kMin) return x * PowerOfTwo(e - kMin < kMin ? kMin : e - kMin) * PowerOfTwo(kMin);
  if (e > kMax) return x * PowerOfTwo(e - kMax > kMax ? kMax : e - kMax) * PowerOfTwo(kMax);
  return x * PowerOfTwo(e);
}

// (high + low)·2^e rounded once, for a normalised pair whose high part
// is in [1/2, 2]: below the normal range the scaled high part alone would
// round twice when it lands halfway between two subnormal values.
inline Extended ScaleRounded(ExtendedPair value, int e) {
  const Extended scaled = Scale(value.high, e);
  constexpr Extended kSmallestNormal = 0x1p-16382L;
  if (scaled >= kSmallestNormal || scaled <= -kSmallestNormal || value.low == 0) return scaled;
  // The part of high that the scaling rounded off, exactly, and the step
  // between subnormal values, both at high's scale.
  const Extended roundedOff = value.high - Scale(scaled, -e);
  const Extended halfStep = Scale(0.5L, -16445 - e);
  const Extended smallest = Scale(1, -16445);
  if (roundedOff == halfStep && value.low > 0) return scaled + smallest;
  if (roundedOff == -halfStep && value.low < 0) return scaled - smallest;
  return scaled;
}

}  // namespace extended_math
