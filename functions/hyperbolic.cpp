// The six hyperbolic keys of the page "Геометрия": with Shift off the
// function of the plain number in the display, with Shift on its inverse.
// The unit of angle plays no part.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/extended_math/extended_math.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

struct HyperbolicKey {
  std::string_view word;
  // The error of a zero argument, for the functions with a pole at 0.
  std::optional<ErrorNumber> zeroError;
  Extended (*function)(Extended x);
  InverseFunction inverse;
};

// The inverses follow ln(x + √(x² + 1)) and its kin. The odd ones are taken
// from the magnitude and given the sign of x, which keeps the value and
// avoids the cancellation of a large negative x.
Extended WithSignOf(Extended x, Extended ofMagnitude) { return x < 0 ? -ofMagnitude : ofMagnitude; }

Extended InverseSine(Extended x) {
  const Extended magnitude = std::fabs(x);
  return WithSignOf(x, extended_math::Log(magnitude + std::sqrt(magnitude * magnitude + 1)));
}

Extended InverseCosine(Extended x) { return extended_math::Log(x + std::sqrt(x * x - 1)); }

Extended InverseTangent(Extended x) { return extended_math::Log((1 + x) / (1 - x)) / 2; }

Extended InverseCotangent(Extended x) { return extended_math::Log((1 + x) / (x - 1)) / 2; }

Extended InverseSecant(Extended x) { return extended_math::Log((1 + std::sqrt(1 - x * x)) / x); }

Extended InverseCosecant(Extended x) {
  const Extended magnitude = std::fabs(x);
  return WithSignOf(x, extended_math::Log((1 + std::sqrt(magnitude * magnitude + 1)) / magnitude));
}

std::optional<ErrorNumber> CosineDomainError(Extended x) {
  if (x < 1) return kHyperbolicArccosineDomain;
  return std::nullopt;
}

// The quotient under the logarithm of the inverse tangent and cotangent must
// be positive; x = 1 is rejected before the quotient is formed.
std::optional<ErrorNumber> QuotientDomainError(Extended x, Extended denominator,
                                               ErrorNumber error) {
  if (x == 1) return error;
  const Extended q = (1 + x) / denominator;
  if (q < 0 || q == 0) return error;
  return std::nullopt;
}

std::optional<ErrorNumber> TangentDomainError(Extended x) {
  return QuotientDomainError(x, 1 - x, kHyperbolicArctangentDomain);
}

std::optional<ErrorNumber> CotangentDomainError(Extended x) {
  return QuotientDomainError(x, x - 1, kHyperbolicArccotangentDomain);
}

std::optional<ErrorNumber> SecantDomainError(Extended x) {
  if (x == 0) return kHyperbolicArcsecantDomain;
  const Extended underRoot = 1 - x * x;
  if (underRoot < 0) return kHyperbolicArcsecantDomain;
  const Extended q = (1 + std::sqrt(underRoot)) / x;
  if (q == 0 || q < 0) return kHyperbolicArcsecantDomain;
  return std::nullopt;
}

std::optional<ErrorNumber> CosecantDomainError(Extended x) {
  if (x == 0) return kHyperbolicArccosecantDomain;
  return std::nullopt;
}

constexpr HyperbolicKey kSine = {"гиперболический синус ",
                                 std::nullopt,
                                 [](Extended x) { return extended_math::Sinh(x); },
                                 {"гиперболический арксинус ", AnyArgument, InverseSine}};
constexpr HyperbolicKey kCosine = {
    "гиперболический косинус ",
    std::nullopt,
    [](Extended x) { return extended_math::Cosh(x); },
    {"гиперболический арккосинус ", CosineDomainError, InverseCosine}};
constexpr HyperbolicKey kTangent = {
    "гиперболический тангенс ",
    std::nullopt,
    [](Extended x) { return extended_math::Tanh(x); },
    {"гиперболический арктангенс ", TangentDomainError, InverseTangent}};
constexpr HyperbolicKey kCotangent = {
    "гиперболический котангенс ",
    kNoHyperbolicCotangent,
    [](Extended x) { return 1 / extended_math::Tanh(x); },
    {"гиперболический арккотангенс ", CotangentDomainError, InverseCotangent}};
constexpr HyperbolicKey kSecant = {
    "гиперболический секанс ",
    std::nullopt,
    [](Extended x) { return 1 / extended_math::Cosh(x); },
    {"гиперболический арксеканс ", SecantDomainError, InverseSecant}};
constexpr HyperbolicKey kCosecant = {
    "гиперболический косеканс ",
    kNoHyperbolicCosecant,
    [](Extended x) { return 1 / extended_math::Sinh(x); },
    {"гиперболический арккосеканс ", CosecantDomainError, InverseCosecant}};

void DirectFunction(TBase& base, const HyperbolicKey& key) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (key.zeroError && state.CurrentNumber == 0) return base.Fail(*key.zeroError);

  const Extended x = state.CurrentNumber;
  const auto value = Guarded([&] { return key.function(x); });
  if (!value) return base.Error();
  state.AuxNumber = *value;
  if (!base.WithinMaxNumber(state.AuxNumber)) return;

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  state.ResultText = FormatNumber(state.AuxNumber, state.MathExactness);
  ShowOutcome(base, std::string(key.word) + state.ArgumentText + " = " + state.ResultText);
}

// The results are plain numbers.
constexpr std::string_view kNoUnit;

}  // namespace

void TBase::BitBtnShClick() { GeometryKeyClick(*this, kSine, DirectFunction, kNoUnit); }
void TBase::BitBtnChClick() { GeometryKeyClick(*this, kCosine, DirectFunction, kNoUnit); }
void TBase::BitBtnThClick() { GeometryKeyClick(*this, kTangent, DirectFunction, kNoUnit); }
void TBase::BitBtnCthClick() { GeometryKeyClick(*this, kCotangent, DirectFunction, kNoUnit); }
void TBase::BitBtnSechClick() { GeometryKeyClick(*this, kSecant, DirectFunction, kNoUnit); }
void TBase::BitBtnCschClick() { GeometryKeyClick(*this, kCosecant, DirectFunction, kNoUnit); }
