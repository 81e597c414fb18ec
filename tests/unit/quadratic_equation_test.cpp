#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/tbase.h"
#include "tests/support/observations.h"
#include "tests/support/recorded_calculator.h"

namespace {

const std::string kSerious = kSeriousErrorLine;
const std::string kNoRoots = "message: Дискриминант меньше нуля, решений нет\n";
const std::string kOutOfRange = "message: Вычисление корней выходит за пределы диапазона чисел\n";
const std::string kZeroLeading = "message: Коэффициент при x^2 не должен быть равен нулю\n";

// The calculator with 4 decimals, the display showing 7 and nothing pending.
class EquationsPage : public RecordedCalculator {
 public:
  EquationsPage() {
    base.SetStartValues();
    base.State.MathExactness = 4;
    view.TypeInto(Control::EditIndication, "7");
  }

  void Fill(const std::string& a, const std::string& b, const std::string& c) {
    view.TypeInto(Control::EditaxxQuadratic, a);
    view.TypeInto(Control::EditbxQuadratic, b);
    view.TypeInto(Control::EditcQuadratic, c);
  }

  void SetShift(bool on) {
    if (base.State.ShiftOn != on) base.BitBtnShiftClick();
  }

  std::string Solve() { return Press(&TBase::BitBtnQuadraticClick); }
  std::string ShiftLook() const { return view.ShiftLook(); }
};

struct SolveCase {
  const char* name;
  std::string a;
  std::string b;
  std::string c;
  bool shiftBefore;
  std::string seen;     // history lines and messages, in order
  std::string display;  // the display afterwards
  bool shiftAfter;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class QuadraticSolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(QuadraticSolveTest, SolvesOrReports) {
  const SolveCase& c = GetParam();
  EquationsPage page;
  page.Fill(c.a, c.b, c.c);
  page.SetShift(c.shiftBefore);
  EXPECT_EQ(page.Solve(), c.seen);
  EXPECT_EQ(page.Text(Control::EditIndication), c.display);
  EXPECT_EQ(page.ShiftLook(), c.shiftAfter ? "on" : "off");
  EXPECT_EQ(page.base.State.ShiftOn, c.shiftAfter);
  // The edits keep their texts whatever happens.
  EXPECT_EQ(page.Text(Control::EditaxxQuadratic), c.a);
  EXPECT_EQ(page.Text(Control::EditbxQuadratic), c.b);
  EXPECT_EQ(page.Text(Control::EditcQuadratic), c.c);
}

const std::string kTwoRootsLine =
    "history: квадратное уравнение 1.0000*x^2+-3.0000*x+2.0000=0 ответ: x1=2.0000 x2=1.0000\n";
const std::string kOneRootLine =
    "history: квадратное уравнение 1.0000*x^2+2.0000*x+1.0000=0 ответ: x1=-1.0000\n";
const std::string kTwoToThe100 = "1267650600228229401496703205376";

INSTANTIATE_TEST_SUITE_P(
    Equations, QuadraticSolveTest,
    testing::Values(
        // Two roots: Shift chooses the second and ends.
        SolveCase{"TwoRoots", "1", "-3", "2", false, kTwoRootsLine, "2.0000", false},
        SolveCase{"TwoRootsShiftShowsSecond", "1", "-3", "2", true, kTwoRootsLine, "1.0000", false},
        // One root: Shift is neither used nor ended.
        SolveCase{"OneRoot", "1", "2", "1", false, kOneRootLine, "-1.0000", false},
        SolveCase{"OneRootKeepsShift", "1", "2", "1", true, kOneRootLine, "-1.0000", true},
        SolveCase{"NegativeZeroRoot", "1", "0", "0", false,
                  "history: квадратное уравнение 1.0000*x^2+0.0000*x+0.0000=0 ответ: "
                  "x1=-0.0000\n",
                  "-0.0000", false},
        // For a < 0 the first root is the smaller one.
        SolveCase{"NegativeLeading", "-1", "0", "4", false,
                  "history: квадратное уравнение -1.0000*x^2+0.0000*x+4.0000=0 ответ: "
                  "x1=-2.0000 x2=2.0000\n",
                  "-2.0000", false},
        SolveCase{"NegativeConstant", "1", "1", "-2", false,
                  "history: квадратное уравнение 1.0000*x^2+1.0000*x+-2.0000=0 ответ: "
                  "x1=1.0000 x2=-2.0000\n",
                  "1.0000", false},
        // Coefficients and roots have no bound.
        SolveCase{"BeyondTheBound", "1", "-" + kTwoToThe100, "0", false,
                  "history: квадратное уравнение 1.0000*x^2+-1267650600228230000000000000000.0000"
                  "*x+0.0000=0 ответ: x1=1267650600228230000000000000000.0000 x2=0.0000\n",
                  "1267650600228230000000000000000.0000", false},

        // The root that the textbook formula loses to cancellation: 0 and 1.
        SolveCase{"SmallRootOfLargeB", "1", "-1e40", "0", true,
                  "history: квадратное уравнение 1.0000*x^2+-1.00000000000000E+040*x+0.0000=0 "
                  "ответ: x1= 1.00000000000000E+040 x2=0.0000\n",
                  "0.0000", false},
        SolveCase{"SmallRootNearOne", "1", "-1e17", "1e17", true,
                  "history: квадратное уравнение 1.0000*x^2+-100000000000000000.0000*x+"
                  "100000000000000000.0000=0 ответ: x1=100000000000000000.0000 x2=1.0000\n",
                  "1.0000", false},
        // A zero root has the sign of a, as (−b + √D) / 2a gives it.
        SolveCase{"ZeroRootWithPositiveB", "1", "1", "0", false,
                  "history: квадратное уравнение 1.0000*x^2+1.0000*x+0.0000=0 ответ: "
                  "x1=0.0000 x2=-1.0000\n",
                  "0.0000", false},
        SolveCase{"ZeroRootWithNegativeLeading", "-1", "1", "0", false,
                  "history: квадратное уравнение -1.0000*x^2+1.0000*x+0.0000=0 ответ: "
                  "x1=-0.0000 x2=1.0000\n",
                  "-0.0000", false},

        // Messages shown alone: history, display and Shift stay as they were.
        SolveCase{"NegativeDiscriminant", "1", "0", "1", true, kNoRoots, "7", true},
        SolveCase{"ZeroLeading", "0", "1", "1", true, kZeroLeading, "7", true},
        SolveCase{"ZeroLeadingZeroDiscriminant", "-0", "0", "5", false, kZeroLeading, "7", false},
        // Coefficients of any size give their roots when the roots are in range.
        SolveCase{"TinyCoefficients", "1e-200", "3e-200", "2e-200", true,
                  "history: квадратное уравнение 0.0000*x^2+0.0000*x+0.0000=0 ответ: "
                  "x1=-1.0000 x2=-2.0000\n",
                  "-2.0000", false},
        SolveCase{"HugeCoefficients", "1e200", "3e200", "2e200", false,
                  "history: квадратное уравнение  1.00000000000000E+200*x^2+ 3.00000000000000E+200"
                  "*x+ 2.00000000000000E+200=0 ответ: x1=-1.0000 x2=-2.0000\n",
                  "-1.0000", false},
        SolveCase{"RootsFarApart", "1", "1e200", "1", true,
                  "history: квадратное уравнение 1.0000*x^2+ 1.00000000000000E+200*x+1.0000=0 "
                  "ответ: x1=-0.0000 x2=-1.00000000000000E+200\n",
                  "-1.00000000000000E+200", false},
        // Two roots whose discriminant is below the smallest double: not one.
        SolveCase{"TwoRootsOfATinyDiscriminant", "1", "1e-200", "0", false,
                  "history: квадратное уравнение 1.0000*x^2+0.0000*x+0.0000=0 ответ: "
                  "x1=0.0000 x2=-0.0000\n",
                  "0.0000", false},
        SolveCase{"NoRootsOfAHugeNegativeDiscriminant", "1e300", "0", "1e300", false, kNoRoots, "7",
                  false},
        SolveCase{"ZeroLeadingWithAHugeB", "0", "-1e300", "1", false, kZeroLeading, "7", false},
        // The first root fits, the second does not.
        SolveCase{"SecondRootOverflows", "1e-300", "1e10", "0", true, kOutOfRange, "7", true},
        // b^2 = 4ac exactly with a = 2^-1070: the one root is -2^1045.
        SolveCase{"OneRootOverflows", "8e-323", "5.9604644775390625e-08", "1.1235582092889474e307",
                  false, kOutOfRange, "7", false},

        // Nothing at all while an edit is empty, tested before any conversion.
        SolveCase{"EmptyA", "", "x", "x", true, "", "7", true},
        SolveCase{"EmptyB", "x", "", "1", false, "", "7", false},
        SolveCase{"EmptyC", "1", "2", "", false, "", "7", false},

        // Texts that are no number: the serious-error path, which ends Shift.
        SolveCase{"ANoNumber", "x", "1", "1", true, kSerious, "0", false},
        SolveCase{"BBlanks", "1", "  ", "1", false, kSerious, "0", false},
        SolveCase{"CBeyondDoubles", "1", "2", "1e400", true, kSerious, "0", false},
        SolveCase{"CTooLong", "1", "2", std::string(300, '1'), false, kSerious, "0", false},
        SolveCase{"CommaInA", "1,5", "2", "1", false, kSerious, "0", false}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(QuadraticEquationTest, FailuresKeepTheValuesAlreadyStored) {
  EquationsPage page;
  page.Fill("5", "x", "1");
  page.Solve();
  EXPECT_EQ(page.base.State.CurrentNumber, 5);
  EXPECT_EQ(page.base.State.AuxNumber, 0);

  page.Fill("1", "2", "3");
  EXPECT_EQ(page.Solve(), kNoRoots);
  EXPECT_EQ(page.base.State.AuxNumber, 2);
  EXPECT_EQ(page.base.State.QuadraticC, 3);
  EXPECT_EQ(page.base.State.Discriminant, -8);

  // A root that cannot be computed stores no root at all.
  page.Fill("1", "-3", "2");
  page.Solve();
  page.Fill("1e-300", "1e10", "0");
  EXPECT_EQ(page.Solve(), kOutOfRange);
  EXPECT_EQ(page.base.State.Discriminant, 1e20);
  EXPECT_EQ(page.base.State.Root1, 2);
  EXPECT_EQ(page.base.State.Root2, 1);
}

}  // namespace
