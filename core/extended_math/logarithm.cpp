// The logarithms: x = 2^e·m with m in [√½, √2), and m near a point c = i/256
// of a table, so that ln x = e·ln 2 + ln c + ln(1 + t) with |t| ≤ 2^-8.5, the
// last from a short series.
//
// The quick evaluation (about 2^-81 of the result) takes 1 + t = m·g, with g
// a 24-bit value near 1/c whose logarithm the table holds: m·g is then exact
// from m's 32-bit halves, and no division is needed. When its value lies too
// close to a point halfway between two extended values, the careful one
// (t = (m − c)/c, the series in pairs, about 2^-118) decides.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/extended_math/exponential_tables.h"
#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
#include "core/extended_math/special_values.h"

namespace extended_math {

namespace {

using tables::kLogSeries;

// The quick evaluation's relative error bound, with a margin of a few bits.
constexpr Extended kQuickError = 0x1p-76L;

// x = 2^e·m, m in [√½, √2) within 1/512 of the point i/256 (i counted from
// the table's first point), m = mHigh + mLow with 32 bits in each.
struct Reduced {
  int e;
  int i;
  Extended mHigh;
  Extended mLow;
};

// x positive, finite and normal. m comes from x's significand through two
// whole numbers, exactly and already in halves.
[[gnu::always_inline]] inline Reduced Reduce(Extended x) {
  ExtendedBits bits{};
  std::memcpy(&bits, &x, 10);
  int e = static_cast<int>(bits.signAndExponent & 0x7fff) - 16383;
  const std::uint64_t significand = bits.mantissa;
  Extended mHigh = static_cast<Extended>(static_cast<std::int64_t>(significand >> 32)) * 0x1p-31L;
  Extended mLow =
      static_cast<Extended>(static_cast<std::int64_t>(significand & 0xffffffff)) * 0x1p-63L;
  // m·256 rounded is the significand's top nine bits rounded by the tenth.
  int i = static_cast<int>((significand >> 55) + ((significand >> 54) & 1));
  if (i > tables::kFirstLogPoint + 181) {
    mHigh /= 2;
    mLow /= 2;
    ++e;
    i = static_cast<int>((significand >> 56) + ((significand >> 55) & 1));
  }
  return {e, i - tables::kFirstLogPoint, mHigh, mLow};
}

// ln m, quick: −ln g + ln(1 + t), 1 + t = m·g exactly.
[[gnu::always_inline]] inline ExtendedPair QuickLnOfSignificand(const Reduced& reduced) {
  const Extended g = tables::kInverseOfPoint[reduced.i];
  // The first difference is exact: mHigh·g has 56 bits, within 2^-7 of 1.
  const ExtendedPair t = TwoSum(reduced.mHigh * g - 1, reduced.mLow * g);
  const Extended h = t.high;
  // h² = square + squareLow: square is the high half's square, exact.
  const ExtendedPair hHalves = Split(h);
  const Extended square = hHalves.high * hHalves.high;
  const Extended squareLow = (2 * hHalves.high + hHalves.low) * hHalves.low;
  // t³/3 − t⁴/4 + … − t^10/10, below 2^-25, by Estrin's scheme: its four
  // pairs of terms are independent, which the processor overlaps.
  const Extended h2 = square + squareLow;
  auto c = [](int n) { return kLogSeries[n].high; };
  const Extended tail = h * h2 *
                        ((c(3) + c(4) * h) + (c(5) + c(6) * h) * h2 +
                         ((c(7) + c(8) * h) + (c(9) + c(10) * h) * h2) * (h2 * h2));
  const ExtendedPair series = FastTwoSum(h, -square / 2);
  const ExtendedPair table = tables::kLnOfPointFromInverse[reduced.i];
  const ExtendedPair sum = TwoSum(table.high, series.high);
  const Extended low = sum.low + series.low + table.low + t.low - squareLow / 2 - h * t.low + tail;
  return FastTwoSum(sum.high, low);
}

[[gnu::always_inline]] inline ExtendedPair QuickLn(const Reduced& reduced) {
  const ExtendedPair lnM = QuickLnOfSignificand(reduced);
  const Extended e = reduced.e;
  // The first part of ln 2 has 48 bits: its product with e is exact.
  const ExtendedPair sum = TwoSum(e * tables::kLn2[0], lnM.high);
  const Extended low = sum.low + lnM.low + e * tables::kLn2[1] + e * tables::kLn2[2];
  return FastTwoSum(sum.high, low);
}

// e + ln m/ln 2; the product with 1/ln 2 exact in its high part from the
// 32-bit head of 1/ln 2 and the halves of ln m.
[[gnu::always_inline]] inline ExtendedPair QuickLog2(const Reduced& reduced) {
  const ExtendedPair lnM = QuickLnOfSignificand(reduced);
  const ExtendedPair halves = Split(lnM.high);
  const Extended head = tables::kInverseLn2Head;
  const Extended rest = tables::kInverseLn2.high - head;
  const ExtendedPair sum = TwoSum(static_cast<Extended>(reduced.e), head * halves.high);
  const Extended low = sum.low + head * halves.low + rest * lnM.high +
                       lnM.high * tables::kInverseLn2.low + lnM.low * tables::kInverseLn2.high;
  return FastTwoSum(sum.high, low);
}

// ln(1 + t) for t = (m − c)/c, in pairs: the whole series to t^16.
ExtendedPair CarefulLnOfSignificand(const Reduced& reduced) {
  const Extended c = static_cast<Extended>(reduced.i + tables::kFirstLogPoint) / 256;
  // m − c is exact, and t a quotient and the quotient of its exact remainder.
  const Extended u = (reduced.mHigh - c) + reduced.mLow;
  const Extended first = u / c;
  const ExtendedPair product = ExactProduct(first, c);
  const Extended remainder = (u - product.high) - product.low;
  const ExtendedPair t = FastTwoSum(first, remainder / c);
  ExtendedPair sum = kLogSeries[16];
  for (int n = 15; n >= 1; --n) sum = Add(Multiply(sum, t), kLogSeries[n]);
  return Add(tables::kLnOfPoint[reduced.i], Multiply(sum, t));
}

ExtendedPair CarefulLn(const Reduced& reduced) {
  const Extended e = reduced.e;
  ExtendedPair eLn2 = ExactProduct(e, tables::kLn2[1]);
  eLn2.low += e * tables::kLn2[2];
  eLn2 = Add(eLn2, e * tables::kLn2[0]);
  return Add(eLn2, CarefulLnOfSignificand(reduced));
}

ExtendedPair CarefulLog2(const Reduced& reduced) {
  const ExtendedPair fraction = Multiply(CarefulLnOfSignificand(reduced), tables::kInverseLn2);
  return Add(fraction, static_cast<Extended>(reduced.e));
}

// A logarithm of zero, of a negative number, of an infinity or a NaN.
[[gnu::noinline]] Extended Special(Extended x) {
  if (x != x) return x + x;  // a NaN stays quiet
  if (x == std::numeric_limits<Extended>::infinity()) return x;
  if (x == 0) {
    volatile Extended zero = 0;
    return -1 / zero;  // FE_DIVBYZERO, −∞
  }
  return InvalidOperation();
}

template <ExtendedPair (*quick)(const Reduced&), ExtendedPair (*careful)(const Reduced&)>
[[gnu::always_inline]] inline Extended Logarithm(Extended x) {
  constexpr Extended kSmallestNormal = std::numeric_limits<Extended>::min();
  int shift = 0;
  // Quiet comparisons: a NaN raises no flag on its way.
  if (!(std::isgreaterequal(x, kSmallestNormal) &&
        std::isless(x, std::numeric_limits<Extended>::infinity()))) {
    if (!(std::isgreater(x, 0) && std::isless(x, kSmallestNormal))) return Special(x);
    x *= 0x1p64L;  // a subnormal x made normal
    shift = 64;
  }
  Reduced reduced = Reduce(x);
  reduced.e -= shift;
  ExtendedPair result = quick(reduced);
  if (!RoundsToHigh(result, kQuickError)) result = careful(reduced);
  return result.high;
}

}  // namespace

Extended Log(Extended x) { return Logarithm<QuickLn, CarefulLn>(x); }

Extended Log2(Extended x) { return Logarithm<QuickLog2, CarefulLog2>(x); }

}  // namespace extended_math
