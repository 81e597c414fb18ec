#pragma once

#include <span>

#include "core/extended_math/extended_pair.h"

namespace extended_math {

// Σ coefficients[k]·z^k by Horner's rule, every step in pairs.
inline ExtendedPair EvaluatePolynomial(std::span<const ExtendedPair> coefficients, ExtendedPair z) {
  ExtendedPair sum = coefficients.back();
  for (auto k = coefficients.size() - 1; k-- > 0;) sum = Add(Multiply(sum, z), coefficients[k]);
  return sum;
}

}  // namespace extended_math
