#include <cmath>
#include <cstdint>
#include <optional>

#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/tbase.h"

namespace {

enum OperationCode {
  kAddition = 1,
  kSubtraction = 2,
  kMultiplication = 3,
  kDivision = 4,
  kRoot = 5,
  kLogarithm = 6,
  kPower = 7,
};

// 2^63: degrees of this magnitude do not fit the 64-bit whole-number test.
constexpr double kDegreeLimit = 9223372036854775808.0;

bool IsWholeDegree(double n) {
  return std::fabs(n) < kDegreeLimit && static_cast<double>(static_cast<std::int64_t>(n)) == n;
}

bool IsEvenDegree(double n) { return std::llround(n) % 2 == 0; }

// The error code of a root's degree, or 0 when the degree is acceptable.
int RootDegreeError(double x, double n) {
  if (x > 0 && (!IsWholeDegree(n) || n < 2)) return 9;
  if (x < 0 && (!IsWholeDegree(n) || IsEvenDegree(n) || n < 3)) return 10;
  return 0;
}

Extended Root(Extended x, Extended n) {
  if (x < 0) return -Power(-x, 1 / std::fabs(n));
  return Power(x, 1 / n);
}

}  // namespace

void TBase::OperationKey(int code) {
  if (DisplayText().empty()) return;
  if (State.FirstNumberTaken) {
    if (!ReadDisplayNumber(State.SecondNumber)) return;
    State.SecondNumberTaken = true;
  } else {
    if (!ReadDisplayNumber(State.FirstNumber)) return;
    State.FirstNumberTaken = true;
  }
  SetDisplayText("");
  if (State.OperationPending) {
    State.NextOperation = code;
  } else {
    State.Operation = code;
    State.OperationPending = true;
  }
  LongMathOperation();
}

void TBase::BitBtnAdditionClick() { OperationKey(kAddition); }
void TBase::BitBtnSubtractionClick() { OperationKey(kSubtraction); }
void TBase::BitBtnMultiplicationClick() { OperationKey(kMultiplication); }
void TBase::BitBtnDivisionClick() { OperationKey(kDivision); }
void TBase::BitBtnSquarefromXClick() { OperationKey(kRoot); }
void TBase::BitBtnLogXYClick() { OperationKey(kLogarithm); }
void TBase::BitBtnXpowerYClick() { OperationKey(kPower); }

void TBase::BitBtnEqualClick() {
  if (!State.OperationPending) return;
  if (DisplayText().empty()) return;
  if (!ReadDisplayNumber(State.SecondNumber)) return;
  State.SecondNumberTaken = true;
  SetDisplayText("");
  State.NextOperation = 0;
  LongMathOperation();
}

void TBase::LongMathOperation() {
  if (!State.SecondNumberTaken) return;
  const Extended left = State.FirstNumber;
  const Extended right = State.SecondNumber;
  const int decimals = State.MathExactness;

  // Pre-checks of the operation.
  switch (State.Operation) {
    case kDivision:
      if (State.SecondNumber == 0) return Fail(1);
      break;
    case kRoot:
      if (const int code = RootDegreeError(State.FirstNumber, State.SecondNumber)) {
        return Fail(code);
      }
      break;
    case kLogarithm:
      if (left < 0 || left == 0 || left == 1 || right < 0 || right == 0) return Fail(11);
      break;
    case kAddition:
    case kSubtraction:
    case kMultiplication:
    case kPower: break;
    default: return;
  }

  std::optional<double> result;
  switch (State.Operation) {
    case kAddition: result = Guarded([&] { return left + right; }); break;
    case kSubtraction: result = Guarded([&] { return left - right; }); break;
    case kMultiplication: result = Guarded([&] { return left * right; }); break;
    case kDivision: result = Guarded([&] { return left / right; }); break;
    case kRoot: result = Guarded([&] { return Root(left, right); }); break;
    case kLogarithm: result = Guarded([&] { return std::log(right) / std::log(left); }); break;
    case kPower: result = Guarded([&] { return Power(left, right); }); break;
  }
  if (!result) {
    if (State.Operation == kPower) return Fail(13);
    return Error();
  }
  State.ResultNumber = *result;
  if (State.ResultNumber > State.MaxNumber) return Fail(0);

  const std::string first = FormatNumber(State.FirstNumber, decimals);
  const std::string second = FormatNumber(State.SecondNumber, decimals);
  const std::string outcome = FormatNumber(State.ResultNumber, decimals);
  State.HistoryLine = first;
  State.ArgumentText = second;
  State.OperandText = outcome;
  switch (State.Operation) {
    case kAddition: State.ResultText = first + " плюс " + second + " = " + outcome; break;
    case kSubtraction:
      State.ResultText = "из " + first + " вычесть " + second + " = " + outcome;
      break;
    case kMultiplication:
      State.ResultText = first + " умножить на " + second + " = " + outcome;
      break;
    case kDivision: State.ResultText = first + " разделить на " + second + " = " + outcome; break;
    case kRoot:
      State.ResultText = "корень степени " + FormatNumber(State.SecondNumber, 0) + " из числа " +
                         first + " = " + outcome;
      break;
    case kLogarithm:
      State.ResultText = "логарифм " + second + " по основанию " + first + " = " + outcome;
      break;
    case kPower: State.ResultText = first + " в степени " + second + " = " + outcome; break;
  }
  AppendHistory(State.ResultText);

  State.SecondNumberTaken = false;
  State.FirstNumber = State.ResultNumber;
  State.ResultText = FormatNumber(State.FirstNumber, decimals);
  SetDisplayText(State.ResultText);
  State.Operation = State.NextOperation;
  if (State.Operation == 0) {
    ResetAllSettings();
  } else {
    State.ClearOnNextDigit = true;
  }
}
