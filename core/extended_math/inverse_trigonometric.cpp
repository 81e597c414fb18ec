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

// atan(k/32) for k = 0, 1, …, 32 as pairs: the nearest extended value and the
// nearest to the rest (mpmath).
constexpr std::array<ExtendedPair, 33> kArctangentTable = {{
    {0.0L, 0.0L},
    {0xffeaaddd4bb12542p-69L, 0xef3aeedbb518c427p-134L},
    {0xffaaddb967ef4e37p-68L, -0xd361b48fc747cabbp-134L},
    {0xbf70c13017887461p-67L, -0xd953030f660f9313p-132L},
    {0xfeadd4d5617b6e33p-67L, -0xdda19d8305ddc422p-133L},
    {0x9eb77746331362c3p-66L, 0x8ec33a4a06c1fd0bp-131L},
    {0xbdcbda5e72d81134p-66L, 0xf6169f103938e90fp-131L},
    {0xdc86ba9493051023p-66L, -0x9de5a3e34aad0fd8p-134L},
    {0xfadbafc96406eb15p-66L, 0xdb8f3debef442fcbp-131L},
    {0x8c5fad185f8bc131p-65L, -0xd6e2dd3901df59ccp-131L},
    {0x9b13b9b83f5e5e6ap-65L, -0xe9512d9cb6143360p-131L},
    {0xa9856cca8e6a4edbp-65L, -0xcc901108104c2e7ep-130L},
    {0xb7b0ca0f26f78474p-65L, -0xeab9bdba460376fap-130L},
    {0xc59269ca50d92b6ep-65L, -0xbd1722dc15ebae44p-130L},
    {0xd327761e611fe5b6p-65L, 0x84f92bd2003ce26dp-130L},
    {0xe06da64a764f7c68p-65L, -0xe73849a619cd1ff1p-131L},
    {0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L},
    {0xfa06e85aa0a0be5cp-65L, 0xcda478fabb91d984p-130L},
    {0x832bf4a6d9867e2ap-64L, 0x96d41396c34a2b82p-129L},
    {0x892aecdfde9547b5p-64L, 0x94478fc472b4afb9p-132L},
    {0x8f005d5ef7f59f9bp-64L, 0xb906bc2ccb886e8fp-129L},
    {0x94ac72c9847186f6p-64L, 0xc6279c9fbc5197c8p-131L},
    {0x9a2f80e671bdda20p-64L, 0x844df1c4409fe77ap-129L},
    {0x9f89fdc4f4b7a1edp-64L, -0xe96db3761f1fc40cp-133L},
    {0xa4bc7d1934f70924p-64L, 0xcd43f9522bed64f7p-131L},
    {0xa9c7abdc4830f5c9p-64L, -0xdd2af694830d9814p-129L},
    {0xaeac4c38b4d8c080p-64L, 0xa392f179f2903850p-131L},
    {0xb36b31c91f043691p-64L, 0xb20282e888c5f274p-129L},
    {0xb8053e2bc2319e74p-64L, -0xd3496ab7bd6eef0bp-130L},
    {0xbc7b5deae98af281p-64L, -0xafbb3fe45fc135c0p-130L},
    {0xc0ce85b8ac526641p-64L, -0xec453a7722da0bb6p-129L},
    {0xc4ffaffabf8fbd55p-64L, -0xe69785de86c3fbbdp-129L},
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L},
}};
constexpr int kTableSteps = 32;

// (-1)^k/(2k+1) for k = 1, 2, …, 12, made the same way.
constexpr std::array<ExtendedPair, 12> kArctangentSeries = {{
    {-0xaaaaaaaaaaaaaaabp-65L, 0xaaaaaaaaaaaaaaabp-130L},
    {0xcccccccccccccccdp-66L, -0xcccccccccccccccdp-132L},
    {-0x9249249249249249p-66L, -0x9249249249249249p-132L},
    {0xe38e38e38e38e38ep-67L, 0xe38e38e38e38e38ep-133L},
    {-0xba2e8ba2e8ba2e8cp-67L, 0xba2e8ba2e8ba2e8cp-132L},
    {0x9d89d89d89d89d8ap-67L, -0x9d89d89d89d89d8ap-133L},
    {-0x8888888888888889p-67L, 0xeeeeeeeeeeeeeeefp-132L},
    {0xf0f0f0f0f0f0f0f1p-68L, -0xf0f0f0f0f0f0f0f1p-136L},
    {-0xd79435e50d79435ep-68L, -0xa1af286bca1af287p-133L},
    {0xc30c30c30c30c30cp-68L, 0xc30c30c30c30c30cp-134L},
    {-0xb21642c8590b2164p-68L, -0xb21642c8590b2164p-134L},
    {0xa3d70a3d70a3d70ap-68L, 0xf5c28f5c28f5c28fp-134L},
}};

// π/2 and π as pairs (mpmath).
constexpr ExtendedPair kHalfPi = {0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L};
constexpr ExtendedPair kPi = {0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L};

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
  const NearestWhole k = RoundToWhole(a.high / b.high * kTableSteps);
  if (!WithinTable(k.integer, kArctangentTable.size())) return {InvalidOperation(), 0};
  const Extended c = k.value / kTableSteps;
  const ExtendedPair t = Divide(Subtract(a, ExactProduct(b, c)), Add(b, ExactProduct(a, c)));
  const ExtendedPair square = Multiply(t, t);
  const ExtendedPair series = EvaluatePolynomial(kArctangentSeries, square);
  const ExtendedPair arctangent = Add(kArctangentTable[static_cast<std::size_t>(k.integer)],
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
