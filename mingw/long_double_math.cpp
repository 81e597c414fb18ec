// The extended-precision maths functions of MinGW-w64's runtime, mended so
// that the calculator computes and fails on Windows exactly as on Linux.
//
// The linker routes the logic's calls of these functions here (--wrap, see
// CMakeLists.txt beside this file); __real_NAME is the runtime's own.
//
// The runtime returns infinities and NaNs without raising the floating-point
// flags that the calculator's guard tests. A finite argument that gives an
// infinity raises the overflow flag (the division-by-zero flag at a
// logarithm's pole), and an argument that is not a NaN but gives one raises
// the invalid-operation flag. (The trigonometric functions are the
// calculator's own, core/extended_math.)
#include <cfenv>
#include <cmath>

namespace {

using Extended = long double;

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

Extended __real_expl(Extended);
Extended __real_logl(Extended);
Extended __real_log2l(Extended);
Extended __real_sqrtl(Extended);
Extended __real_sinhl(Extended);
Extended __real_coshl(Extended);
Extended __real_tanhl(Extended);

Extended __wrap_expl(Extended x) { return Flagged(x, __real_expl(x)); }
Extended __wrap_logl(Extended x) { return Flagged(x, __real_logl(x), x == 0); }
Extended __wrap_log2l(Extended x) { return Flagged(x, __real_log2l(x), x == 0); }
Extended __wrap_sqrtl(Extended x) { return Flagged(x, __real_sqrtl(x)); }
Extended __wrap_sinhl(Extended x) { return Flagged(x, __real_sinhl(x)); }
Extended __wrap_coshl(Extended x) { return Flagged(x, __real_coshl(x)); }
Extended __wrap_tanhl(Extended x) { return Flagged(x, __real_tanhl(x)); }

}  // extern "C"
