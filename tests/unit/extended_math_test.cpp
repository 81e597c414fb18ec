/*
 * Checks the extended-precision exponential, logarithm and hyperbolic functions at zeros,
 * infinities, NaNs and the edges of overflow. One table drives it: each row's function is called
 * with cleared floating-point flags, then the flags and the value are compared exactly, with no
 * tolerance.
 */
#include "core/extended_math/extended_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
// Underflow and inexact are left out on purpose: exp(-20000) rounds to 0 and must still count as
// flagless.
constexpr int kGuardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The plain function pointer lets one loop call every function under test.
struct SpecialCase {
  std::string name;
  Extended (*function)(Extended);
  Extended argument;
  Extended expected;  // a NaN: any NaN
  int flags;          // of the guard's three
};

// The special arguments, the exact results and the flags the guard reads,
// at the edges where they appear.
TEST(ExtendedMathTest, SpecialArgumentsAndFlags) {
  using namespace extended_math;
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  // Overflow is flagged only when a finite argument causes it: exp(20000) raises it, exp of
  // infinity returns infinity quietly. Likewise a NaN argument passes through without the invalid
  // flag, which ln(-1) must raise.
  const std::vector<SpecialCase> cases = {
      {"exp 0", Exp, 0, 1, 0},
      // The last argument whose exponential is finite, and the next one.
      {"exp below the overflow", Exp, 0xb.17217f7d1cf79abp+10L, 0xf.fffffffffffcd87p+16380L, 0},
      {"exp above the overflow", Exp, 0xb.17217f7d1cf79acp+10L, kInfinity, FE_OVERFLOW},
      {"exp far above it", Exp, 20000, kInfinity, FE_OVERFLOW},
      {"exp +inf", Exp, kInfinity, kInfinity, 0},
      {"exp -inf", Exp, -kInfinity, 0, 0},
      {"exp far below the subnormals", Exp, -20000, 0, 0},
      {"exp nan", Exp, nan, nan, 0},
      {"ln 1", Log, 1, 0, 0},
      {"ln 0", Log, 0, -kInfinity, FE_DIVBYZERO},
      {"ln -0", Log, -0.0L, -kInfinity, FE_DIVBYZERO},
      {"ln -1", Log, -1, nan, FE_INVALID},
      {"ln -inf", Log, -kInfinity, nan, FE_INVALID},
      {"ln +inf", Log, kInfinity, kInfinity, 0},
      {"ln of the smallest subnormal", Log, 0x1p-16445L, -0xb.21b38b6aa03736cp+10L, 0},
      {"log2 0", Log2, 0, -kInfinity, FE_DIVBYZERO},
      {"log2 -2", Log2, -2, nan, FE_INVALID},
      {"log2 2^-16445", Log2, 0x1p-16445L, -16445, 0},
      {"log2 2^16383", Log2, 0x1p16383L, 16383, 0},
      {"log2 1", Log2, 1, 0, 0},
      // sinh and cosh overflow an ln 2 later than exp.
      {"cosh below the overflow", Cosh, -0xb.174ddc031aec0e9p+10L, 0xf.fffffffffffd3dbp+16380L, 0},
      {"cosh above the overflow", Cosh, 0xb.174ddc031aec0eap+10L, kInfinity, FE_OVERFLOW},
      {"sinh below the overflow", Sinh, -0xb.174ddc031aec0e9p+10L, -0xf.fffffffffffd3dbp+16380L, 0},
      {"sinh above the overflow", Sinh, -0xb.174ddc031aec0eap+10L, -kInfinity, FE_OVERFLOW},
      {"sinh -inf", Sinh, -kInfinity, -kInfinity, 0},
      {"cosh -inf", Cosh, -kInfinity, kInfinity, 0},
      {"tanh far out", Tanh, -1e4L, -1, 0},
      {"tanh -inf", Tanh, -kInfinity, -1, 0},
      {"sinh -0", Sinh, -0.0L, -0.0L, 0},
      {"sinh nan", Sinh, nan, nan, 0},
      {"cosh nan", Cosh, nan, nan, 0},
      {"tanh nan", Tanh, nan, nan, 0},
      {"ln nan", Log, nan, nan, 0},
  };
  for (const SpecialCase& c : cases) {
    // Flags are sticky, so one left by the previous row would otherwise be charged to this one.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Volatile makes the result be stored, so the call cannot be dropped as unused.
    volatile Extended result = c.function(c.argument);
    // Equality catches a stray flag as well as a missing one. The flags are read before the
    // comparisons and the conversion to double below, which could raise their own.
    EXPECT_EQ(std::fetestexcept(kGuardFlags), c.flags) << c.name;
    // A NaN equals nothing, itself included, so it needs its own check.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(result)) << c.name;
    } else {
      EXPECT_EQ(result, c.expected) << c.name << ": " << static_cast<double>(result);
    }
  }
}

}  // namespace
