#pragma once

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

}  // namespace extended_math
