// sin, cos and tan: the angle reduced to |r| ≤ π/4 (quarter_turns.cpp), then
// Taylor series of sin r and cos r summed in pairs of extended values.
#include <array>
#include <span>
#include <utility>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
#include "core/extended_math/pair_series.h"
#include "core/extended_math/quarter_turns.h"
#include "core/extended_math/special_values.h"

namespace extended_math {

namespace {

// (-1)^k/(2k+1)! for k = 1, 2, …, 17 as pairs: the nearest extended value and
// the nearest to the rest (mpmath).
constexpr std::array<ExtendedPair, 17> kSineSeries = {{
    {-0xaaaaaaaaaaaaaaabp-66L, 0xaaaaaaaaaaaaaaabp-131L},
    {0x8888888888888889p-70L, -0xeeeeeeeeeeeeeeefp-135L},
    {-0xd00d00d00d00d00dp-76L, -0xd00d00d00d00d00dp-148L},
    {0xb8ef1d2ab6399c7dp-82L, 0xac1c88e500171de4p-147L},
    {-0xd7322b3faa271c7fp-89L, -0xe8fc9706fb8e3c40p-155L},
    {0xb092309d43684be5p-96L, 0xe0cc748ebda134edp-163L},
    {-0xd73f9f399dc0f88fp-104L, 0xf3529e22e6a02dc3p-170L},
    {0xca963b81856a5359p-112L, 0xc0a32eee35ffd4efp-178L},
    {-0x97a4da340a0ab926p-120L, -0xa1ec3b7b9674b57fp-185L},
    {0xb8dc77b6e7ab8c5fp-129L, 0xf146fcee6e452185p-194L},
    {-0xbb0da098b1c0ceccp-138L, 0x8f1f645013b0cf65p-204L},
    {0x9f9e66e8b2fd46a7p-147L, 0x894832eede217128p-213L},
    {-0xe8d58e16e6751905p-157L, -0x9a18f15d427734a0p-222L},
    {0x92cfcc5a1ac56bd6p-166L, -0xe78c44c876b714cdp-234L},
    {-0xa1a6973c1fade217p-176L, -0xf7237d35fe1c89dbp-244L},
    {0x9cc092a6e86a8daap-186L, -0xfa6400ad17bb055ep-252L},
    {-0x86e2ce38b6c8f942p-196L, 0xc380a581f9dc4c50p-261L},
}};

// (-1)^k/(2k)! for k = 1, 2, …, 18, made the same way.
constexpr std::array<ExtendedPair, 18> kCosineSeries = {{
    {-0x8000000000000000p-64L, 0.0L},
    {0xaaaaaaaaaaaaaaabp-68L, -0xaaaaaaaaaaaaaaabp-133L},
    {-0xb60b60b60b60b60bp-73L, -0xc16c16c16c16c16cp-138L},
    {0xd00d00d00d00d00dp-79L, 0xd00d00d00d00d00dp-151L},
    {-0x93f27dbbc4fae397p-85L, -0xf016d3ea6678e4b6p-150L},
    {0x8f76c77fc6c4bdaap-92L, 0x9b530f59fd097d80p-158L},
    {-0xc9cba54603e4e906p-100L, 0xa41d7440b8362ae6p-166L},
    {0xd73f9f399dc0f88fp-108L, -0xf3529e22e6a02dc3p-174L},
    {-0xb413c31dcbecbbdep-116L, 0xffb7795d3d55687ap-181L},
    {0xf2a15d201011283dp-125L, 0x9cad2bf8f0babbfep-190L},
    {-0x8671cb6dbfc294a3p-133L, 0xf36f480cc7138a88p-198L},
    {0xf96780cb97abbe65p-143L, 0x9680cf953b1440cep-209L},
    {-0xc4742fe35272cd1cp-152L, -0xf2050ba6b0149467p-217L},
    {0x850c5131a842e9bap-161L, -0xe8eb8f2ad5caf56dp-228L},
    {-0x9c9962823eb07306p-171L, -0xaded4c2989c574b2p-236L},
    {0xa1a6973c1fade217p-181L, 0xf7237d35fe1c89dbp-249L},
    {-0x9388118e07ebd0a0p-191L, 0xeba96a0c5291e6efp-257L},
    {0xefcc194861654958p-202L, 0xd71a254e4eb7d438p-268L},
}};

// How far a series goes and how much of it is summed in pairs. The quick
// pass errs by at most about 2^-100 of the result; the careful pass, for the
// rare results that lie too close to a midpoint for the quick one to round,
// by about 2^-118.
struct Pass {
  int sineTerms, sinePaired;
  int cosineTerms, cosinePaired;
  Extended relativeError;
};
// On |r| ≤ π/4 the first omitted term is below 2^-111 (quick) and 2^-130
// (careful) of the sum; the terms summed singly below 2^-44 of it.
constexpr Pass kQuick = {13, 6, 14, 7, 0x1p-100L};
constexpr Pass kCareful = {17, 17, 18, 18, 0x1p-118L};

// Below this, sin x and tan x round to x and cos x to 1: the next term is
// under 2^-66 of the first.
constexpr Extended kTiny = 0x1p-33L;

// Below this (a little under π/4) the angle needs no reduction.
constexpr Extended kReductionNeeded = 0.78125L;

struct SineCosine {
  ExtendedPair sine, cosine;
};

// sin r = r + r·r²·S(r²), cos r = 1 + r²·C(r²).
ExtendedPair SineOfRemainder(ExtendedPair r, ExtendedPair square, const Pass& pass) {
  const auto series = std::span(kSineSeries).first(pass.sineTerms);
  const ExtendedPair sum = EvaluatePolynomial(series, pass.sinePaired, square);
  return Add(r, Multiply(Multiply(r, square), sum));
}

ExtendedPair CosineOfRemainder(ExtendedPair square, const Pass& pass) {
  const auto series = std::span(kCosineSeries).first(pass.cosineTerms);
  const ExtendedPair sum = EvaluatePolynomial(series, pass.cosinePaired, square);
  return Add({1, 0}, Multiply(square, sum));
}

// sin x and cos x, each to the pass's error.
SineCosine SineAndCosine(const QuarterTurns& turns, const Pass& pass, bool needSine,
                         bool needCosine) {
  const ExtendedPair r = turns.remainder;
  const ExtendedPair square = Multiply(r, r);
  const bool odd = (turns.quadrant & 1U) != 0;
  // An odd quadrant swaps sine and cosine.
  ExtendedPair sine{}, cosine{};
  if (odd ? needCosine : needSine) sine = SineOfRemainder(r, square, pass);
  if (odd ? needSine : needCosine) cosine = CosineOfRemainder(square, pass);
  if (odd) std::swap(sine, cosine), cosine = Negated(cosine);
  // Half a turn changes both signs.
  if ((turns.quadrant & 2U) != 0) sine = Negated(sine), cosine = Negated(cosine);
  return {sine, cosine};
}

enum class Function { Sine, Cosine, Tangent };

ExtendedPair Evaluate(Function function, const QuarterTurns& turns, const Pass& pass) {
  switch (function) {
    case Function::Sine: return SineAndCosine(turns, pass, true, false).sine;
    case Function::Cosine: return SineAndCosine(turns, pass, false, true).cosine;
    case Function::Tangent: break;
  }
  const SineCosine both = SineAndCosine(turns, pass, true, true);
  return Divide(both.sine, both.cosine);
}

// The quick pass, and the careful one when the quick one cannot tell the
// rounding.
Extended Rounded(Function function, Extended x) {
  const QuarterTurns turns = x < kReductionNeeded && x > -kReductionNeeded
                                 ? QuarterTurns{0, {x, 0}}
                                 : ReduceToQuarterTurns(x);
  const ExtendedPair quick = Evaluate(function, turns, kQuick);
  if (RoundsToHigh(quick, kQuick.relativeError)) return quick.high;
  const ExtendedPair careful = Evaluate(function, turns, kCareful);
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
