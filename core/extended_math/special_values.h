#pragma once

#include <limits>

#include "core/extended.h"

// The values outside the finite numbers, produced and recognised with
// comparisons and arithmetic only, and the invalid-operation flag raised by
// the operation the format defines to raise it.
namespace extended_math {

inline bool IsInfinite(Extended x) {
  return x == std::numeric_limits<Extended>::infinity() ||
         x == -std::numeric_limits<Extended>::infinity();
}

// A quiet NaN, raising FE_INVALID as 0/0 does: volatile keeps the compiler
// from folding the division away with its flag.
inline Extended InvalidOperation() {
  volatile Extended zero = 0;
  return zero / zero;
}

}  // namespace extended_math
