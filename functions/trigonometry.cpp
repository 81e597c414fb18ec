// The six trigonometric keys of the page "Геометрия": with Shift off the
// function of an angle in the chosen unit, with Shift on the inverse function,
// whose angle is always in radians.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/extended_math/extended_math.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/angle_units.h"
#include "functions/function_keys.h"

namespace {

// The function whose exact zero makes the direct function undefined.
enum class Pole { None, Cosine, Sine };

// The value of a direct function at a whole number of eighths of a turn: an
// exact number, a pole, or an irrational value left to the computation.
enum class Exact { Computed, Pole, Zero, One, MinusOne };
using ExactValues = std::array<Exact, 8>;  // at 0, 45, 90, ... 315 degrees

constexpr Exact C = Exact::Computed;
constexpr Exact P = Exact::Pole;
constexpr Exact Z = Exact::Zero;
constexpr Exact U = Exact::One;
constexpr Exact M = Exact::MinusOne;

struct TrigonometricKey {
  std::string_view word;
  Pole pole;
  std::optional<ErrorNumber> poleError;
  // sin and cos can neither fail nor leave the bound; the others are guarded.
  bool guarded;
  Extended (*function)(Extended radians);
  // Its values at whole eighths of a turn in degrees and grads.
  ExactValues exact;
  // Its angle is in radians, whatever the unit.
  InverseFunction inverse;
};

std::optional<ErrorNumber> OutsideUnitInterval(Extended x, ErrorNumber error) {
  if (x > 1 || x < -1) return error;
  return std::nullopt;
}

// Admits exactly the numbers of magnitude 1 or more.
std::optional<ErrorNumber> ReciprocalOutsideUnitInterval(Extended x, ErrorNumber error) {
  if (x == 0) return error;
  const Extended reciprocal = 1 / x;
  if (reciprocal < -1 || reciprocal > 1) return error;
  return std::nullopt;
}

// The arccotangent from the arcsine, in three steps that run one after the
// other; the result lies in (0, π).
Extended Arccotangent(Extended x) {
  if (x > 0) x = extended_math::Asin(1 / std::sqrt(x * x + 1));
  if (x < 0) x = std::numbers::pi_v<Extended> - extended_math::Asin(1 / std::sqrt(x * x + 1));
  if (x == 0) x = extended_math::Asin(Extended{1});
  return x;
}

constexpr TrigonometricKey kSine = {
    "синус ",
    Pole::None,
    std::nullopt,
    false,
    [](Extended x) { return extended_math::Sin(x); },
    {Z, C, U, C, Z, C, M, C},
    {"арксинус ", [](Extended x) { return OutsideUnitInterval(x, kArcsineDomain); },
     [](Extended x) { return extended_math::Asin(x); }},
};

constexpr TrigonometricKey kCosine = {
    "косинус ",
    Pole::None,
    std::nullopt,
    false,
    [](Extended x) { return extended_math::Cos(x); },
    {U, C, Z, C, M, C, Z, C},
    {"арккосинус ", [](Extended x) { return OutsideUnitInterval(x, kArccosineDomain); },
     [](Extended x) { return extended_math::Acos(x); }},
};

constexpr TrigonometricKey kTangent = {
    "Тангенс ",
    Pole::Cosine,
    kNoTangent,
    true,
    [](Extended x) { return extended_math::Tan(x); },
    {Z, U, P, M, Z, U, P, M},
    {"арктангенс ", AnyArgument, [](Extended x) { return extended_math::Atan(x); }},
};

constexpr TrigonometricKey kCotangent = {
    "котангенс ",
    Pole::Sine,
    kNoCotangent,
    true,
    [](Extended x) { return 1 / extended_math::Tan(x); },
    {P, U, Z, M, P, U, Z, M},
    {"арккотангенс ", AnyArgument, Arccotangent},
};

constexpr TrigonometricKey kSecant = {
    "секанс ",
    Pole::Cosine,
    kNoSecant,
    true,
    [](Extended x) { return 1 / extended_math::Cos(x); },
    {U, C, P, C, M, C, P, C},
    {"арксеканс ", [](Extended x) { return ReciprocalOutsideUnitInterval(x, kArcsecantDomain); },
     [](Extended x) { return extended_math::Acos(1 / x); }},
};

constexpr TrigonometricKey kCosecant = {
    "косеканс ",
    Pole::Sine,
    kNoCosecant,
    true,
    [](Extended x) { return 1 / extended_math::Sin(x); },
    {P, C, U, C, P, C, M, C},
    {"арккосеканс ",
     [](Extended x) { return ReciprocalOutsideUnitInterval(x, kArccosecantDomain); },
     [](Extended x) { return extended_math::Asin(1 / x); }},
};

// The comparison is exact: no tolerance.
bool AtPole(Pole pole, Extended radians) {
  switch (pole) {
    case Pole::Cosine: return extended_math::Cos(radians) == 0;
    case Pole::Sine: return extended_math::Sin(radians) == 0;
    case Pole::None: break;
  }
  return false;
}

// The key's value at the angle as typed in degrees or grads, where it is
// exact: the converted double is never exactly a multiple of π/4.
Exact ExactAt(const CalculatorState& state, const TrigonometricKey& key) {
  const std::optional<int> eighths = WholeEighthsOfTurn(state.AuxNumber, state.UnitofAngle);
  return eighths ? key.exact[static_cast<std::size_t>(*eighths)] : Exact::Computed;
}

double ExactNumber(Exact exact) {
  switch (exact) {
    case Exact::One: return 1;
    case Exact::MinusOne: return -1;
    default: break;
  }
  return 0;
}

constexpr std::string_view kRadians = " радиан";

void DirectFunction(TBase& base, const TrigonometricKey& key) {
  CalculatorState& state = base.State;
  // The angle conversion reads the display itself.
  if (base.DisplayText().empty()) return;
  if (!base.TransformAngle()) return;
  if (!base.WithinMaxNumber(state.CurrentNumber)) return;
  const Exact exact = ExactAt(state, key);
  if (exact == Exact::Pole || AtPole(key.pole, state.CurrentNumber)) {
    return base.Fail(*key.poleError);
  }

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  const Extended radians = state.CurrentNumber;
  if (exact != Exact::Computed) {
    state.CurrentNumber = ExactNumber(exact);
  } else if (key.guarded) {
    const auto value = Guarded([&] { return key.function(radians); });
    if (!value) return base.Error();
    state.CurrentNumber = *value;
    if (!base.WithinMaxNumber(state.CurrentNumber)) return;
  } else {
    state.CurrentNumber = static_cast<double>(key.function(radians));
  }

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.word) + state.ArgumentText + std::string(kRadians) + " = " +
                        state.ResultText);
}

}  // namespace

void TBase::BitBtnSinClick() { GeometryKeyClick(*this, kSine, DirectFunction, kRadians); }
void TBase::BitBtnCosClick() { GeometryKeyClick(*this, kCosine, DirectFunction, kRadians); }
void TBase::BitBtnTgClick() { GeometryKeyClick(*this, kTangent, DirectFunction, kRadians); }
void TBase::BitBtnCtgClick() { GeometryKeyClick(*this, kCotangent, DirectFunction, kRadians); }
void TBase::BitBtnSecClick() { GeometryKeyClick(*this, kSecant, DirectFunction, kRadians); }
void TBase::BitBtnCosecClick() { GeometryKeyClick(*this, kCosecant, DirectFunction, kRadians); }
