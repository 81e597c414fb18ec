#include <cmath>
#include <optional>
#include <string>

#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "problems/capture_key.h"

namespace {

// Reported alone, without the serious-error path: the calculator's state is
// left as it was.
constexpr std::string_view kNoRealRootsMessage = "Дискриминант меньше нуля, решений нет";
constexpr std::string_view kOutOfRangeMessage =
    "Вычисление корней выходит за пределы диапазона чисел";
constexpr std::string_view kZeroLeadingMessage = "Коэффициент при x^2 не должен быть равен нулю";

// Converts a coefficient's edit into target. False when the key must end: the
// text is no number and the serious-error path has run. Coefficients have no
// upper bound.
bool ReadCoefficient(TBase& base, Control edit, double& target) {
  return base.ConvertText(base.View.EditText(edit), target);
}

// The two roots, named by the textbook formula (−b ± √D) / 2a that gives them:
// x1 takes +√D and x2 −√D, so that Shift keeps choosing the same root.
struct QuadraticRoots {
  std::optional<double> withPlusRoot;
  std::optional<double> withMinusRoot;
};

// The larger root in magnitude comes from q = −(b + sign(b)·√D) / 2, where
// nothing cancels, the other from c / q, as the product of the roots is c/a.
QuadraticRoots SolveWithoutCancellation(Extended a, Extended b, Extended c, double discriminant) {
  const Extended root = std::sqrt(static_cast<Extended>(discriminant));
  const bool negativeB = std::signbit(b);
  const Extended q = -(b + (negativeB ? -root : root)) / 2;
  const std::optional<double> large = Guarded([&] { return q / a; });
  const std::optional<double> small = Guarded([&] {
    const Extended x = c / q;
    // A zero root keeps the sign the textbook formula gives it, that of a.
    return x == 0 ? 0 / (a * 2) : x;
  });
  // With b < 0, q is −b + √D over 2: the root with +√D.
  if (negativeB) return {large, small};
  return {small, large};
}

}  // namespace

void TBase::BitBtnaxxQuadraticClick() { CaptureDisplay(*this, Control::EditaxxQuadratic); }

void TBase::BitBtnbxQuadraticClick() { CaptureDisplay(*this, Control::EditbxQuadratic); }

void TBase::BitBtncQuadraticClick() { CaptureDisplay(*this, Control::EditcQuadratic); }

void TBase::BitBtnQuadraticClick() {
  if (View.EditText(Control::EditaxxQuadratic).empty() ||
      View.EditText(Control::EditbxQuadratic).empty() ||
      View.EditText(Control::EditcQuadratic).empty()) {
    return;
  }
  if (!ReadCoefficient(*this, Control::EditaxxQuadratic, State.CurrentNumber)) return;
  if (!ReadCoefficient(*this, Control::EditbxQuadratic, State.AuxNumber)) return;
  if (!ReadCoefficient(*this, Control::EditcQuadratic, State.QuadraticC)) return;

  const Extended a = State.CurrentNumber;
  const Extended b = State.AuxNumber;
  const Extended c = State.QuadraticC;
  const std::optional<double> discriminant = Guarded([&] { return b * b - (a * 4) * c; });
  if (!discriminant) return View.ShowMessage(kOutOfRangeMessage);
  State.Discriminant = *discriminant;
  if (State.Discriminant < 0) return View.ShowMessage(kNoRealRootsMessage);
  if (State.CurrentNumber == 0) return View.ShowMessage(kZeroLeadingMessage);

  // The roots are stored only when every one of them could be computed.
  const bool twoRoots = State.Discriminant > 0;
  std::optional<double> root1;
  std::optional<double> root2;
  if (twoRoots) {
    const QuadraticRoots roots = SolveWithoutCancellation(a, b, c, State.Discriminant);
    root1 = roots.withPlusRoot;
    root2 = roots.withMinusRoot;
  } else {
    // One root is -b / 2a as it stands: with b = 0 it is negative zero.
    root1 = Guarded([&] { return (b * (-1)) / (a * 2); });
  }
  if (!root1 || (twoRoots && !root2)) return View.ShowMessage(kOutOfRangeMessage);

  State.Root1 = *root1;
  const int decimals = State.MathExactness;
  State.Root1Text = FormatNumber(State.Root1, decimals);
  State.HistoryLine = "квадратное уравнение " + FormatNumber(State.CurrentNumber, decimals) +
                      "*x^2+" + FormatNumber(State.AuxNumber, decimals) + "*x+" +
                      FormatNumber(State.QuadraticC, decimals) + "=0 ответ: x1=" + State.Root1Text;
  if (!twoRoots) {
    AppendHistory(State.HistoryLine);
    SetDisplayText(State.Root1Text);
    return;
  }

  State.Root2 = *root2;
  State.Root2Text = FormatNumber(State.Root2, decimals);
  State.HistoryLine += " x2=" + State.Root2Text;
  AppendHistory(State.HistoryLine);
  if (State.ShiftOn) {
    BitBtnShiftClick();
    SetDisplayText(State.Root2Text);
  } else {
    SetDisplayText(State.Root1Text);
  }
}
