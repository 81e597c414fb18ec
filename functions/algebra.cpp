// The ten one-operand keys of the page "Алгебра": powers, the square root,
// logarithms, the reciprocal, exponentials and the factorial. They share one
// sequence of steps and differ only in what the table below gives each.
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

struct AlgebraKey {
  std::string_view historyText;
  // The error code of an argument outside the key's domain.
  std::optional<int> (*domainError)(double x);
  // Decimals of the argument in the history; none: the chosen number.
  std::optional<int> argumentDecimals;
  // A guarded key fails on a floating-point fault and on a result above the
  // bound; the square root is neither.
  bool guarded;
  Extended (*compute)(CalculatorState& state, Extended x);
};

std::optional<int> Anywhere(double) { return std::nullopt; }

std::optional<int> NegativeRadicand(double x) {
  if (x < 0) return 8;
  return std::nullopt;
}

std::optional<int> NotPositive(double x) {
  if (x <= 0) return 11;
  return std::nullopt;
}

std::optional<int> ZeroDivisor(double x) {
  if (x == 0) return 1;
  return std::nullopt;
}

// 2^63: every double of this magnitude or more is whole.
constexpr double kBeyondWholeTest = 9223372036854775808.0;

std::optional<int> NotWholeOrNegative(double x) {
  if (x < 0) return 12;
  if (x < kBeyondWholeTest && static_cast<double>(static_cast<std::int64_t>(x)) - x != 0) {
    return 12;
  }
  return std::nullopt;
}

Extended NaturalLogarithm(Extended x) { return std::log2(x) * std::numbers::ln2_v<Extended>; }

// Each product is stored as a double, so the running product overflows from
// 171! on. Arguments that do not fit the 32-bit counter have no result: an
// infinite value takes the path of a result above the bound.
Extended Factorial(CalculatorState& state, Extended n) {
  if (n > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<Extended>::infinity();
  }
  state.FactorialCounter = static_cast<std::int32_t>(n);
  state.CurrentNumber = 1;
  for (std::int32_t i = 1; i <= state.FactorialCounter; ++i) {
    state.CurrentNumber = static_cast<double>(i * static_cast<Extended>(state.CurrentNumber));
    // The overflow is already raised; the further products change nothing.
    if (std::isinf(state.CurrentNumber)) break;
  }
  return state.CurrentNumber;
}

constexpr AlgebraKey kSquare = {"квадратичная степень ", Anywhere, std::nullopt, true,
                                [](CalculatorState&, Extended x) { return x * x; }};
constexpr AlgebraKey kCube = {"кубическая степень ", Anywhere, std::nullopt, true,
                              [](CalculatorState&, Extended x) { return x * x * x; }};
constexpr AlgebraKey kSquareRoot = {"квадратичный корень ", NegativeRadicand, std::nullopt, false,
                                    [](CalculatorState&, Extended x) { return std::sqrt(x); }};
constexpr AlgebraKey kBinaryLogarithm = {
    "двоичный логарифм ", NotPositive, std::nullopt, true, [](CalculatorState&, Extended x) {
      return NaturalLogarithm(x) / std::numbers::ln2_v<Extended>;
    }};
constexpr AlgebraKey kNaturalLogarithm = {
    "натуральный логарифм ", NotPositive, std::nullopt, true,
    [](CalculatorState&, Extended x) { return NaturalLogarithm(x); }};
constexpr AlgebraKey kDecimalLogarithm = {
    "десятичный логарифм ", NotPositive, std::nullopt, true, [](CalculatorState&, Extended x) {
      return NaturalLogarithm(x) / std::numbers::ln10_v<Extended>;
    }};
constexpr AlgebraKey kReciprocal = {"1 делить на ", ZeroDivisor, std::nullopt, true,
                                    [](CalculatorState&, Extended x) { return 1 / x; }};
constexpr AlgebraKey kExponential = {"экспонента ", Anywhere, std::nullopt, true,
                                     [](CalculatorState&, Extended x) { return std::exp(x); }};
// Whole exponents go by repeated squaring, others through e^(x ln 10).
constexpr AlgebraKey kTenToThePower = {"10 в степени ", Anywhere, std::nullopt, true,
                                       [](CalculatorState&, Extended x) { return Power(10, x); }};
constexpr AlgebraKey kFactorial = {"факториал ", NotWholeOrNegative, 0, true, Factorial};

void AlgebraKeyClick(TBase& base, const AlgebraKey& key) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (const auto code = key.domainError(state.CurrentNumber)) return base.Fail(*code);

  state.ArgumentText =
      FormatNumber(state.CurrentNumber, key.argumentDecimals.value_or(state.MathExactness));
  const Extended x = state.CurrentNumber;
  if (key.guarded) {
    const auto result = Guarded([&] { return key.compute(state, x); });
    if (!result) return base.Error();
    state.CurrentNumber = *result;
    if (state.CurrentNumber > state.MaxNumber) return base.Fail(0);
  } else {
    state.CurrentNumber = static_cast<double>(key.compute(state, x));
  }

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.historyText) + state.ArgumentText + " = " + state.ResultText);
}

}  // namespace

void TBase::BitBtnToSquareClick() { AlgebraKeyClick(*this, kSquare); }
void TBase::BitBtnToCubeClick() { AlgebraKeyClick(*this, kCube); }
void TBase::BitBtnSquareRootClick() { AlgebraKeyClick(*this, kSquareRoot); }
void TBase::BitBtnLbXClick() { AlgebraKeyClick(*this, kBinaryLogarithm); }
void TBase::BitBtnLnXClick() { AlgebraKeyClick(*this, kNaturalLogarithm); }
void TBase::BitBtnLgXClick() { AlgebraKeyClick(*this, kDecimalLogarithm); }
void TBase::BitBtnXstepMinusOneClick() { AlgebraKeyClick(*this, kReciprocal); }
void TBase::BitBtnExpXClick() { AlgebraKeyClick(*this, kExponential); }
void TBase::BitBtn10XClick() { AlgebraKeyClick(*this, kTenToThePower); }
void TBase::BitBtnFactorialClick() { AlgebraKeyClick(*this, kFactorial); }
