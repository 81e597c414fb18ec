// The extended-precision maths functions of MinGW-w64's runtime, mended so
// that the calculator computes and fails on Windows exactly as on Linux.
//
// The linker routes the logic's calls of these functions here (--wrap, see
// CMakeLists.txt beside this file); __real_NAME is the runtime's own.
//
// Two faults are mended:
// - The runtime returns infinities and NaNs without raising the
//   floating-point flags that the calculator's guard tests. A finite argument
//   that gives an infinity raises the overflow flag (the division-by-zero flag
//   at a logarithm's pole), and an argument that is not a NaN but gives one
//   raises the invalid-operation flag.
// - sinl, cosl and tanl reduce their argument with the x87's 66-bit π, so
//   results drift away from the true ones as the argument grows: tan of the
//   double nearest π/2 came out as 16331778728383800 against the true
//   16331239353195370. The argument is reduced here instead, exactly, against
//   enough bits of 2/π, and the x87 functions only see |r| ≤ π/4, where they
//   are accurate.
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

using Extended = long double;

// 2/π, 1280 bits after the point, most significant first (computed from
// Machin's formula in integer arithmetic).
constexpr std::uint64_t kTwoOverPi[] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
    0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
};
constexpr int kTwoOverPiBits = 64 * static_cast<int>(std::size(kTwoOverPi));

// π/2 split into a long double and the long double of the rest.
constexpr Extended kHalfPiHigh = 0xc.90fdaa22168c235p-3L;
constexpr Extended kHalfPiLow = -0xe.ce675d1fc8f8cbbp-69L;

// Bit j (0 for the first bit after the point) of 2/π.
unsigned TwoOverPiBit(int j) {
  return static_cast<unsigned>(kTwoOverPi[j / 64] >> (63 - j % 64)) & 1U;
}

// Splits a long double into two halves of 32 bits each, for exact products.
void Split(Extended a, Extended& high, Extended& low) {
  constexpr Extended kSplitter = 4294967297.0L;  // 2^32 + 1
  const Extended t = kSplitter * a;
  high = t - (t - a);
  low = a - high;
}

// a·b as a sum high + low with no rounding error (Dekker's product).
void ExactProduct(Extended a, Extended b, Extended& high, Extended& low) {
  Extended ah, al, bh, bl;
  Split(a, ah, al);
  Split(b, bh, bl);
  high = a * b;
  low = ((ah * bh - high) + ah * bl + al * bh) + al * bl;
}

// The argument reduced: x = quadrant·π/2 + (high + low), |high + low| ≤ π/4.
struct Reduced {
  unsigned quadrant;
  Extended high;
  Extended low;
};

// Payne and Hanek's reduction: the fractional part of x·2/π from an exact
// product of x's 64-bit mantissa with a 256-bit window of 2/π's bits. The
// window starts where the bits before it only add multiples of 4 (whole
// turns), so every bit that matters is in it.
Reduced Reduce(Extended x) {
  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(x), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int e = exponent - 64;  // |x| = mantissa·2^e

  // The window: 256 bits of 2/π from bit first on, as eight 32-bit words.
  constexpr int kWindowBits = 256;
  const int first = e - 2 > 0 ? e - 2 : 0;
  std::uint32_t window[8] = {};
  for (int i = 0; i < kWindowBits; ++i) {
    if (TwoOverPiBit(first + i)) window[i / 32] |= 1U << (31 - i % 32);
  }

  // product = mantissa·window, ten 32-bit words, most significant first.
  std::uint32_t product[10] = {};
  const std::uint32_t m[2] = {static_cast<std::uint32_t>(mantissa >> 32),
                              static_cast<std::uint32_t>(mantissa)};
  for (int i = 1; i >= 0; --i) {
    std::uint64_t carry = 0;
    for (int j = 7; j >= 0; --j) {
      const int k = i + j + 1;
      const std::uint64_t sum = static_cast<std::uint64_t>(m[i]) * window[j] + product[k] + carry;
      product[k] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    product[i] = static_cast<std::uint32_t>(carry);
  }

  // x·2/π = product·2^-point, where point counts the fractional bits.
  const int point = first + kWindowBits - e;
  // The bits of the product from 2^1 down, left-aligned: bit 0 of aligned is
  // the 2s bit of x·2/π.
  constexpr int kProductBits = 320;
  auto bit = [&](int fromTop) -> unsigned {
    if (fromTop < 0 || fromTop >= kProductBits) return 0;
    return (product[fromTop / 32] >> (31 - fromTop % 32)) & 1U;
  };
  const int twos = kProductBits - point - 2;  // index of the 2s bit
  unsigned quadrant = (bit(twos) << 1) | bit(twos + 1);
  // The fraction, 256 bits of it, in four 64-bit words.
  std::uint64_t f[4] = {};
  for (int i = 0; i < 256; ++i) {
    if (bit(twos + 2 + i)) f[i / 64] |= std::uint64_t{1} << (63 - i % 64);
  }
  // A fraction of a half or more is taken from the next quadrant, negative.
  const bool negative = (f[0] >> 63) != 0;
  if (negative) {
    quadrant = (quadrant + 1) & 3U;
    unsigned borrow = 1;  // two's complement: invert and add one
    for (int i = 3; i >= 0; --i) {
      f[i] = ~f[i] + borrow;
      borrow = borrow && f[i] == 0;
    }
  }
  // Normalise so that the first word holds 64 significant bits.
  int shift = 0;
  while (f[0] == 0 && shift < 192) {
    f[0] = f[1], f[1] = f[2], f[2] = f[3], f[3] = 0;
    shift += 64;
  }
  if (f[0] == 0) return {quadrant, 0, 0};
  const int lead = std::countl_zero(f[0]);
  if (lead > 0) {
    f[0] = (f[0] << lead) | (f[1] >> (64 - lead));
    f[1] = (f[1] << lead) | (f[2] >> (64 - lead));
  }
  shift += lead;
  const Extended high = std::ldexp(static_cast<Extended>(f[0]), -64 - shift);
  const Extended low = std::ldexp(static_cast<Extended>(f[1]), -128 - shift);

  // r = (high + low)·π/2, kept as a sum of two long doubles.
  Extended product_high, product_low;
  ExactProduct(high, kHalfPiHigh, product_high, product_low);
  product_low += low * kHalfPiHigh + high * kHalfPiLow;
  Extended r = product_high + product_low;
  Extended rLow = product_low - (r - product_high);
  if (negative) r = -r, rLow = -rLow;
  if (std::signbit(x)) {
    r = -r, rLow = -rLow;
    quadrant = (4 - quadrant) & 3U;
  }
  return {quadrant, r, rLow};
}

// Arguments this large are beyond every double and beyond the bits of 2/π
// kept above; the calculator never passes one.
bool NeedsReduction(Extended x) {
  return std::isfinite(x) && std::fabs(x) > 0.78L && std::fabs(x) < 0x1p1024L;
}

void Raise(int flag) { std::feraiseexcept(flag); }

// Raises what the runtime left out: invalid for a NaN from a number,
// overflow (or, at a pole, division by zero) for an infinity from a finite
// argument.
Extended Flagged(Extended x, Extended result, bool pole = false) {
  if (std::isnan(result) && !std::isnan(x)) Raise(FE_INVALID);
  if (std::isinf(result) && std::isfinite(x)) Raise(pole ? FE_DIVBYZERO : FE_OVERFLOW);
  return result;
}

}  // namespace

