#pragma once

#include <cmath>
#include <optional>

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

inline ExtendedPair Negated(ExtendedPair a) { return {-a.high, -a.low}; }

// a + b to about 2^-126 relative, cancellation included.
inline ExtendedPair Add(ExtendedPair a, ExtendedPair b) {
  ExtendedPair sum = TwoSum(a.high, b.high);
  const ExtendedPair lows = TwoSum(a.low, b.low);
  sum.low += lows.high;
  sum = FastTwoSum(sum.high, sum.low);
  sum.low += lows.low;
  return FastTwoSum(sum.high, sum.low);
}

inline ExtendedPair Subtract(ExtendedPair a, ExtendedPair b) { return Add(a, Negated(b)); }

inline ExtendedPair Multiply(ExtendedPair a, ExtendedPair b) {
  ExtendedPair product = ExactProduct(a.high, b.high);
  product.low += a.high * b.low + a.low * b.high;
  return FastTwoSum(product.high, product.low);
}

inline ExtendedPair Multiply(ExtendedPair a, Extended b) {
  ExtendedPair product = ExactProduct(a.high, b);
  product.low += a.low * b;
  return FastTwoSum(product.high, product.low);
}

// a / b: the first quotient's remainder is exact, its quotient the correction.
inline ExtendedPair Divide(ExtendedPair a, ExtendedPair b) {
  const Extended quotient = a.high / b.high;
  const ExtendedPair product = ExactProduct(quotient, b.high);
  const Extended remainder = (((a.high - product.high) - product.low) + a.low) - quotient * b.low;
  return FastTwoSum(quotient, remainder / b.high);
}

// √a for a ≥ 0, one Newton step on the extended root.
inline ExtendedPair SquareRoot(ExtendedPair a) {
  if (a.high == 0) return {0, 0};
  const Extended root = std::sqrt(a.high);
  const ExtendedPair square = ExactProduct(root, root);
  const Extended remainder = ((a.high - square.high) - square.low) + a.low;
  return FastTwoSum(root, remainder / (2 * root));
}

// high + low rounded to the nearest extended value, when an error of at most
// relativeError·|high| in the pair cannot change that rounding; nothing when
// the pair lies too close to a midpoint between two extended values to tell.
inline std::optional<Extended> RoundedIfSure(ExtendedPair a, Extended relativeError) {
  const Extended error = relativeError * (a.high < 0 ? -a.high : a.high);
  const Extended below = a.high + (a.low - error);
  const Extended above = a.high + (a.low + error);
  if (below != above) return std::nullopt;
  return below;
}

}  // namespace extended_math
