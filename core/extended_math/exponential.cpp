// The exponential: e^x = 2^m·2^(j/256)·e^r, where x = (256m + j)·ln 2/256 + r
// and |r| ≤ ln 2/512, so that a short series gives e^r and a table 2^(j/256).
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/extended_math/exponential_parts.h"
#include "core/extended_math/exponential_tables.h"
#include "core/extended_math/extended_math.h"

namespace extended_math {

namespace exponential {
namespace {

using tables::kInverseFactorial;

struct Reduced {
  int m;
  int j;
  ExtendedPair r;
};

[[gnu::always_inline]] inline Reduced Reduce(Extended x) {
  // Adding 1.5·2^63 rounds to a whole number: the format's last bit is then
  // the units. The count goes to an integer through a double, exactly:
  // converting from the x87 would switch its rounding mode twice.
  constexpr Extended kRounder = 0xc000000000000000p0L;
  const Extended count = (x * tables::k256ByLn2 + kRounder) - kRounder;
  const auto k = static_cast<std::int32_t>(static_cast<double>(count));
  // The products with the first two parts are exact, and so is the first
  // difference: x is within ln 2/512 of the product.
  const Extended head = x - count * tables::kLn2By256[0];
  ExtendedPair r = TwoSum(head, -(count * tables::kLn2By256[1]));
  r.low -= count * tables::kLn2By256[2];
  const std::int32_t j = k & 255;
  return {(k - j) / 256, static_cast<int>(j), FastTwoSum(r.high, r.low)};
}

// e^r − 1. Quick: the first two terms in pairs, the rest of the series to r^9
// in single extended values, about 2^-92 of the result.
ExtendedPair SeriesQuick(ExtendedPair r) {
  const Extended h = r.high;
  ExtendedPair square = ExactProduct(h, h);
  square.low += 2 * h * r.low;
  Extended tail = kInverseFactorial[9].high;
  for (int n = 8; n >= 3; --n) tail = kInverseFactorial[n].high + h * tail;
  tail *= h * square.high;
  ExtendedPair sum = FastTwoSum(h, square.high / 2);
  sum.low += r.low + square.low / 2 + tail;
  return FastTwoSum(sum.high, sum.low);
}

// Careful: the whole series to r^13 in pairs.
ExtendedPair SeriesCareful(ExtendedPair r) {
  ExtendedPair sum = kInverseFactorial[13];
  for (int n = 12; n >= 1; --n) sum = Add(Multiply(sum, r), kInverseFactorial[n]);
  return Multiply(sum, r);
}

ExtendedPair Series(ExtendedPair r, Precision precision) {
  return precision == Precision::Quick ? SeriesQuick(r) : SeriesCareful(r);
}

// The quick e^x, about 2^-81 of it, with as few operations as that allows:
// with e^x near 1·2^m, e^r − 1 needs the exact products only where they
// weigh above 2^-81 of 1.
[[gnu::always_inline]] inline ScaledPair QuickExp(Extended x) {
  const Reduced reduced = Reduce(x);
  const Extended h = reduced.r.high;
  // r + (r.low + r²/2 + r³/6 + … + r^7/5040): the parenthesis is below
  // 2^-19. Estrin's scheme: independent pairs of terms, which the processor
  // overlaps.
  auto c = [](int n) { return kInverseFactorial[n].high; };
  const Extended h2 = h * h;
  const Extended seriesLow = reduced.r.low + h2 * ((c(2) + c(3) * h) + (c(4) + c(5) * h) * h2 +
                                                   (c(6) + c(7) * h) * (h2 * h2));
  // 2^(j/256)·(1 + h + seriesLow); the product of the table's value with h
  // exact in its high part, from the table's 32-bit head and h's halves.
  const Extended table = tables::kTwoToJBy256[reduced.j].high;
  const Extended tableLow = tables::kTwoToJBy256[reduced.j].low;
  const Extended head = tables::kTwoToJBy256Head[reduced.j];
  const ExtendedPair halves = Split(h);
  const ExtendedPair sum = FastTwoSum(table, head * halves.high);
  const Extended low =
      sum.low + (head * halves.low + (table - head) * h) + table * seriesLow + tableLow * (1 + h);
  return {FastTwoSum(sum.high, low), reduced.m};
}

}  // namespace

ScaledPair Exp(Extended x, Precision precision) {
  if (precision == Precision::Quick) return QuickExp(x);
  const Reduced reduced = Reduce(x);
  const ExtendedPair series = Series(reduced.r, precision);
  const ExtendedPair table = tables::kTwoToJBy256[reduced.j];
  // 2^(j/256)·(1 + series), the 1 apart so that nothing of it is lost.
  ExtendedPair product = Multiply(table, series);
  ExtendedPair value = FastTwoSum(table.high, product.high);
  value.low += product.low + table.low;
  return {FastTwoSum(value.high, value.low), reduced.m};
}

ExtendedPair ExpMinusOne(Extended x, Precision precision) {
  const Reduced reduced = Reduce(x);
  const ExtendedPair series = Series(reduced.r, precision);
  // 2^m·2^(j/256) − 1 is exact in its high part for m = 0 or −1; the sum
  // with the series cancels little: for j ≠ 0 both terms have one sign or
  // the table part is twice the series at least.
  const Extended halfOrOne = reduced.m == 0 ? 1 : 2;
  const ExtendedPair table = {tables::kTwoToJBy256[reduced.j].high / halfOrOne,
                              tables::kTwoToJBy256[reduced.j].low / halfOrOne};
  const ExtendedPair product = Multiply(table, series);
  return Add(Add(FastTwoSum(table.high - 1, table.low), product.high), product.low);
}

}  // namespace exponential

namespace {

using exponential::Precision;

// e^x outside [2^-66, 11400] in magnitude.
[[gnu::noinline]] Extended ExpBeyond(Extended x) {
  if (x != x) return x + x;  // a NaN stays quiet
  if (x == std::numeric_limits<Extended>::infinity()) return x;
  if (x == -std::numeric_limits<Extended>::infinity()) return 0;
  if (x > 11400) return std::numeric_limits<Extended>::max() * 2;  // overflows
  // e^-11400 is below half the smallest subnormal value.
  if (x < -11400) return std::numeric_limits<Extended>::min() * 0x1p-70L;
  // Below 2^-66 the result is 1 + x rounded, which is also e^x rounded.
  return 1 + x;
}

}  // namespace

Extended Exp(Extended x) {
  const Extended magnitude = std::fabs(x);
  // Quiet comparisons: a NaN raises no flag on its way.
  if (!(std::isgreaterequal(magnitude, 0x1p-66L) && std::islessequal(magnitude, 11400))) {
    return ExpBeyond(x);
  }
  using namespace exponential;
  ScaledPair e = QuickExp(x);
  // A subnormal result rounds to fewer bits: the careful value decides it.
  if (!RoundsToHigh(e.value, kQuickExpError) || e.exponent < -16381) {
    e = Exp(x, Precision::Careful);
  }
  return ScaleRounded(e.value, e.exponent);
}

}  // namespace extended_math
