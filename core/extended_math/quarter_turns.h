#pragma once

#include "core/extended_math/extended_pair.h"

// The argument reduction of the trigonometric functions: an angle as a whole
// number of quarter turns plus a remainder, computed against as many bits of
// 2/π as the angle needs, so that even the largest finite extended value is
// reduced exactly.
namespace extended_math {

struct QuarterTurns {
  unsigned quadrant;       // the whole quarter turns, modulo 4
  ExtendedPair remainder;  // |remainder| ≤ π/4, to about 2^-120 relative
};

// x finite.
QuarterTurns ReduceToQuarterTurns(Extended x);

}  // namespace extended_math
