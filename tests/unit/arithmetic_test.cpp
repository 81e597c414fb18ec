#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/error_messages.h"
#include "core/extended_math/extended_math.h"
#include "core/float_guard.h"
#include "core/power.h"

namespace {

// Operands the optimiser cannot see, as the handlers' operands come from the
// display at run time.
volatile double opaqueHuge = 1e300;
volatile double opaqueTwelveThousand = 12000;
volatile double opaqueZero = 0;

TEST(FloatGuardTest, IntermediateOverflowFailsAlthoughTheResultIsFinite) {
  // 1 / cosh(12000): cosh leaves even the extended range, 1 / inf is 0.
  const double x = opaqueTwelveThousand;
  EXPECT_FALSE(Guarded([&] { return 1 / extended_math::Cosh(static_cast<Extended>(x)); }));
  // 1e300^2 is fine in extended precision but not as a stored double.
  const double huge = opaqueHuge;
  EXPECT_FALSE(Guarded([&] { return static_cast<Extended>(huge) * huge; }));
  // ... while dividing it back keeps the result in range.
  EXPECT_EQ(Guarded([&] { return static_cast<Extended>(huge) * huge / huge; }), 1e300);
}

TEST(FloatGuardTest, InvalidOperationAndDivisionByZeroFail) {
  const double zero = opaqueZero;
  EXPECT_FALSE(Guarded([&] { return static_cast<Extended>(zero) / zero; }));
  EXPECT_FALSE(Guarded([&] { return 1 / static_cast<Extended>(zero); }));
  EXPECT_FALSE(Guarded([&] { return extended_math::Log(static_cast<Extended>(zero) - 1); }));
}

TEST(FloatGuardTest, UnderflowAndInexactResultsPass) {
  const double x = opaqueTwelveThousand;
  // 1 / cosh(800) is too small for a double and is stored as 0.
  EXPECT_EQ(Guarded([&] { return 1 / extended_math::Cosh(static_cast<Extended>(x) / 15); }), 0.0);
  EXPECT_EQ(Guarded([&] { return static_cast<Extended>(1) / 3; }), 1.0 / 3);
}

TEST(FloatGuardTest, FlagsRaisedBeforeTheGuardDoNotCount) {
  const double zero = opaqueZero;
  volatile double nan = zero / zero;  // raises FE_INVALID outside any guard
  (void)nan;
  EXPECT_EQ(Guarded([] { return Extended{2}; }), 2.0);
}

struct PowerCase {
  double base;
  double exponent;
  double expected;  // NaN: the power fails
};

class PowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, FollowsThePowerRules) {
  const auto& [base, exponent, expected] = GetParam();
  // Copied: clang 14, which builds the sanitizers' tree, captures no structured binding.
  const auto result = Guarded([b = base, e = exponent] { return Power(b, e); });
  if (std::isnan(expected)) {
    EXPECT_FALSE(result) << base << " ^ " << exponent;
  } else {
    ASSERT_TRUE(result) << base << " ^ " << exponent;
    EXPECT_DOUBLE_EQ(*result, expected) << base << " ^ " << exponent;
  }
}

constexpr double kFails = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Rules, PowerTest,
                         testing::Values(PowerCase{0, 0, 1}, PowerCase{-5, 0, 1},
                                         PowerCase{0, 3, 0}, PowerCase{0, 2.5, 0},
                                         PowerCase{2, 10, 1024}, PowerCase{-2, 3, -8},
                                         PowerCase{-10, 29, -1e29}, PowerCase{2, -2, 0.25},
                                         PowerCase{9, 0.5, 3}, PowerCase{0, -1, kFails},
                                         PowerCase{0, -0.5, kFails}, PowerCase{-8, 0.5, kFails},
                                         PowerCase{-2, 3e9, kFails}, PowerCase{10, 400, kFails},
                                         PowerCase{1.001, 2147483647, kFails},
                                         PowerCase{2, 2147483648.0, kFails}));

TEST(PowerTest, WholeExponentsGoByExactSquaring) {
  // 3^40 is exact in the extended format; exp(40 ln 3) is not.
  EXPECT_EQ(static_cast<double>(Power(3, 40)), 12157665459056928801.0);
  EXPECT_EQ(Power(-1, 2147483647), -1);
}

TEST(ErrorMessagesTest, NumberedMessagesAreExact) {
  EXPECT_EQ(ErrorMessage(0), "Число слишком большое");
  EXPECT_EQ(ErrorMessage(4), "Секанс данного аргумента не существует");
  EXPECT_EQ(ErrorMessage(9),
            "Нельзя извлекать корень n-степени из положительных чисел если n не целое и "
            "меньше 2");
  EXPECT_EQ(ErrorMessage(19),
            "Данное значение не удовлетворяет области определения гипперболического "
            "арккосинуса ");
  EXPECT_EQ(ErrorMessage(23),
            "Данное значение не удовлетворяет области определения гипперболического "
            "арккосеканса");
  EXPECT_FALSE(ErrorMessage(-1));
  EXPECT_FALSE(ErrorMessage(24));
}

}  // namespace
