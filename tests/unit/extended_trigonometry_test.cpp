#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/extended_math/extended_math.h"
#include "tests/support/foreign_float_state.h"

namespace {

struct Case {
  std::string function;
  Extended argument;
  Extended rounded;  // the true value rounded to the nearest extended (MPFR)
};

Extended Call(const std::string& function, Extended x) {
  if (function == "Sin") return extended_math::Sin(x);
  if (function == "Cos") return extended_math::Cos(x);
  if (function == "Tan") return extended_math::Tan(x);
  if (function == "Atan") return extended_math::Atan(x);
  if (function == "Asin") return extended_math::Asin(x);
  if (function == "Acos") return extended_math::Acos(x);
  ADD_FAILURE() << "no function " << function;
  return 0;
}

constexpr int kFailureFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The hard spots of each function, where a reduction or a formula short of
// bits shows: the largest argument, the doubles and extended values nearest
// multiples of π/2, tiny arguments, the ends of [-1, 1].
TEST(ExtendedTrigonometryTest, CorrectlyRoundedAtTheHardSpots) {
  const Case cases[] = {
      {"Sin", LDBL_MAX, 0xf.dfd9d4b6d0e5f7cp-4L},
      {"Cos", LDBL_MAX, -0x8.00bbd0061d4f543p-6L},
      {"Tan", LDBL_MAX, -0xf.de654994ce86fdbp-1L},
      // The double nearest π/2 and π, the extended value nearest π/2.
      {"Tan", 0xc.90fdaa22168cp-3L, 0xe.814b3e18e6da706p+50L},
      {"Cos", 0xc.90fdaa22168cp-3L, 0x8.d313198a2e03707p-57L},
      {"Sin", 0xc.90fdaa22168cp-2L, 0x8.d313198a2e03707p-56L},
      {"Tan", 0xc.90fdaa22168c235p-3L, -0x8.a51e04daabda35fp+62L},
      {"Sin", 1e22L, -0xd.a29d5bb5f9cb87dp-4L},
      {"Cos", 1e22L, 0x8.5f167780e479c9ap-4L},
      // The double closest to a multiple of π/2.
      {"Sin", 0xb.562d931650ff8p+846L, 1},
      {"Sin", 0x1p-40L, 0x1p-40L},
      {"Cos", 0x1p-20L, 0xf.fffffffff8p-4L},
      {"Sin", -0.5L, -0xf.57743a2582f7f44p-5L},
      {"Cos", 2.5L, -0xc.d17bf7c2c5be958p-4L},
      {"Tan", -0x9.81f2eba8c8a2069p+9L, 0x8.7a286b23224d89fp+23L},
      {"Sin", -0.0L, -0.0L},
      {"Atan", 0.5L, 0xe.d63382b0dda7b45p-5L},
      {"Atan", -3.0L, -0x9.fe0bb5bd42affecp-3L},
      {"Atan", 1e30L, 0xc.90fdaa22168c235p-3L},
      {"Atan", 0x1p-50L, 0x1p-50L},
      {"Asin", 0.5L, 0x8.60a91c16b9b2c23p-4L},
      {"Asin", -0xf.ffffffbb47d05f6p-4L, -0xc.90e637bbdfd4858p-3L},
      {"Asin", 1.0L, 0xc.90fdaa22168c235p-3L},
      {"Acos", 0.5L, 0x8.60a91c16b9b2c23p-3L},
      {"Acos", 1 - 0x1p-60L, 0xb.504f333f9de6485p-33L},
      {"Acos", 1.0L, 0},
      {"Acos", -1.0L, 0xc.90fdaa22168c235p-2L},
      {"Acos", -0.75L, 0x9.ace937c9db6192bp-2L},
  };
  for (const Case& c : cases) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended result = Call(c.function, c.argument);
    EXPECT_EQ(result, c.rounded) << c.function << "(" << static_cast<double>(c.argument) << ")";
    EXPECT_EQ(std::signbit(result), std::signbit(c.rounded)) << c.function;
    EXPECT_EQ(std::fetestexcept(kFailureFlags), 0) << c.function << " raised a guarded flag";
  }
}

// Outside the domain: a NaN and the invalid-operation flag, and nothing else.
TEST(ExtendedTrigonometryTest, InvalidOutsideTheDomain) {
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  const Case cases[] = {
      {"Sin", infinity, 0}, {"Cos", -infinity, 0},      {"Tan", infinity, 0},
      {"Asin", 1.5L, 0},    {"Asin", -1 - 0x1p-63L, 0}, {"Acos", 1 + 0x1p-63L, 0},
      {"Acos", -2.0L, 0},   {"Asin", infinity, 0},
  };
  for (const Case& c : cases) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(Call(c.function, c.argument))) << c.function;
    EXPECT_EQ(std::fetestexcept(kFailureFlags), FE_INVALID) << c.function;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(extended_math::Atan(-infinity), -0xc.90fdaa22168c235p-3L);
  EXPECT_EQ(std::fetestexcept(kFailureFlags), 0);
}

// Without the calculator's own floating-point state (which every entry into
// the logic sets), the sum that rounds to a table's place rounds to a multiple
// of a larger power of two: at 53 bits tan −4867.897816751447 once read place
// 49,152 of a table of 27. Such a place is a failed computation, never a read;
// the sanitizer run shows any read that still goes beyond a table.
TEST(ExtendedTrigonometryTest, APlaceBeyondATableFailsInAForeignState) {
  const std::string functions[] = {"Sin", "Cos", "Tan", "Atan", "Asin", "Acos"};
  int failed = 0;
  int calls = 0;
  for (const ForeignFloatState& state : kForeignFloatStates) {
    // Unmasked, the first inexact result would trap.
    if ((state.x87ControlWord & 0x3F) != 0x3F) continue;
    for (const std::string& function : functions) {
      for (Extended x = 0.013L; x < 1e6L; x = x * 1.37L + 0.61L) {
        const Extended argument = function.starts_with("A") ? std::fmod(x, 1.0L) - 0.5L : -x;
        SetFloatState(state.x87ControlWord, 0x1F80);
        std::feclearexcept(FE_ALL_EXCEPT);
        const Extended value = Call(function, argument);
        const bool invalid = std::fetestexcept(FE_INVALID) != 0;
        SetCalculatorsFloatState();
        ++calls;
        if (invalid) ++failed;
        EXPECT_TRUE(invalid || std::isfinite(value)) << state.name << " " << function;
      }
    }
  }
  // Some places fall outside in these states, and each such one failed.
  EXPECT_GT(failed, 0) << "of " << calls;
  SetFloatState(0x027F, 0x1F80);
  std::feclearexcept(FE_ALL_EXCEPT);
  const Extended tangent = extended_math::Tan(-4867.897816751447L);
  const bool invalid = std::fetestexcept(FE_INVALID) != 0;
  SetCalculatorsFloatState();
  EXPECT_TRUE(invalid) << static_cast<double>(tangent);
}

}  // namespace
