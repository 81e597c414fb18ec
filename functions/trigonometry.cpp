// The six trigonometric keys of the page "Геометрия": with Shift off the
// function of an angle in the chosen unit, with Shift on the inverse function,
// whose angle is always in radians.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

// The function whose exact zero makes the direct function undefined.
enum class Pole { None, Cosine, Sine };

struct TrigonometricKey {
  std::string_view word;
  Pole pole;
  int poleErrorCode;
  // sin and cos can neither fail nor leave the bound; the others are guarded.
  bool guarded;
  Extended (*function)(Extended radians);

  std::string_view inverseWord;
  // The error code of an argument outside the inverse function's domain.
  std::optional<int> (*domainError)(Extended x);
  Extended (*inverse)(Extended x);
};

std::optional<int> OutsideUnitInterval(Extended x, int errorCode) {
  if (x > 1 || x < -1) return errorCode;
  return std::nullopt;
}

// Admits exactly the numbers of magnitude 1 or more.
std::optional<int> ReciprocalOutsideUnitInterval(Extended x, int errorCode) {
  if (x == 0) return errorCode;
  const Extended reciprocal = 1 / x;
  if (reciprocal < -1 || reciprocal > 1) return errorCode;
  return std::nullopt;
}

std::optional<int> Anywhere(Extended) { return std::nullopt; }

// The arccotangent from the arcsine, in three steps that run one after the
// other; the result lies in (0, π).
Extended Arccotangent(Extended x) {
  if (x > 0) x = std::asin(1 / std::sqrt(x * x + 1));
  if (x < 0) x = std::numbers::pi_v<Extended> - std::asin(1 / std::sqrt(x * x + 1));
  if (x == 0) x = std::asin(Extended{1});
  return x;
}

constexpr TrigonometricKey kSine = {
    "синус ",
    Pole::None,
    0,
    false,
    [](Extended x) { return std::sin(x); },
    "арксинус ",
    [](Extended x) { return OutsideUnitInterval(x, 15); },
    [](Extended x) { return std::asin(x); },
};

constexpr TrigonometricKey kCosine = {
    "косинус ",
    Pole::None,
    0,
    false,
    [](Extended x) { return std::cos(x); },
    "арккосинус ",
    [](Extended x) { return OutsideUnitInterval(x, 16); },
    [](Extended x) { return std::acos(x); },
};

constexpr TrigonometricKey kTangent = {
    "Тангенс ",
    Pole::Cosine,
    2,
    true,
    [](Extended x) { return std::tan(x); },
    "арктангенс ",
    Anywhere,
    [](Extended x) { return std::atan(x); },
};

constexpr TrigonometricKey kCotangent = {
    "котангенс ",
    Pole::Sine,
    3,
    true,
    [](Extended x) { return 1 / std::tan(x); },
    "арккотангенс ",
    Anywhere,
    Arccotangent,
};

constexpr TrigonometricKey kSecant = {
    "секанс ",
    Pole::Cosine,
    4,
    true,
    [](Extended x) { return 1 / std::cos(x); },
    "арксеканс ",
    [](Extended x) { return ReciprocalOutsideUnitInterval(x, 17); },
    [](Extended x) { return std::acos(1 / x); },
};

constexpr TrigonometricKey kCosecant = {
    "косеканс ",
    Pole::Sine,
    5,
    true,
    [](Extended x) { return 1 / std::sin(x); },
    "арккосеканс ",
    [](Extended x) { return ReciprocalOutsideUnitInterval(x, 18); },
    [](Extended x) { return std::asin(1 / x); },
};

// The comparison is exact: no tolerance.
bool AtPole(Pole pole, Extended radians) {
  switch (pole) {
    case Pole::Cosine: return std::cos(radians) == 0;
    case Pole::Sine: return std::sin(radians) == 0;
    case Pole::None: break;
  }
  return false;
}

void DirectFunction(TBase& base, const TrigonometricKey& key) {
  CalculatorState& state = base.State;
  // The angle conversion reads the display itself.
  if (base.DisplayText().empty()) return;
  if (!base.TransformAngle()) return;
  if (state.CurrentNumber > state.MaxNumber) return base.Fail(0);
  if (AtPole(key.pole, state.CurrentNumber)) return base.Fail(key.poleErrorCode);

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  const Extended radians = state.CurrentNumber;
  if (key.guarded) {
    const auto value = Guarded([&] { return key.function(radians); });
    if (!value) return base.Error();
    state.CurrentNumber = *value;
    if (state.CurrentNumber > state.MaxNumber) return base.Fail(0);
  } else {
    state.CurrentNumber = static_cast<double>(key.function(radians));
  }

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.word) + state.ArgumentText + " радиан = " + state.ResultText);
}

void InverseFunction(TBase& base, const TrigonometricKey& key) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (const auto code = key.domainError(state.CurrentNumber)) return base.Fail(*code);

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  const Extended x = state.CurrentNumber;
  const auto angle = Guarded([&] { return key.inverse(x); });
  if (!angle) return base.Error();
  state.CurrentNumber = *angle;

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.inverseWord) + state.ArgumentText + " = " + state.ResultText +
                        " радиан");
  EndShift(base);
}

void TrigonometricKeyClick(TBase& base, const TrigonometricKey& key) {
  if (base.State.ShiftOn) {
    InverseFunction(base, key);
  } else {
    DirectFunction(base, key);
  }
}

}  // namespace

void TBase::BitBtnSinClick() { TrigonometricKeyClick(*this, kSine); }
void TBase::BitBtnCosClick() { TrigonometricKeyClick(*this, kCosine); }
void TBase::BitBtnTgClick() { TrigonometricKeyClick(*this, kTangent); }
void TBase::BitBtnCtgClick() { TrigonometricKeyClick(*this, kCotangent); }
void TBase::BitBtnSecClick() { TrigonometricKeyClick(*this, kSecant); }
void TBase::BitBtnCosecClick() { TrigonometricKeyClick(*this, kCosecant); }
