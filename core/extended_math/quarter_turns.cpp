#include "core/extended_math/quarter_turns.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/extended_math/nearest_whole.h"
#include "core/extended_math/quarter_turns_tables.h"

namespace extended_math {

namespace {

using tables::kHalfPi1;
using tables::kHalfPi1High;
using tables::kHalfPi1Low;
using tables::kHalfPi2;
using tables::kHalfPi2High;
using tables::kHalfPi2Low;
using tables::kHalfPi3;
using tables::kTwoOverPi;
using tables::kTwoOverPiNearest;

// Below this the quarter turns are counted by a whole number of at most 28
// bits, and removed with the parts of π/2 (Cody and Waite's reduction).
constexpr Extended kNearbyLimit = 0x1p28L;
// The nearby reduction's absolute error stays below about 2^-160, so a
// remainder of at least this is known to about 2^-120 relative; a smaller one
// (an angle very close to a multiple of π/2) takes the exact reduction.
constexpr Extended kNearbySmallestRemainder = 0x1p-40L;

std::optional<QuarterTurns> ReduceNearby(Extended x) {
  // The nearest whole number to x·2/π, give or take one.
  const NearestWhole turns = RoundToWhole(x * kTwoOverPiNearest);
  const Extended n = turns.value;
  // Exact: x and n·kHalfPi1High are within a factor of two of each other.
  const Extended near = x - n * kHalfPi1High;
  const ExtendedPair a = TwoSum(near, -n * kHalfPi1Low);
  const ExtendedPair b = TwoSum(a.high, -n * kHalfPi2High);
  const Extended low = ((a.low + b.low) - n * kHalfPi2Low) - n * kHalfPi3;
  const ExtendedPair remainder = TwoSum(b.high, low);
  const Extended size = remainder.high < 0 ? -remainder.high : remainder.high;
  if (size < kNearbySmallestRemainder) return std::nullopt;
  return QuarterTurns{static_cast<unsigned>(turns.integer) & 3U, remainder};
}

// |x| = mantissa·2^exponent, for a finite nonzero x.
struct Decomposed {
  std::uint64_t mantissa;
  int exponent;
};

Decomposed Decompose(Extended x) {
  ExtendedBits bits{};
  std::memcpy(&bits, &x, 10);
  const int biased = bits.signAndExponent & 0x7fff;
  // A subnormal's exponent is that of the smallest normal.
  return {bits.mantissa, (biased == 0 ? 1 : biased) - 16383 - 63};
}

// 64 bits of a number held in words, most significant first, starting
// `offset` bits below its top; bits outside the words are zeros.
template <int kCount>
std::uint64_t BitsAt(const std::uint64_t (&words)[kCount], int offset) {
  auto word = [&](int i) -> std::uint64_t { return i >= 0 && i < kCount ? words[i] : 0; };
  const int index = offset >= 0 ? offset / 64 : -((63 - offset) / 64);
  const int shift = offset - 64 * index;
  if (shift == 0) return word(index);
  return (word(index) << shift) | (word(index + 1) >> (64 - shift));
}

__extension__ using UnsignedWide = unsigned __int128;

// Payne and Hanek's reduction: x·2/π modulo 4 from an exact product of x's
// mantissa with a 384-bit window of 2/π's bits. The window starts where the
// bits before it only add multiples of 4 (whole turns), and reaches far
// enough that the bits after it change the remainder by less than 2^-300.
QuarterTurns ReduceFar(Extended x) {
  const Decomposed d = Decompose(x);
  constexpr int kWindowWords = 6;
  const int first = d.exponent - 2 > 0 ? d.exponent - 2 : 0;
  std::uint64_t window[kWindowWords];
  for (int i = 0; i < kWindowWords; ++i) window[i] = BitsAt(kTwoOverPi, first + 64 * i);

  // product = mantissa·window, seven words.
  std::uint64_t product[kWindowWords + 1];
  UnsignedWide carry = 0;
  for (int i = kWindowWords - 1; i >= 0; --i) {
    const UnsignedWide sum = UnsignedWide{d.mantissa} * window[i] + carry;
    product[i + 1] = static_cast<std::uint64_t>(sum);
    carry = sum >> 64;
  }
  product[0] = static_cast<std::uint64_t>(carry);

  // The product's top `whole` bits are the whole part of x·2/π, the rest the
  // fraction.
  const int whole = 64 + d.exponent - first;
  unsigned quadrant = static_cast<unsigned>(BitsAt(product, whole - 2) >> 62);
  std::uint64_t fraction[kWindowWords];
  for (int i = 0; i < kWindowWords; ++i) fraction[i] = BitsAt(product, whole + 64 * i);

  // A fraction of a half or more is taken from the next quarter turn.
  const bool negative = (fraction[0] >> 63) != 0;
  if (negative) {
    quadrant = (quadrant + 1) & 3U;
    unsigned borrow = 1;  // two's complement: invert and add one
    for (int i = kWindowWords - 1; i >= 0; --i) {
      fraction[i] = ~fraction[i] + borrow;
      borrow = borrow && fraction[i] == 0;
    }
  }

  // The fraction's first 128 significant bits.
  int lead = 0;
  while (lead < 64 * kWindowWords && BitsAt(fraction, lead) == 0) lead += 64;
  if (lead >= 64 * kWindowWords) return {quadrant, {0, 0}};
  lead += std::countl_zero(BitsAt(fraction, lead));
  const ExtendedPair turns =
      FastTwoSum(static_cast<Extended>(BitsAt(fraction, lead)) * PowerOfTwo(-64 - lead),
                 static_cast<Extended>(BitsAt(fraction, lead + 64)) * PowerOfTwo(-128 - lead));

  // π/2 as a pair.
  constexpr ExtendedPair kHalfPi = {kHalfPi1, kHalfPi2};
  ExtendedPair remainder = Multiply(turns, kHalfPi);
  if (negative) remainder = Negated(remainder);
  if (x < 0) {
    remainder = Negated(remainder);
    quadrant = (4 - quadrant) & 3U;
  }
  return {quadrant, remainder};
}

}  // namespace

QuarterTurns ReduceToQuarterTurns(Extended x) {
  const Extended size = x < 0 ? -x : x;
  if (size < kNearbyLimit) {
    if (const auto nearby = ReduceNearby(x)) return *nearby;
  }
  return ReduceFar(x);
}

}  // namespace extended_math
