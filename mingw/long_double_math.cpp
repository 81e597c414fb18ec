// The one extended-precision function of MinGW-w64's runtime the logic still
// calls, mended so that the calculator fails on Windows exactly as on Linux.
// (The elementary functions are the calculator's own, core/extended_math.)
//
// The linker routes the logic's calls of it here (--wrap, see CMakeLists.txt
// beside this file); __real_sqrtl is the runtime's own.
//
// The runtime's functions return NaNs without raising the invalid-operation
// flag that the calculator's guard tests: a NaN from a number raises it here.
#include <cfenv>
#include <cmath>

extern "C" {

long double __real_sqrtl(long double);

long double __wrap_sqrtl(long double x) {
  const long double root = __real_sqrtl(x);
  if (std::isnan(root) && !std::isnan(x)) std::feraiseexcept(FE_INVALID);
  return root;
}

}  // extern "C"
