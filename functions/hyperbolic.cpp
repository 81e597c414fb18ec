// The six hyperbolic keys of the page "Геометрия": with Shift off the
// function of the plain number in the display, with Shift on its inverse.
// The unit of angle plays no part.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

struct HyperbolicKey {
  std::string_view word;
  // The error code of a zero argument, for the functions with a pole at 0.
  std::optional<int> zeroErrorCode;
  Extended (*function)(Extended x);

  std::string_view inverseWord;
  // The error code of an argument outside the inverse function's domain.
  std::optional<int> (*domainError)(Extended x);
  Extended (*inverse)(Extended x);
};

// The inverses follow ln(x + √(x² + 1)) and its kin. The odd ones are taken
// from the magnitude and given the sign of x, which keeps the value and
// avoids the cancellation of a large negative x.
Extended WithSignOf(Extended x, Extended ofMagnitude) { return x < 0 ? -ofMagnitude : ofMagnitude; }

Extended InverseSine(Extended x) {
  const Extended magnitude = std::fabs(x);
  return WithSignOf(x, std::log(magnitude + std::sqrt(magnitude * magnitude + 1)));
}

Extended InverseCosine(Extended x) { return std::log(x + std::sqrt(x * x - 1)); }

Extended InverseTangent(Extended x) { return std::log((1 + x) / (1 - x)) / 2; }

Extended InverseCotangent(Extended x) { return std::log((1 + x) / (x - 1)) / 2; }

Extended InverseSecant(Extended x) { return std::log((1 + std::sqrt(1 - x * x)) / x); }

Extended InverseCosecant(Extended x) {
  const Extended magnitude = std::fabs(x);
  return WithSignOf(x, std::log((1 + std::sqrt(magnitude * magnitude + 1)) / magnitude));
}

std::optional<int> Anywhere(Extended) { return std::nullopt; }

std::optional<int> CosineDomainError(Extended x) {
  if (x < 1) return 19;
  return std::nullopt;
}

// x = 1 is rejected before the quotient is formed.
std::optional<int> TangentDomainError(Extended x) {
  if (x == 1) return 20;
  const Extended q = (1 + x) / (1 - x);
  if (q < 0 || q == 0) return 20;
  return std::nullopt;
}

std::optional<int> CotangentDomainError(Extended x) {
  if (x == 1) return 21;
  const Extended q = (1 + x) / (x - 1);
  if (q < 0 || q == 0) return 21;
  return std::nullopt;
}

std::optional<int> SecantDomainError(Extended x) {
  if (x == 0) return 22;
  const Extended underRoot = 1 - x * x;
  if (underRoot < 0) return 22;
  const Extended q = (1 + std::sqrt(underRoot)) / x;
  if (q == 0 || q < 0) return 22;
  return std::nullopt;
}

std::optional<int> CosecantDomainError(Extended x) {
  if (x == 0) return 23;
  return std::nullopt;
}

constexpr HyperbolicKey kSine = {
    "гиперболический синус ",    std::nullopt, [](Extended x) { return std::sinh(x); },
    "гиперболический арксинус ", Anywhere,     InverseSine};
constexpr HyperbolicKey kCosine = {
    "гиперболический косинус ",    std::nullopt,      [](Extended x) { return std::cosh(x); },
    "гиперболический арккосинус ", CosineDomainError, InverseCosine};
constexpr HyperbolicKey kTangent = {
    "гиперболический тангенс ",    std::nullopt,       [](Extended x) { return std::tanh(x); },
    "гиперболический арктангенс ", TangentDomainError, InverseTangent};
constexpr HyperbolicKey kCotangent = {"гиперболический котангенс ",
                                      6,
                                      [](Extended x) { return 1 / std::tanh(x); },
                                      "гиперболический арккотангенс ",
                                      CotangentDomainError,
                                      InverseCotangent};
constexpr HyperbolicKey kSecant = {
    "гиперболический секанс ",    std::nullopt,      [](Extended x) { return 1 / std::cosh(x); },
    "гиперболический арксеканс ", SecantDomainError, InverseSecant};
constexpr HyperbolicKey kCosecant = {"гиперболический косеканс ",
                                     7,
                                     [](Extended x) { return 1 / std::sinh(x); },
                                     "гиперболический арккосеканс ",
                                     CosecantDomainError,
                                     InverseCosecant};

void DirectFunction(TBase& base, const HyperbolicKey& key) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (key.zeroErrorCode && state.CurrentNumber == 0) return base.Fail(*key.zeroErrorCode);

  const Extended x = state.CurrentNumber;
  const auto value = Guarded([&] { return key.function(x); });
  if (!value) return base.Error();
  state.AuxNumber = *value;
  if (state.AuxNumber > state.MaxNumber) return base.Fail(0);

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  state.ResultText = FormatNumber(state.AuxNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.word) + state.ArgumentText + " = " + state.ResultText);
}

void InverseFunction(TBase& base, const HyperbolicKey& key) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (const auto code = key.domainError(state.CurrentNumber)) return base.Fail(*code);

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  const Extended x = state.CurrentNumber;
  const auto value = Guarded([&] { return key.inverse(x); });
  if (!value) return base.Error();
  state.CurrentNumber = *value;

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.inverseWord) + state.ArgumentText + " = " + state.ResultText);
  EndShift(base);
}

void HyperbolicKeyClick(TBase& base, const HyperbolicKey& key) {
  if (base.State.ShiftOn) {
    InverseFunction(base, key);
  } else {
    DirectFunction(base, key);
  }
}

}  // namespace

void TBase::BitBtnShClick() { HyperbolicKeyClick(*this, kSine); }
void TBase::BitBtnChClick() { HyperbolicKeyClick(*this, kCosine); }
void TBase::BitBtnThClick() { HyperbolicKeyClick(*this, kTangent); }
void TBase::BitBtnCthClick() { HyperbolicKeyClick(*this, kCotangent); }
void TBase::BitBtnSechClick() { HyperbolicKeyClick(*this, kSecant); }
void TBase::BitBtnCschClick() { HyperbolicKeyClick(*this, kCosecant); }
