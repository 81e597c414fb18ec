// atan, asin and acos. The quick pass evaluates a Taylor series at the
// nearest point of a table (inverse_trigonometric_tables.h), the argument
// within half a step of it: atan beyond 1 as π/2 − atan(1/x), asin and acos
// beyond 3/4 through asin √((1 − |x|)/2). The careful pass, for the rare results
// that lie too close to a midpoint for the quick one to round, takes all
// three as atan(a/b) in pairs: asin x = atan(x/√(1 − x²)) and
// acos x = atan(√(1 − x²)/x), with 1 − x² exact in a pair.
#include <array>
#include <span>
#include <utility>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
#include "core/extended_math/inverse_trigonometric_tables.h"
#include "core/extended_math/nearest_whole.h"
#include "core/extended_math/pair_series.h"
#include "core/extended_math/special_values.h"

namespace extended_math {

namespace {

using tables::kArctangentAtSteps;
using tables::kArctangentSeries;
using tables::kArctangentSteps;
using tables::kHalfPi;
using tables::kPi;

// The quick pass errs by up to about 2^-76 of its result (the series' terms
// beyond the first two are under 2^-12 of it and carry 2^-63 of themselves;
// the worst seen over millions of arguments against the careful pass), so its
// bound keeps a margin of almost two bits. The careful pass errs by about
// 2^-118.
constexpr Extended kQuickError = 0x1p-74L;

// Below this, atan x and asin x round to x: the next term is under 2^-66 of
// the first.
constexpr Extended kTiny = 0x1p-33L;
// Beyond this atan x rounds to π/2's nearest extended value: 1/x is under
// 2^-70, and π/2 lies a quarter of a unit from that value.
constexpr Extended kHuge = 0x1p70L;

// f(y) for f a function tabulated at c = k/steps and y ≥ 0 within half a step
// of one: f(c) + f'(c)·h in pairs, h = y − c, and the rest of the series,
// under 2^-12 of the sum, in single extended values and, from h^5 on,
// doubles. Inlined into each of its callers:
// a pair returned through memory costs 80-bit stores and loads that are a
// good part of the whole.
[[gnu::always_inline]] inline ExtendedPair NearTablePoint(
    std::span<const tables::TaylorPoint> points, int steps, ExtendedPair y) {
  const NearestWhole k = RoundToWhole(y.high * steps);
  // Exact: y.high is within a factor of two of c, or c is 0.
  if (!WithinTable(k.integer, points.size())) return {InvalidOperation(), 0};
  const ExtendedPair h = FastTwoSum(y.high - k.value / steps, y.low);
  const tables::TaylorPoint& point = points[static_cast<std::size_t>(k.integer)];
  const Extended square = h.high * h.high;
  // The tail in doubles, by Estrin's scheme (pairs of powers, for a shorter
  // chain of dependent operations than Horner's), beside the x87's work.
  const auto& t = point.tail;
  const auto d = static_cast<double>(h.high);
  const double d2 = d * d;
  const double d4 = d2 * d2;
  const double tail = ((t[0] + t[1] * d) + d2 * (t[2] + t[3] * d)) +
                      d4 * ((t[4] + t[5] * d) + d2 * (t[6] + t[7] * d));
  const auto& c = point.rest;
  const Extended rest =
      square * (c[0] + c[1] * h.high + square * (c[2] + h.high * static_cast<Extended>(tail)));

  // slope·h exactly (Dekker's product with the slope's halves from the table).
  const ExtendedPair hHalves = Split(h.high);
  const ExtendedPair& s = point.slopeHalves;
  const Extended product = point.slope.high * h.high;
  const ExtendedPair slope = {
      product, ((s.high * hHalves.high - product) + s.high * hHalves.low + s.low * hHalves.high) +
                   s.low * hHalves.low};
  const ExtendedPair sum = TwoSum(point.value.high, slope.high);
  return FastTwoSum(sum.high, sum.low + point.value.low + slope.low + point.slope.high * h.low +
                                  point.slope.low * h.high + rest);
}

// 1/x as a pair, x > 0: the remainder of the first quotient is exact.
ExtendedPair Reciprocal(Extended x) {
  const Extended q = 1 / x;
  const ExtendedPair product = ExactProduct(q, x);
  return FastTwoSum(q, ((1 - product.high) - product.low) * q);
}

// a − b for a > b ≥ 0 where the difference is at least a third of a: the
// lows then need no second normalisation.
ExtendedPair Difference(ExtendedPair a, ExtendedPair b) {
  const ExtendedPair high = TwoSum(a.high, -b.high);
  return FastTwoSum(high.high, high.low + (a.low - b.low));
}

// atan x for kTiny ≤ x ≤ kHuge.
ExtendedPair QuickArctangent(Extended x) {
  if (x <= 1) return NearTablePoint(tables::kArctangentPoints, 64, {x, 0});
  return Difference(kHalfPi, NearTablePoint(tables::kArctangentPoints, 64, Reciprocal(x)));
}

// Beyond this the arcsine's series at the table points would need more terms
// (the function's singularity at 1 draws near): asin and acos go through
// the half angle.
constexpr Extended kHalfAngleFrom = 0.75L;

// asin √((1 − x)/2) for 3/4 < x ≤ 1, doubled: acos x itself, and π/2 less
// asin x. (1 − x)/2 is exact.
ExtendedPair QuickDoubleHalfAngle(Extended x) {
  const ExtendedPair arcsine =
      NearTablePoint(tables::kArcsinePoints, 128, SquareRoot({(1 - x) / 2, 0}));
  return {2 * arcsine.high, 2 * arcsine.low};
}

// asin x for kTiny ≤ x < 1.
ExtendedPair QuickArcsine(Extended x) {
  if (x <= kHalfAngleFrom) return NearTablePoint(tables::kArcsinePoints, 128, {x, 0});
  return Difference(kHalfPi, QuickDoubleHalfAngle(x));
}

// acos x for -1 < x < 1.
ExtendedPair QuickArccosine(Extended x) {
  if (x > kHalfAngleFrom) return QuickDoubleHalfAngle(x);
  if (x < -kHalfAngleFrom) return Difference(kPi, QuickDoubleHalfAngle(-x));
  const Extended size = x < 0 ? -x : x;
  const ExtendedPair arcsine =
      size < kTiny ? ExtendedPair{size, 0} : NearTablePoint(tables::kArcsinePoints, 128, {size, 0});
  return x < 0 ? Add(kHalfPi, arcsine) : Difference(kHalfPi, arcsine);
}

// atan(a/b) for a ≥ 0, b > 0, both pairs, every step in pairs: with a ≤ b
// (or else π/2 − atan(b/a)), atan(a/b) = atan c + atan t for c = k/32 the
// nearest point and t = (a − c·b)/(b + c·a), |t| ≤ 1/64; the series to t^25.
ExtendedPair CarefulArctangent(ExtendedPair a, ExtendedPair b) {
  const bool swapped = a.high > b.high;
  if (swapped) std::swap(a, b);
  const NearestWhole k = RoundToWhole(a.high / b.high * kArctangentSteps);
  if (!WithinTable(k.integer, kArctangentAtSteps.size())) return {InvalidOperation(), 0};
  const Extended c = k.value / kArctangentSteps;
  const ExtendedPair t = Divide(Subtract(a, ExactProduct(b, c)), Add(b, ExactProduct(a, c)));
  const ExtendedPair square = Multiply(t, t);
  const ExtendedPair series = EvaluatePolynomial(kArctangentSeries, square);
  const ExtendedPair arctangent = Add(kArctangentAtSteps[static_cast<std::size_t>(k.integer)],
                                      Add(t, Multiply(Multiply(t, square), series)));
  return swapped ? Subtract(kHalfPi, arctangent) : arctangent;
}

// The quick pass, and the careful one when the quick one cannot tell the
// rounding.
Extended Rounded(ExtendedPair quick, Extended x, ExtendedPair (*careful)(Extended)) {
  if (RoundsToHigh(quick, kQuickError)) return quick.high;
  const ExtendedPair value = careful(x);
  return value.high + value.low;
}

// √(1 − x²) for |x| < 1, to about 2^-125: 1 − x² is exact in a pair.
ExtendedPair Cosine(Extended x) {
  const ExtendedPair square = ExactProduct(x, x);
  ExtendedPair rest = TwoSum(1, -square.high);
  rest.low -= square.low;
  return SquareRoot(FastTwoSum(rest.high, rest.low));
}

}  // namespace

Extended Atan(Extended x) {
  if (x != x) return x + x;
  const Extended size = x < 0 ? -x : x;
  if (size < kTiny) return x;
  if (size > kHuge) return x < 0 ? -kHalfPi.high : kHalfPi.high;
  const Extended arctangent = Rounded(QuickArctangent(size), size, [](Extended y) {
    return CarefulArctangent({y, 0}, {1, 0});
  });
  return x < 0 ? -arctangent : arctangent;
}

Extended Asin(Extended x) {
  if (x != x) return x + x;
  const Extended size = x < 0 ? -x : x;
  if (size > 1) return InvalidOperation();
  if (size < kTiny) return x;
  if (size == 1) return x < 0 ? -kHalfPi.high : kHalfPi.high;
  const Extended arcsine = Rounded(QuickArcsine(size), size, [](Extended y) {
    return CarefulArctangent({y, 0}, Cosine(y));
  });
  return x < 0 ? -arcsine : arcsine;
}

Extended Acos(Extended x) {
  if (x != x) return x + x;
  if (x > 1 || x < -1) return InvalidOperation();
  if (x == 1) return 0;
  if (x == -1) return kPi.high;
  return Rounded(QuickArccosine(x), x, [](Extended y) {
    if (y >= 0) return CarefulArctangent(Cosine(y), {y, 0});
    return Subtract(kPi, CarefulArctangent(Cosine(-y), {-y, 0}));
  });
}

}  // namespace extended_math
