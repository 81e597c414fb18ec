#pragma once

#include "core/extended_math/extended_pair.h"

// The exponential in parts, for the exponential itself and the hyperbolic
// functions built on it: e^x = 2^exponent·(high + low).
//
// Each evaluation comes in two precisions. The quick one is good to
// kQuickExpError of the result; when its value lies too close to a point
// halfway between two extended values to know which way it rounds, the
// careful one (about 2^-118) decides.
namespace extended_math::exponential {

// The relative error bound of the quick evaluations, with a margin of a few
// bits over the analysis (about 2^-81).
inline constexpr Extended kQuickExpError = 0x1p-77L;

enum class Precision { Quick, Careful };

struct ScaledPair {
  ExtendedPair value;  // in [1/2, 2]
  int exponent;
};

// e^x for |x| ≤ 11500.
ScaledPair Exp(Extended x, Precision precision);

// e^x − 1 for |x| ≤ 0.69, without the cancellation of subtracting 1, to
// three times the bound above.
ExtendedPair ExpMinusOne(Extended x, Precision precision);

// The value of evaluate(precision), a pair: the quick one when it rounds
// unambiguously within quickError, else the careful one.
template <class Evaluate>
ExtendedPair QuickOrCareful(Evaluate evaluate, Extended quickError) {
  const ExtendedPair quick = evaluate(Precision::Quick);
  if (RoundsToHigh(quick, quickError)) return quick;
  return evaluate(Precision::Careful);
}

}  // namespace extended_math::exponential
