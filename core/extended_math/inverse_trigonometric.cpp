// atan, asin and acos: asin and acos are arctangents of exact expressions of
// x (1 − x and 1 + x are pairs with no rounding), and the arctangent takes its
// argument to [0, 1], then to within 1/64 of a point of a table.
#include <array>
#include <span>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/extended_pair.h"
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

// How far the series goes and how much of it is summed in pairs: for |t| ≤
// 1/64 the first omitted term is below 2^-111 (quick) and 2^-140 (careful) of
// the sum, the terms summed singly below 2^-50 of it. The quick pass errs by
// at most about 2^-100 of the result, the careful one by about 2^-118.
struct Pass {
  int terms, paired;
  Extended relativeError;
};
constexpr Pass kQuick = {8, 3, 0x1p-100L};
constexpr Pass kCareful = {12, 12, 0x1p-118L};

// Below this, atan x and asin x round to x: the next term is under 2^-66 of
// the first.
constexpr Extended kTiny = 0x1p-33L;
// Beyond this atan x rounds to π/2's nearest extended value: 1/x is under
// 2^-70, and π/2 lies a quarter of a unit from that value.
constexpr Extended kHuge = 0x1p70L;

// atan x for 0 ≤ x ≤ 1 (a little more is harmless): atan x = atan c + atan t
// with c = k/32 the nearest point and t = (x − c)/(1 + x·c), |t| ≤ 1/64.
ExtendedPair ArctangentOfReduced(ExtendedPair x, const Pass& pass) {
  const int k = static_cast<int>(x.high * kTableSteps + 0.5L);
  ExtendedPair t = x;
  if (k > 0) {
    const Extended c = static_cast<Extended>(k) / kTableSteps;
    // Exact: x.high is within a factor of two of c.
    const ExtendedPair difference = TwoSum(x.high - c, x.low);
    t = Divide(difference, Add({1, 0}, ExactProduct(x, c)));
  }
  const ExtendedPair square = Multiply(t, t);
  const auto series = std::span(kArctangentSeries).first(pass.terms);
  const ExtendedPair sum = EvaluatePolynomial(series, pass.paired, square);
  const ExtendedPair arctangent = Add(t, Multiply(Multiply(t, square), sum));
  return k > 0 ? Add(kArctangentTable[k], arctangent) : arctangent;
}

// atan y for y ≥ 0; beyond 1, atan y = π/2 − atan(1/y).
ExtendedPair ArctangentOfPair(ExtendedPair y, const Pass& pass) {
  if (y.high <= 1) return ArctangentOfReduced(y, pass);
  return Subtract(kHalfPi, ArctangentOfReduced(Divide({1, 0}, y), pass));
}

// The quick pass, and the careful one when the quick one cannot tell the
// rounding.
template <class Evaluate>
Extended Rounded(Evaluate evaluate) {
  const ExtendedPair quick = evaluate(kQuick);
  if (RoundsToHigh(quick, kQuick.relativeError)) return quick.high;
  const ExtendedPair careful = evaluate(kCareful);
  return careful.high + careful.low;
}

}  // namespace

Extended Atan(Extended x) {
  if (x != x) return x + x;
  const Extended size = x < 0 ? -x : x;
  if (size < kTiny) return x;
  if (size > kHuge) return x < 0 ? -kHalfPi.high : kHalfPi.high;
  const Extended arctangent = Rounded([&](const Pass& pass) {
    return ArctangentOfPair({size, 0}, pass);
  });
  return x < 0 ? -arctangent : arctangent;
}

// asin x = atan(x/√((1 − x)(1 + x))).
Extended Asin(Extended x) {
  if (x != x) return x + x;
  const Extended size = x < 0 ? -x : x;
  if (size > 1) return InvalidOperation();
  if (size < kTiny) return x;
  if (size == 1) return x < 0 ? -kHalfPi.high : kHalfPi.high;
  const Extended arcsine = Rounded([&](const Pass& pass) {
    const ExtendedPair cosine = SquareRoot(Multiply(TwoSum(1, -size), TwoSum(1, size)));
    return ArctangentOfPair(Divide({size, 0}, cosine), pass);
  });
  return x < 0 ? -arcsine : arcsine;
}

// acos x = 2·atan √((1 − x)/(1 + x)), free of cancellation near both ends.
Extended Acos(Extended x) {
  if (x != x) return x + x;
  if (x > 1 || x < -1) return InvalidOperation();
  if (x == -1) return kPi.high;
  return Rounded([&](const Pass& pass) {
    const ExtendedPair half =
        ArctangentOfPair(SquareRoot(Divide(TwoSum(1, -x), TwoSum(1, x))), pass);
    return ExtendedPair{2 * half.high, 2 * half.low};
  });
}

}  // namespace extended_math
