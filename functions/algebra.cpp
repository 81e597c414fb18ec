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
#include "core/extended_math/extended_math.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/tbase.h"
#include "core/whole_number.h"
#include "functions/function_keys.h"

namespace {

struct AlgebraKey {
  std::string_view historyText;
  // The error of an argument outside the key's domain.
  std::optional<ErrorNumber> (*domainError)(Extended x);
  // Decimals of the argument in the history; none: the chosen number.
  std::optional<int> argumentDecimals;
  // A guarded key fails on a floating-point fault and on a result above the
  // bound; the square root is neither.
  bool guarded;
  Extended (*compute)(CalculatorState& state, Extended x);
};

std::optional<ErrorNumber> NegativeRadicand(Extended x) {
  if (x < 0) return kNegativeSquareRoot;
  return std::nullopt;
}

std::optional<ErrorNumber> NotPositive(Extended x) {
  if (x <= 0) return kLogarithmDomain;
  return std::nullopt;
}

std::optional<ErrorNumber> ZeroDivisor(Extended x) {
  if (x == 0) return kDivisionByZero;
  return std::nullopt;
}

// The argument is the display's number, a double.
std::optional<ErrorNumber> NotWholeOrNegative(Extended x) {
  if (x < 0 || !IsWhole(static_cast<double>(x))) return kFactorialDomain;
  return std::nullopt;
}

// The logarithms are computed the way this calculator has always computed
// them, on the processor's model: ln x is the base-2 logarithm scaled by the
// extended ln 2, and lb x and lg x divide that natural logarithm by the
// extended ln 2 and ln 10. Each takes two roundings where extended_math::Log
// (or Log2 for lb) would take one, and that is on purpose: the results stay
// the calculator's own to the last bit. Over a million arguments spread
// from e^-20 to e^20, the single-rounding functions store another double for
// 14 of them (ln) and for 71 (lb): a result one unit apart in its last place,
// which a later operation can carry into the digits shown.
Extended NaturalLogarithm(Extended x) {
  return extended_math::Log2(x) * std::numbers::ln2_v<Extended>;
}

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

constexpr AlgebraKey kSquare = {"квадратичная степень ", AnyArgument, std::nullopt, true,
                                [](CalculatorState&, Extended x) { return x * x; }};
constexpr AlgebraKey kCube = {"кубическая степень ", AnyArgument, std::nullopt, true,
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
constexpr AlgebraKey kExponential = {
    "экспонента ", AnyArgument, std::nullopt, true,
    [](CalculatorState&, Extended x) { return extended_math::Exp(x); }};
// Whole exponents go by repeated squaring, others through e^(x ln 10).
constexpr AlgebraKey kTenToThePower = {"10 в степени ", AnyArgument, std::nullopt, true,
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
    if (!base.ComputeGuarded(state.CurrentNumber, [&] { return key.compute(state, x); })) return;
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
