// sin, cos and tan: the angle reduced to |r| ≤ π/4 (quarter_turns.cpp), then
// sin r and cos r in pairs of extended values. The quick pass takes r to
// within 1/64 of a point of a table, where short series in single extended
// values give the small rest; the careful pass, for the rare results that lie
// too close to a midpoint for the quick one to round, sums the whole Taylor
// series of r in pairs.
#include <array>
#include <span>
#include <utility>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
#include "core/extended_math/nearest_whole.h"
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

struct SineCosine {
  ExtendedPair sine, cosine;
};

// sin(k/32) and cos(k/32) for k = 0, 1, …, 26 as pairs (mpmath).
constexpr int kTableSteps = 32;
constexpr std::array<SineCosine, 27> kTable = {{
    {{0.0L, 0.0L}, {0x8000000000000000p-63L, 0.0L}},
    {{0xfff5557777437465p-69L, 0xfe41376d47919579p-134L},
     {0xffe000aaa93e9589p-64L, 0xaedb49d92928df73p-129L}},
    {{0xffd557776a76d5a6p-68L, -0xb6993425b4ad4d41p-134L},
     {0xff800aaa4fa69a65p-64L, 0xe1ee6509bc42b71fp-133L}},
    {{0xbfb808192a8720d8p-67L, -0xf4b9ffebf97bfe07p-134L},
     {0xfee035fbf35cda63p-64L, 0x815a9afc6daca37fp-130L}},
    {{0xff5577743771ae50p-67L, 0xd350ce43f13f0b4bp-133L},
     {0xfe00aa93eade9b6dp-64L, 0xf35094efb78c672bp-131L}},
    {{0x9f598962eb365a90p-66L, -0xa665264d1bc1535ep-131L},
     {0xfce1a053e621438bp-64L, 0xdac18edd188b7e15p-129L}},
    {{0xbee0817dd795a8adp-66L, 0xb50e23c97c2b12c4p-131L},
     {0xfb835efcf670dd2dp-64L, -0xc80c36dcb408af61p-131L}},
    {{0xde37c276e30ccb38p-66L, 0xd2b53d865582e452p-132L},
     {0xf9e63e1d9e8b6f6fp-64L, 0xb8a5aeb96d7b6704p-130L}},
    {{0xfd5776a798abb5d4p-66L, 0x9debdc7351e8b1afp-131L},
     {0xf80aa4fbef750ba8p-64L, -0xf859868d40d60eb8p-129L}},
    {{0x8e1beb2635c3b28cp-65L, 0xedfc1b9fe8ffc637p-133L},
     {0xf5f10a7bb77d3dfap-64L, 0xc1da8b5784278328p-132L}},
    {{0x9d6894bb4e9ec004p-65L, 0xf554121e0e69c511p-133L},
     {0xf399f500c9e9fd38p-64L, -0xa2cd51b384a8ef12p-129L}},
    {{0xac8de4fd17acb97cp-65L, 0xe97587fc195c8a44p-130L},
     {0xf105fa4d66b607a6p-64L, 0xfa89c084e4a40887p-129L}},
    {{0xbb8812abb2109e91p-65L, 0xa519d68926379761p-130L},
     {0xee35bf5ccac89053p-64L, -0xc9b889232cb16e07p-130L}},
    {{0xca535f4faa36252cp-65L, 0xc7b065f02a102847p-130L},
     {0xeb29f839f201fd14p-64L, -0x8d90d2fb0dd2b0e2p-129L}},
    {{0xd8ec182990b0b4a4p-65L, -0x90b2e67d464eb54ep-130L},
     {0xe7e367d2956cfb17p-64L, -0x92abdc357cc65ff5p-129L}},
    {{0xe74e971ea528f6d0p-65L, 0xdd7b494759fd810cp-131L},
     {0xe462dfc670d421abp-64L, 0xf468564048a3c51bp-130L}},
    {{0xf57743a2582f7f44p-65L, -0x9b43c9b027c8499ap-130L},
     {0xe0a94032dbea7ceep-64L, -0x8444c4ba0a0a4cf5p-129L}},
    {{0x81b149ce34caa5a5p-64L, -0xcd78397b01594aacp-131L},
     {0xdcb7777ac4207051p-64L, 0xd1e63c7d6f019d39p-129L}},
    {{0x88868625b4e1dbb2p-64L, 0xc4cc404cc08949c8p-130L},
     {0xd88e820b1526311ep-64L, -0xaa78410fcf9596b2p-130L}},
    {{0x8f39a191b2ba6123p-64L, -0xb80b617c54b80058p-129L},
     {0xd42f6a1b9f0168cep-64L, -0xfce3d09c3726cfb2p-132L}},
    {{0x95c8ef544210ec0cp-64L, -0xdc76c85aabec2f5dp-129L},
     {0xcf9b476c897c25c6p-64L, -0x80315e45819ee2a1p-129L}},
    {{0x9c32cba2b14156efp-64L, 0xa4ad89f0af32394dp-133L},
     {0xcad33f00658fe5e8p-64L, 0x812ef03ce99a839bp-130L}},
    {{0xa2759c0e79c35582p-64L, 0xa4f8656abea80b83p-129L},
     {0xc5d882d2ee48030cp-64L, 0xf80fa51d303c6901p-129L}},
    {{0xa88fcfebd9a8dd48p-64L, -0xe861c48830ede337p-131L},
     {0xc0ac518c8b6ae711p-64L, -0x8b90b8228de69d4ap-129L}},
    {{0xae7fe0b5fc786b2ep-64L, -0xd323c52a1d7eb6efp-129L},
     {0xbb4ff632a908f73fp-64L, -0xfab9f18d1899b12cp-130L}},
    {{0xb44452709a597529p-64L, 0xb226eca8694b3a22p-133L},
     {0xb5c4c7d4f7dae916p-64L, -0xa70f266169cb6ce6p-129L}},
    {{0xb9dbb406f52bbedep-64L, -0x9060db8254421c92p-129L},
     {0xb00c2937ab1efa8ep-64L, -0xd687c6f34c0d1734p-129L}},
}};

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
  const NearestWhole k = RoundToWhole(r.high * kTableSteps);
  // Exact: r.high is within a factor of two of the point.
  const ExtendedPair t = FastTwoSum(r.high - k.value / kTableSteps, r.low);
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
  if (!WithinTable(k.integer, kTable.size())) {
    const Extended failed = InvalidOperation();
    result = {{failed, 0}, {failed, 0}};
  } else if (k.integer == 0) {
    result = {FastTwoSum(t.high, t.low + sineRest), FastTwoSum(1, cosineRest)};
  } else {
    const ExtendedPair s = kTable[k.integer].sine;
    const ExtendedPair c = kTable[k.integer].cosine;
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
