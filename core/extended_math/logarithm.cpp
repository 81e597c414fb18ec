// The logarithms: x = 2^e·c·(1 + t), where c = i/256 is the nearest point of
// a table in [√½, √2] and |t| ≤ 2^-8.5, so that
// ln x = e·ln 2 + ln c + ln(1 + t), the last from a short series.
#include <limits>

#include "core/extended_math/exponential_tables.h"
#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"

namespace extended_math {

namespace {

using tables::kLogSeries;

enum class Precision { Quick, Careful };

// The relative error bounds of the two evaluations, with a margin of a few
// bits over the analysis (about 2^-80 and 2^-118).
constexpr Extended kQuickError = 0x1p-74L;
constexpr Extended kCarefulError = 0x1p-112L;

struct Reduced {
  int e;
  int i;
  ExtendedPair t;
};

// x positive, finite and normal.
Reduced Reduce(Extended x) {
  int e = BinaryExponent(x);
  Extended m = Scale(x, -e);  // in [1, 2)
  // The point nearest m, m taken to [√½, √2) first.
  auto nearest = [](Extended m) { return static_cast<int>(m * 256 + 0.5L); };
  int i = nearest(m);
  if (i > tables::kFirstLogPoint + 181) {
    m /= 2;
    ++e;
    i = nearest(m);
  }
  const Extended c = static_cast<Extended>(i) / 256;
  // m − c is exact, and t = (m − c)/c a quotient and the quotient of its
  // exact remainder.
  const Extended u = m - c;
  const Extended first = u / c;
  const ExtendedPair product = ExactProduct(first, c);
  const Extended remainder = (u - product.high) - product.low;
  return {e, i, FastTwoSum(first, remainder / c)};
}

// ln(1 + t). Quick: t − t²/2 in pairs, the series from t³ to t^12 in single
// extended values.
ExtendedPair SeriesQuick(ExtendedPair t) {
  const Extended h = t.high;
  ExtendedPair square = ExactProduct(h, h);
  square.low += 2 * h * t.low;
  Extended tail = kLogSeries[12].high;
  for (int n = 11; n >= 3; --n) tail = kLogSeries[n].high + h * tail;
  tail *= h * square.high;
  ExtendedPair sum = FastTwoSum(h, -square.high / 2);
  sum.low += t.low - square.low / 2 + tail;
  return FastTwoSum(sum.high, sum.low);
}

// Careful: the whole series to t^16 in pairs.
ExtendedPair SeriesCareful(ExtendedPair t) {
  ExtendedPair sum = kLogSeries[16];
  for (int n = 15; n >= 1; --n) sum = Add(Multiply(sum, t), kLogSeries[n]);
  return Multiply(sum, t);
}

// ln c + ln(1 + t), without e·ln 2.
ExtendedPair LogOfReduced(const Reduced& reduced, Precision precision) {
  const ExtendedPair series =
      precision == Precision::Quick ? SeriesQuick(reduced.t) : SeriesCareful(reduced.t);
  return Add(tables::kLnOfPoint[reduced.i - tables::kFirstLogPoint], series);
}

// e·ln 2 + ln c + ln(1 + t).
ExtendedPair NaturalLog(const Reduced& reduced, Precision precision) {
  const Extended e = reduced.e;
  ExtendedPair e_ln2 = ExactProduct(e, tables::kLn2[1]);
  e_ln2.low += e * tables::kLn2[2];
  // The first part has 48 bits: its product with e is exact.
  e_ln2 = Add(e_ln2, e * tables::kLn2[0]);
  return Add(e_ln2, LogOfReduced(reduced, precision));
}

// log2 x = e + (ln c + ln(1 + t))/ln 2.
ExtendedPair BinaryLog(const Reduced& reduced, Precision precision) {
  const ExtendedPair fraction = Multiply(LogOfReduced(reduced, precision), tables::kInverseLn2);
  return Add(fraction, static_cast<Extended>(reduced.e));
}

// What the logarithms share: the special arguments, the subnormal ones, and
// the quick evaluation checked and, near a halfway point, redone carefully.
Extended Logarithm(Extended x, ExtendedPair (*log)(const Reduced&, Precision)) {
  if (x != x) return x + x;  // a NaN stays quiet
  if (x < 0) {
    volatile Extended zero = 0;
    return zero / zero;  // FE_INVALID
  }
  if (x == 0) {
    volatile Extended zero = 0;
    return -1 / zero;  // FE_DIVBYZERO, −∞
  }
  if (x == std::numeric_limits<Extended>::infinity()) return x;
  Extended shift = 0;
  if (x < std::numeric_limits<Extended>::min()) {
    x *= 0x1p64L;
    shift = -64;
  }
  Reduced reduced = Reduce(x);
  reduced.e += static_cast<int>(shift);
  ExtendedPair result = log(reduced, Precision::Quick);
  if (!RoundsToHigh(result, kQuickError)) result = log(reduced, Precision::Careful);
  return result.high;
}

}  // namespace

Extended Log(Extended x) { return Logarithm(x, NaturalLog); }

Extended Log2(Extended x) { return Logarithm(x, BinaryLog); }

}  // namespace extended_math
