// sin, cos and tan: the angle reduced to |r| ≤ π/4 (quarter_turns.cpp), then
// sin r and cos r in pairs of extended values. The quick pass takes r to
// within 1/64 of a point of a table (trigonometric_tables.h), where short
// series in single extended values give the small rest; the careful pass,
// for the rare results that lie too close to a midpoint for the quick one to
// round, sums the whole Taylor series of r in pairs.
#include <array>
#include <span>
#include <utility>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
#include "core/extended_math/nearest_whole.h"
#include "core/extended_math/pair_series.h"
#include "core/extended_math/quarter_turns.h"
#include "core/extended_math/special_values.h"
#include "core/extended_math/trigonometric_tables.h"

namespace extended_math {

namespace {

using tables::kCosineSeries;
using tables::kSineCosinePoints;
using tables::kSineCosineSteps;
using tables::kSineSeries;
using tables::SineCosine;

// The quick pass errs by up to about 2^-74.6 of its result (the rests below
// are under 2^-12 of it and carry 2^-63 of themselves; the worst seen over
// millions of arguments against the careful pass), so its bound keeps a
// margin of one and a half bits. The careful pass errs by about 2^-118.
constexpr Extended kQuickError = 0x1p-73L;

// Below this, sin x and tan x round to x and cos x to 1: the next term is
// under 2^-66 of the first.
constexpr Extended kTiny = 0x1p-33L;

// Below this (a little under π/4) the angle needs no reduction.
constexpr Extended kReductionNeeded = 0.78125L;

// sin(a + t) = sin a + cos a·t + sin a·(cos t − 1) + cos a·(sin t − t) with a
// = k/32 the table point nearest r and |t| ≤ 1/64; likewise cos(a + t). The
// two rests in single extended values, t's low part included. Only the
// functions asked for are computed.
SineCosine QuickSineCosine(ExtendedPair r, bool sineWanted, bool cosineWanted) {
  const bool negative = r.high < 0;
  if (negative) r = Negated(r);
  const NearestWhole k = RoundToWhole(r.high * kSineCosineSteps);
  // Exact: r.high is within a factor of two of the point.
  const ExtendedPair t = FastTwoSum(r.high - k.value / kSineCosineSteps, r.low);
  const Extended z = t.high * t.high;
  const Extended sineRest =
      t.high * z *
          (kSineSeries[0].high +
           z * (kSineSeries[1].high + z * (kSineSeries[2].high + z * kSineSeries[3].high))) -
      t.low * z / 2;
  const Extended cosineRest =
      z * (kCosineSeries[0].high +
           z * (kCosineSeries[1].high + z * (kCosineSeries[2].high + z * kCosineSeries[3].high))) -
      t.high * t.low;

  SineCosine result{};
  if (!WithinTable(k.integer, kSineCosinePoints.size())) {
    const Extended failed = InvalidOperation();
    result = {{failed, 0}, {failed, 0}};
  } else if (k.integer == 0) {
    result = {FastTwoSum(t.high, t.low + sineRest), FastTwoSum(1, cosineRest)};
  } else {
    const ExtendedPair s = kSineCosinePoints[k.integer].sine;
    const ExtendedPair c = kSineCosinePoints[k.integer].cosine;
    if (sineWanted) {
      const ExtendedPair ct = ExactProduct(c.high, t.high);
      const ExtendedPair sine = TwoSum(s.high, ct.high);
      result.sine =
          FastTwoSum(sine.high, sine.low + s.low + ct.low + (c.high * t.low + c.low * t.high) +
                                    s.high * cosineRest + c.high * sineRest);
    }
    if (cosineWanted) {
      const ExtendedPair st = ExactProduct(s.high, t.high);
      const ExtendedPair cosine = TwoSum(c.high, -st.high);
      result.cosine =
          FastTwoSum(cosine.high, cosine.low + c.low - st.low - (s.high * t.low + s.low * t.high) +
                                      c.high * cosineRest - s.high * sineRest);
    }
  }
  if (negative) result.sine = Negated(result.sine);
  return result;
}

// sin r = r + r·r²·S(r²), cos r = 1 + r²·C(r²), every term in pairs: on |r| ≤
// π/4 the first omitted term is below 2^-130 of the sum.
SineCosine CarefulSineCosine(ExtendedPair r) {
  const ExtendedPair square = Multiply(r, r);
  const ExtendedPair sine = EvaluatePolynomial(kSineSeries, square);
  const ExtendedPair cosine = EvaluatePolynomial(kCosineSeries, square);
  return {Add(r, Multiply(Multiply(r, square), sine)), Add({1, 0}, Multiply(square, cosine))};
}

enum class Function { Sine, Cosine, Tangent };

// The function of quadrant·π/2 + r from sin r and cos r.
ExtendedPair Combine(Function function, unsigned quadrant, const SineCosine& of) {
  ExtendedPair sine = of.sine, cosine = of.cosine;
  // A quarter turn takes (sin, cos) to (cos, −sin), half a turn changes both signs.
  if ((quadrant & 1U) != 0) std::swap(sine, cosine), cosine = Negated(cosine);
  if ((quadrant & 2U) != 0) sine = Negated(sine), cosine = Negated(cosine);
  switch (function) {
    case Function::Sine: return sine;
    case Function::Cosine: return cosine;
    case Function::Tangent: break;
  }
  return Divide(sine, cosine);
}

// The quick pass, and the careful one when the quick one cannot tell the
// rounding.
Extended Rounded(Function function, Extended x) {
  const QuarterTurns turns = x < kReductionNeeded && x > -kReductionNeeded
                                 ? QuarterTurns{0, {x, 0}}
                                 : ReduceToQuarterTurns(x);
  // A quarter turn swaps the sine and the cosine.
  const bool odd = (turns.quadrant & 1U) != 0;
  const bool sineWanted = function == Function::Tangent || (function == Function::Sine) != odd;
  const bool cosineWanted = function == Function::Tangent || (function == Function::Cosine) != odd;
  const ExtendedPair quick =
      Combine(function, turns.quadrant, QuickSineCosine(turns.remainder, sineWanted, cosineWanted));
  if (RoundsToHigh(quick, kQuickError)) return quick.high;
  const ExtendedPair careful =
      Combine(function, turns.quadrant, CarefulSineCosine(turns.remainder));
  return careful.high + careful.low;
}

}  // namespace

Extended Sin(Extended x) {
  if (x != x) return x + x;
  if (IsInfinite(x)) return InvalidOperation();
  if (x < kTiny && x > -kTiny) return x;
  return Rounded(Function::Sine, x);
}

Extended Cos(Extended x) {
  if (x != x) return x + x;
  if (IsInfinite(x)) return InvalidOperation();
  if (x < kTiny && x > -kTiny) return 1;
  return Rounded(Function::Cosine, x);
}

// tan never overflows: no finite extended value lies close enough to an odd
// multiple of π/2.
Extended Tan(Extended x) {
  if (x != x) return x + x;
  if (IsInfinite(x)) return InvalidOperation();
  if (x < kTiny && x > -kTiny) return x;
  return Rounded(Function::Tangent, x);
}

}  // namespace extended_math
