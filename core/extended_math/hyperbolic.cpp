// The hyperbolic functions from the exponential's parts: from e^|x| − 1 near
// 0, where e^|x| and e^−|x| would cancel; from e^|x| and its reciprocal
// beyond; from e^|x|/2 alone where e^−|x| is below the last bit, which also
// keeps sinh and cosh finite up to the edge where they overflow themselves,
// past e^x's.
#include <cmath>
#include <limits>

#include "core/extended_math/exponential_parts.h"
#include "core/extended_math/extended_math.h"

namespace extended_math {

namespace {

using exponential::Precision;
using exponential::QuickOrCareful;

// The quick bound of the exponential's parts, times what the quotients and
// the sums after them add (a factor 2.2 of cancellation at most).
constexpr Extended kQuickError = 8 * exponential::kQuickExpError;

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr ExtendedPair kOne = {1, 0};

// Below this |x|, sinh x and tanh x round to x and cosh x to 1.
constexpr Extended kTiny = 0x1p-35L;
// Below this, e^|x| − 1 has no cancellation (see ExpMinusOne).
constexpr Extended kNearZero = 0.69L;
// Above this, e^−2|x| < 2^-129: e^|x|/2 is sinh and cosh to the last bit and
// beyond, and tanh rounds to 1.
constexpr Extended kLarge = 45;
// Above this, sinh and cosh overflow.
constexpr Extended kOverflow = 11400;

Extended WithSignOf(Extended x, Extended magnitude) { return x < 0 ? -magnitude : magnitude; }

Extended Half(ExtendedPair value) { return value.high / 2; }

// e^a as a pair, for a ≤ kLarge, where scaling it cannot overflow.
ExtendedPair ExpPair(Extended a, Precision precision) {
  const exponential::ScaledPair e = exponential::Exp(a, precision);
  return {Scale(e.value.high, e.exponent), Scale(e.value.low, e.exponent)};
}

// e^a/2 rounded, for a > kLarge: finite up to its own overflow.
Extended HalfExp(Extended a) {
  exponential::ScaledPair e = exponential::Exp(a, Precision::Quick);
  if (!RoundsToHigh(e.value, exponential::kQuickExpError)) {
    e = exponential::Exp(a, Precision::Careful);
  }
  return ScaleRounded(e.value, e.exponent - 1);
}

// Above this, e^−2|x| < 2^-25: quick sums take e^−|x| from one division,
// whose error is then below 2^-89 of the result.
constexpr Extended kFar = 9;

// 1/e, e = e^a. Quick: one division, and below kFar the quotient of its
// exact remainder, with 1/e taken as the first quotient in that small term.
ExtendedPair Reciprocal(ExtendedPair e, Extended a, Precision precision) {
  if (precision == Precision::Careful) return Divide(kOne, e);
  const Extended q = 1 / e.high;
  if (a > kFar) return {q, 0};
  const ExtendedPair product = ExactProduct(q, e.high);
  const Extended remainder = ((1 - product.high) - product.low) - q * e.low;
  return FastTwoSum(q, remainder * q);
}

// e ± r for e ≥ r > 0 (e^a and its reciprocal): the larger first, and no
// cancellation worth a pair sum (e ≥ 2 when the sign is minus).
ExtendedPair SumOfLargerAndSmaller(ExtendedPair e, ExtendedPair r) {
  const ExtendedPair sum = FastTwoSum(e.high, r.high);
  return FastTwoSum(sum.high, sum.low + e.low + r.low);
}

Extended Overflowed() { return std::numeric_limits<Extended>::max() * 2; }

}  // namespace

Extended Sinh(Extended x) {
  const Extended a = std::fabs(x);
  if (x != x || a == kInfinity) return x + x;
  if (a < kTiny) return x;
  if (a > kOverflow) return WithSignOf(x, Overflowed());
  if (a > kLarge) return WithSignOf(x, HalfExp(a));
  const ExtendedPair twice = QuickOrCareful(
      [a](Precision precision) {
        if (a < kNearZero) {
          // e^a − e^−a = m + m/(m + 1), m = e^a − 1: no cancellation.
          const ExtendedPair m = exponential::ExpMinusOne(a, precision);
          return Add(m, Divide(m, Add(m, 1)));
        }
        const ExtendedPair e = ExpPair(a, precision);
        return SumOfLargerAndSmaller(e, Negated(Reciprocal(e, a, precision)));
      },
      kQuickError);
  return WithSignOf(x, Half(twice));
}

Extended Cosh(Extended x) {
  const Extended a = std::fabs(x);
  if (x != x) return x + x;
  if (a == kInfinity) return a;
  if (a < kTiny) return 1;
  if (a > kOverflow) return Overflowed();
  if (a > kLarge) return HalfExp(a);
  const ExtendedPair twice = QuickOrCareful(
      [a](Precision precision) {
        const ExtendedPair e = ExpPair(a, precision);
        return SumOfLargerAndSmaller(e, Reciprocal(e, a, precision));
      },
      kQuickError);
  return Half(twice);
}

Extended Tanh(Extended x) {
  const Extended a = std::fabs(x);
  if (x != x) return x + x;
  if (a < kTiny) return x;
  if (a > kLarge) return WithSignOf(x, 1);
  const ExtendedPair tanh = QuickOrCareful(
      [a](Precision precision) {
        if (a < kNearZero / 2) {
          // m/(m + 2), m = e^2a − 1.
          const ExtendedPair m = exponential::ExpMinusOne(2 * a, precision);
          return Divide(m, Add(m, 2));
        }
        // 1 − 2/(e^2a + 1), at least 1/3: the difference loses a bit at most.
        const ExtendedPair e = ExpPair(2 * a, precision);
        if (precision == Precision::Careful) return Subtract(kOne, Divide({2, 0}, Add(e, 1)));
        // Quick: e^2a + 1 = d, 2/d = q + r/d from one division and its exact
        // remainder r, with 1/d taken as q/2 in the small second term.
        ExtendedPair d = FastTwoSum(e.high, 1);
        d = FastTwoSum(d.high, d.low + e.low);
        const Extended q = 2 / d.high;
        const ExtendedPair product = ExactProduct(q, d.high);
        const Extended r = ((2 - product.high) - product.low) - q * d.low;
        const ExtendedPair difference = FastTwoSum(1, -q);
        return FastTwoSum(difference.high, difference.low - r * (q / 2));
      },
      kQuickError);
  return WithSignOf(x, tanh.high);
}

}  // namespace extended_math
