// The two-operand keys and the pending-operation machine that runs them left
// to right. Each operation is one row of a table: the check of its operands,
// its computation and the words of its history line.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/extended_math/extended_math.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/tbase.h"
#include "core/whole_number.h"

namespace {

// The codes are row numbers in kOperations, and State.Operation and State.NextOperation hold them,
// with 0 for none. The range check in LongMathOperation relies on kAddition being the lowest and
// kPower the highest, so a new code needs a row at its own index and a new bound there.
enum OperationCode {
  kAddition = 1,
  kSubtraction = 2,
  kMultiplication = 3,
  kDivision = 4,
  kRoot = 5,
  kLogarithm = 6,
  kPower = 7,
};

// The operands as the history line writes them.
struct OperandTexts {
  // Both texts carry the set number of decimals; the bare right value is kept beside them for the
  // root, which writes its degree differently.
  std::string left;
  std::string right;
  double rightValue;
};

// LongMathOperation uses a row in a fixed order: operandError first, then compute on the widened
// operands, and words only once a result exists.
struct TwoOperandOperation {
  // The error of operands the operation does not take.
  std::optional<ErrorNumber> (*operandError)(double left, double right);
  Extended (*compute)(Extended left, Extended right);
  // The message of a failed computation; none: the serious error alone.
  std::optional<ErrorNumber> failure;
  // The history line up to " = ".
  std::string (*words)(const OperandTexts& texts);
};

std::optional<ErrorNumber> AnyOperands(double, double) { return std::nullopt; }

// Runs before the division, so 5 / 0 gets its own numbered message; a negative zero compares equal
// to 0 and is refused too.
std::optional<ErrorNumber> ZeroDivisor(double, double right) {
  if (right == 0) return kDivisionByZero;
  return std::nullopt;
}

// A degree must be whole and fit 64 bits, so that its parity can be taken.
bool IsUsableDegree(double n) { return std::fabs(n) < kBeyondInt64 && IsWhole(n); }

// llround has no specified result beyond 64 bits, so callers test IsUsableDegree first and let ||
// stop there.
bool IsEvenDegree(double n) { return std::llround(n) % 2 == 0; }

// A positive x takes whole degrees from 2 up, a negative x only odd ones from 3 up: -8 passes with
// 3 and fails with 2. A zero x passes with any degree.
std::optional<ErrorNumber> RootDegreeError(double x, double n) {
  if (x > 0 && (!IsUsableDegree(n) || n < 2)) return kBadRootDegreeOfPositive;
  if (x < 0 && (!IsUsableDegree(n) || IsEvenDegree(n) || n < 3)) return kBadRootDegreeOfNegative;
  return std::nullopt;
}

// The first operand is the base. Base 1 is refused because its logarithm, 0, would be the divisor;
// 2 and then 8 gives Log(8) / Log(2) = 3.
std::optional<ErrorNumber> LogarithmError(double base, double x) {
  if (base < 0 || base == 0 || base == 1 || x < 0 || x == 0) return kLogarithmDomain;
  return std::nullopt;
}

// A negative x reaches this only with an odd degree, so the sign can be taken out and put back:
// -27 with 3 becomes -(27^(1/3)), about -3.
Extended Root(Extended x, Extended n) {
  if (x < 0) return -Power(-x, 1 / std::fabs(n));
  return Power(x, 1 / n);
}

// Indexed by the operation code; row 0 is no operation.
constexpr std::array<TwoOperandOperation, 8> kOperations = {{
    {},
    {AnyOperands, [](Extended l, Extended r) { return l + r; }, std::nullopt,
     [](const OperandTexts& t) { return t.left + " плюс " + t.right; }},
    {AnyOperands, [](Extended l, Extended r) { return l - r; }, std::nullopt,
     [](const OperandTexts& t) { return "из " + t.left + " вычесть " + t.right; }},
    {AnyOperands, [](Extended l, Extended r) { return l * r; }, std::nullopt,
     [](const OperandTexts& t) { return t.left + " умножить на " + t.right; }},
    {ZeroDivisor, [](Extended l, Extended r) { return l / r; }, std::nullopt,
     [](const OperandTexts& t) { return t.left + " разделить на " + t.right; }},
    {RootDegreeError, Root, std::nullopt,
     [](const OperandTexts& t) {
       return "корень степени " + FormatNumber(t.rightValue, 0) + " из числа " + t.left;
     }},
    {LogarithmError,
     [](Extended l, Extended r) { return extended_math::Log(r) / extended_math::Log(l); },
     std::nullopt,
     [](const OperandTexts& t) { return "логарифм " + t.right + " по основанию " + t.left; }},
    {AnyOperands, Power, kPowerFailed,
     [](const OperandTexts& t) { return t.left + " в степени " + t.right; }},
}};

}  // namespace

// Operations run strictly left to right. In 2 + 3 × 4 = the plus stores 2 and waits; the times key
// stores 3, queues itself, and LongMathOperation makes 5 the new first number; equals then gives
// 20. An empty display ignores the key, so a second operation key pressed right after the first
// changes nothing.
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

void TBase::BitBtnAdditionClick() {
  if (!ExponentSignKey('+')) OperationKey(kAddition);
}
void TBase::BitBtnSubtractionClick() {
  if (!ExponentSignKey('-')) OperationKey(kSubtraction);
}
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
  // An earlier key of the chain may have left its code here; without the 0 that operation would be
  // taken up again after the result.
  State.NextOperation = 0;
  LongMathOperation();
}

void TBase::LongMathOperation() {
  // The first operation key of a chain ends here, with just one operand stored.
  if (!State.SecondNumberTaken) return;
  // Row 0 holds null function pointers, so code 0 must not get past this line.
  if (State.Operation < kAddition || State.Operation > kPower) return;
  const TwoOperandOperation& operation = kOperations[static_cast<std::size_t>(State.Operation)];

  // Fail resets the calculator, so nothing may be computed or written to the history after it.
  if (const auto code = operation.operandError(State.FirstNumber, State.SecondNumber)) {
    return Fail(*code);
  }
  const Extended left = State.FirstNumber;
  const Extended right = State.SecondNumber;
  if (!ComputeGuarded(
          State.ResultNumber, [&] { return operation.compute(left, right); }, operation.failure)) {
    return;
  }

  const int decimals = State.MathExactness;
  // The texts must be made before FirstNumber is overwritten with the result below.
  const OperandTexts texts{FormatNumber(State.FirstNumber, decimals),
                           FormatNumber(State.SecondNumber, decimals), State.SecondNumber};
  State.HistoryLine = operation.words(texts) + " = " + FormatNumber(State.ResultNumber, decimals);
  AppendHistory(State.HistoryLine);

  // Just the second operand is released: FirstNumberTaken and OperationPending stay set, so the
  // next key reads a second number and queues its code.
  State.SecondNumberTaken = false;
  // The chain goes on with the stored double, not the shown text: at two decimals 1 / 3 shows
  // 0.33, yet multiplying by 3 gives 1.00.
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