extern "C" {

Extended __real_sinl(Extended);
Extended __real_cosl(Extended);
Extended __real_tanl(Extended);
Extended __real_expl(Extended);
Extended __real_logl(Extended);
Extended __real_log2l(Extended);
Extended __real_sqrtl(Extended);
Extended __real_sinhl(Extended);
Extended __real_coshl(Extended);
Extended __real_tanhl(Extended);
Extended __real_asinl(Extended);
Extended __real_acosl(Extended);
Extended __real_atanl(Extended);

// sin(r + d) ≈ sin r + d·cos r, and likewise below: d is below an ulp of r.
Extended __wrap_sinl(Extended x) {
  if (!NeedsReduction(x)) return Flagged(x, __real_sinl(x));
  const Reduced a = Reduce(x);
  const Extended s = __real_sinl(a.high), c = __real_cosl(a.high);
  switch (a.quadrant) {
    case 0: return s + a.low * c;
    case 1: return c - a.low * s;
    case 2: return -(s + a.low * c);
    default: return -(c - a.low * s);
  }
}

Extended __wrap_cosl(Extended x) {
  if (!NeedsReduction(x)) return Flagged(x, __real_cosl(x));
  const Reduced a = Reduce(x);
  const Extended s = __real_sinl(a.high), c = __real_cosl(a.high);
  switch (a.quadrant) {
    case 0: return c - a.low * s;
    case 1: return -(s + a.low * c);
    case 2: return -(c - a.low * s);
    default: return s + a.low * c;
  }
}

Extended __wrap_tanl(Extended x) {
  if (!NeedsReduction(x)) return Flagged(x, __real_tanl(x));
  const Reduced a = Reduce(x);
  const Extended t = __real_tanl(a.high);
  const Extended tangent = t + a.low * (1 + t * t);
  // tan(r + π/2) = -1/tan r
  return a.quadrant % 2 == 0 ? tangent : -1 / tangent;
}

Extended __wrap_expl(Extended x) { return Flagged(x, __real_expl(x)); }
Extended __wrap_logl(Extended x) { return Flagged(x, __real_logl(x), x == 0); }
Extended __wrap_log2l(Extended x) { return Flagged(x, __real_log2l(x), x == 0); }
Extended __wrap_sqrtl(Extended x) { return Flagged(x, __real_sqrtl(x)); }
Extended __wrap_sinhl(Extended x) { return Flagged(x, __real_sinhl(x)); }
Extended __wrap_coshl(Extended x) { return Flagged(x, __real_coshl(x)); }
Extended __wrap_tanhl(Extended x) { return Flagged(x, __real_tanhl(x)); }
Extended __wrap_asinl(Extended x) { return Flagged(x, __real_asinl(x)); }

// The runtime's acosl is atan2(√(1 - x·x), x): near |x| = 1 the rounding of
// x·x decides the small result. Here x² is taken exactly.
Extended __wrap_acosl(Extended x) {
  if (!(std::fabs(x) <= 1)) return Flagged(x, __real_acosl(x));
  Extended square, error;
  ExactProduct(x, x, square, error);
  return atan2l(__real_sqrtl((1 - square) - error), x);
}
Extended __wrap_atanl(Extended x) { return Flagged(x, __real_atanl(x)); }

}  // extern "C"
