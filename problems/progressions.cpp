#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/tbase.h"
#include "problems/capture_key.h"

namespace {

// One progression of the page: the edits of its first value and of its
// second value, its spin edit for n, and the words of its history line.
struct Progression {
  Control firstEdit;
  Control secondEdit;
  Control countSpin;
  // A geometric progression degenerates to zero when b1 or q is 0.
  bool geometric;
  std::string_view opening;     // the name of the progression and of its first term
  std::string_view secondName;  // ", d = " or ", q = "
};

constexpr Progression kArithmetical{
    Control::EditA1ArithmeticalProgression,    Control::EditdArithmeticalProgression,
    Control::SpinEditnArithmeticalProgression, false,
    "Арифметическя прогрессия: A[1] = ",       ", d = "};

constexpr Progression kGeometric{
    Control::Editb1GeometricSeries,       Control::EditqGeometricSeries,
    Control::SpinEditnGeometricSeries,    true,
    "Геометрическая прогрессия: b[1] = ", ", q = "};

// Every formula runs from left to right in extended precision, exactly as
// the page states it; first is a1 or b1, second is d or q.
using Formula = Extended (*)(Extended first, Extended second, std::int64_t n);

Extended ArithmeticalTerm(Extended a1, Extended d, std::int64_t n) {
  return static_cast<Extended>(n - 1) * d + a1;
}

Extended ArithmeticalSum(Extended a1, Extended d, std::int64_t n) {
  return (static_cast<Extended>(n - 1) * d + a1 * 2) * static_cast<Extended>(n) / 2;
}

Extended GeometricTerm(Extended b1, Extended q, std::int64_t n) {
  return Power(q, static_cast<Extended>(n - 1)) * b1;
}

// The product of the terms, b1^n · q^(n(n−1)/2): the closed formula gives its
// magnitude, and the sign is that of the product, negative exactly when b1 < 0
// with n odd or q < 0 with n(n−1)/2 odd, but not both.
Extended GeometricProduct(Extended b1, Extended q, std::int64_t n) {
  const Extended magnitude = std::fabs(
      Power(Power(q, static_cast<Extended>(n - 1)) * b1 * b1, static_cast<Extended>(n) / 2));
  const bool negativeFirstPart = b1 < 0 && n % 2 == 1;
  const bool negativeRatioPart = q < 0 && (n * (n - 1) / 2) % 2 == 1;
  return negativeFirstPart != negativeRatioPart ? -magnitude : magnitude;
}

// With q = 1 every term is b1, and the formula would divide zero by zero.
Extended GeometricSum(Extended b1, Extended q, std::int64_t n) {
  if (q == 1) return static_cast<Extended>(n) * b1;
  return (1 - Power(q, static_cast<Extended>(n))) * b1 / (1 - q);
}

// A result key: which progression it reads, which result it computes and the
// name the history line gives that result.
struct ResultKey {
  const Progression& progression;
  Formula formula;
  std::string_view resultName;  // "A", "S", "b" or "P"
};

// Converts an edit's text into target. False when the key must end: the text
// is no number, or the value is too big; the failure has been reported.
bool ReadValue(TBase& base, Control edit, double& target) {
  return base.ConvertText(base.View.EditText(edit), target) && base.WithinMaxNumber(target);
}

void PressResultKey(TBase& base, const ResultKey& key) {
  CalculatorState& state = base.State;
  const Progression& progression = key.progression;
  if (base.View.EditText(progression.firstEdit).empty() ||
      base.View.EditText(progression.secondEdit).empty()) {
    return;
  }
  if (!ReadValue(base, progression.firstEdit, state.CurrentNumber)) return;
  if (!ReadValue(base, progression.secondEdit, state.AuxNumber)) return;
  if (progression.geometric && (state.CurrentNumber == 0 || state.AuxNumber == 0)) {
    return base.Fail(kDegenerateProgression);
  }
  state.ProgressionN = base.View.SpinValue(progression.countSpin);

  const Extended first = state.CurrentNumber;
  const Extended second = state.AuxNumber;
  const std::int64_t n = state.ProgressionN;
  if (!base.ComputeGuarded(state.ResultNumber, [&] { return key.formula(first, second, n); })) {
    return;
  }

  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  state.OperandText = FormatNumber(state.AuxNumber, state.MathExactness);
  state.ResultText = FormatNumber(state.ResultNumber, state.MathExactness);
  state.HistoryLine = std::string(progression.opening) + state.ArgumentText +
                      std::string(progression.secondName) + state.OperandText + ", " +
                      std::string(key.resultName) + "[" + std::to_string(state.ProgressionN) +
                      "] = " + state.ResultText;
  base.AppendHistory(state.HistoryLine);
  base.View.SetEditText(Control::EditIndication, state.ResultText);
  // A result in the display: the next digit starts a new number.
  state.ClearOnNextDigit = true;
}

}  // namespace

void TBase::BitBtnA1ArithmeticalProgressionClick() {
  CaptureDisplay(*this, Control::EditA1ArithmeticalProgression);
}

void TBase::BitBtndArithmeticalProgressionClick() {
  CaptureDisplay(*this, Control::EditdArithmeticalProgression);
}

void TBase::BitBtnb1GeometricSeriesClick() {
  CaptureDisplay(*this, Control::Editb1GeometricSeries);
}

void TBase::BitBtnqGeometricSeriesClick() { CaptureDisplay(*this, Control::EditqGeometricSeries); }

void TBase::BitBtnAnArithmeticalProgressionClick() {
  PressResultKey(*this, {kArithmetical, ArithmeticalTerm, "A"});
}

void TBase::BitBtnSnArithmeticalProgressionClick() {
  PressResultKey(*this, {kArithmetical, ArithmeticalSum, "S"});
}

void TBase::BitBtnbnGeometricSeriesClick() {
  PressResultKey(*this, {kGeometric, GeometricTerm, "b"});
}

void TBase::BitBtnPnGeometricSeriesClick() {
  PressResultKey(*this, {kGeometric, GeometricProduct, "P"});
}

void TBase::BitBtnSnGeometricSeriesClick() {
  PressResultKey(*this, {kGeometric, GeometricSum, "S"});
}
