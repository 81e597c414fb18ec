#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/error_messages.h"
#include "core/float_guard.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "problems/capture_key.h"

namespace {

// Converts a coefficient's edit into target. False when the key must end: the
// text is no number and the serious-error path has run. Coefficients have no
// upper bound.
bool ReadCoefficient(TBase& base, Control edit, double& target) {
  return base.ConvertText(base.View.EditText(edit), target);
}

// The equation a·x² + b·x + c = 0 rewritten exactly, by powers of two, for
// x = 2^shift · y: (a·2^(2·shift+k))·y² + (b·2^(shift+k))·y + c·2^k = 0. The
// shift brings a and c (or a and b when c is 0) to one size, k brings the
// largest coefficient near 1, so that the discriminant is near 1 as well,
// unless its two terms cancel, and neither overflows nor vanishes as a
// double, whatever the size of the coefficients. Scaling by powers of two is
// exact, so that coefficients of ordinary size give the very roots they gave
// unscaled.
struct ScaledEquation {
  Extended a;
  Extended b;
  Extended c;
  int shift;  // x = 2^shift · y
  int k;      // the factor 2^k of the whole equation
};

ScaledEquation Scaled(double a, double b, double c) {
  int shift = 0;
  if (a != 0 && c != 0) {
    shift = (std::ilogb(c) - std::ilogb(a)) / 2;
  } else if (a != 0 && b != 0) {
    shift = std::ilogb(b) - std::ilogb(a);
  }
  int largest = std::numeric_limits<int>::min();
  const auto widen = [&largest](double value, int exponent) {
    if (value != 0) largest = std::max(largest, std::ilogb(value) + exponent);
  };
  widen(a, 2 * shift);
  widen(b, shift);
  widen(c, 0);
  const int k = largest == std::numeric_limits<int>::min() ? 0 : -largest;
  return {std::ldexp(static_cast<Extended>(a), 2 * shift + k),
          std::ldexp(static_cast<Extended>(b), shift + k), std::ldexp(static_cast<Extended>(c), k),
          shift, k};
}

// The two roots, named by the textbook formula (−b ± √D) / 2a that gives them:
// x1 takes +√D and x2 −√D, so that Shift keeps choosing the same root.
struct QuadraticRoots {
  std::optional<double> withPlusRoot;
  std::optional<double> withMinusRoot;
};

// The larger root in magnitude comes from q = −(b + sign(b)·√D) / 2, where
// nothing cancels, the other from c / q, as the product of the roots is c/a.
// The roots of the scaled equation are turned back into those of x.
QuadraticRoots SolveWithoutCancellation(const ScaledEquation& e, double discriminant) {
  const Extended root = std::sqrt(static_cast<Extended>(discriminant));
  const bool negativeB = std::signbit(e.b);
  const Extended q = -(e.b + (negativeB ? -root : root)) / 2;
  const std::optional<double> large = Guarded([&] { return std::ldexp(q / e.a, e.shift); });
  const std::optional<double> small = Guarded([&] {
    const Extended y = e.c / q;
    // A zero root keeps the sign the textbook formula gives it, that of a.
    return y == 0 ? 0 / (e.a * 2) : std::ldexp(y, e.shift);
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

  const ScaledEquation scaled = Scaled(State.CurrentNumber, State.AuxNumber, State.QuadraticC);
  const std::optional<double> discriminant =
      Guarded([&] { return scaled.b * scaled.b - (scaled.a * 4) * scaled.c; });
  if (!discriminant) return View.ShowMessage(kRootsOutOfRangeMessage);
  // The discriminant of the equation as given, b² − 4ac, kept as a double:
  // infinite or zero where it leaves the range of doubles, which the scaled
  // one the solver decides on never does.
  State.Discriminant = static_cast<double>(
      std::ldexp(static_cast<Extended>(*discriminant), -2 * scaled.k - 2 * scaled.shift));
  if (*discriminant < 0) return View.ShowMessage(kNoRealRootsMessage);
  if (State.CurrentNumber == 0) return View.ShowMessage(kZeroLeadingCoefficientMessage);

  // The roots are stored only when every one of them could be computed.
  const bool twoRoots = *discriminant > 0;
  std::optional<double> root1;
  std::optional<double> root2;
  if (twoRoots) {
    const QuadraticRoots roots = SolveWithoutCancellation(scaled, *discriminant);
    root1 = roots.withPlusRoot;
    root2 = roots.withMinusRoot;
  } else {
    // One root is -b / 2a as it stands: with b = 0 it is negative zero.
    root1 = Guarded([&] { return std::ldexp((scaled.b * (-1)) / (scaled.a * 2), scaled.shift); });
  }
  if (!root1 || (twoRoots && !root2)) return View.ShowMessage(kRootsOutOfRangeMessage);

  State.Root1 = *root1;
  const int decimals = State.MathExactness;
  State.Root1Text = FormatNumber(State.Root1, decimals);
  State.HistoryLine = "квадратное уравнение " + FormatNumber(State.CurrentNumber, decimals) +
                      "*x^2+" + FormatNumber(State.AuxNumber, decimals) + "*x+" +
                      FormatNumber(State.QuadraticC, decimals) + "=0 ответ: x1=" + State.Root1Text;
  // A root in the display is a result: the next digit starts a new number.
  State.ClearOnNextDigit = true;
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
