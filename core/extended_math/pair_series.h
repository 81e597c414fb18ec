#pragma once

#include <span>

#include "core/extended_math/extended_pair.h"

namespace extended_math {

// Σ coefficients[k]·z^k by Horner's rule. The first `paired` terms, the large
// ones, are summed in pairs; the rest, too small to need it, in single
// extended values.
inline ExtendedPair EvaluatePolynomial(std::span<const ExtendedPair> coefficients, int paired,
                                       ExtendedPair z) {
  int k = static_cast<int>(coefficients.size()) - 1;
  Extended tail = 0;
  for (; k >= paired; --k) tail = tail * z.high + coefficients[k].high;
  ExtendedPair sum = {tail, 0};
  for (; k >= 0; --k) sum = Add(Multiply(sum, z), coefficients[k]);
  return sum;
}

}  // namespace extended_math
