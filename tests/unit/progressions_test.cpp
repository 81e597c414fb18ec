/*
 * Presses the result keys of the arithmetic and geometric progression pages and checks what the
 * user gets: the history line or message, then the display. Each case of the table gets a
 * calculator of its own; Fill puts the two texts and the count n on the page the key belongs to,
 * Press returns what was reported, and the display is read after that. The display starts at 7 and
 * a failed press leaves 0, so the two can't be mistaken for each other. A last test presses twice
 * on one calculator to see what outlives a failure.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/tbase.h"
#include "tests/support/observations.h"
#include "tests/support/recorded_calculator.h"

namespace {

using Key = void (TBase::*)();

// What a refused press reports. In the table each of the three goes with a display of 0.
const std::string kSerious = kSeriousErrorLine;
// The bound is 1e28: that number itself passes, as an edit and as a result, while 1.1e28 in an
// edit is refused.
const std::string kTooBig = Refused("Число слишком большое");
const std::string kDegenerate = Refused("при данных параметрах прогрессия вырождается в ноль");

// The calculator with 4 decimals, the display showing 7 and nothing pending.
class ProgressionsPage : public RecordedCalculator {
 public:
  ProgressionsPage() {
    // The decimals come after the start values, so 4 stands whatever those set; the expected
    // texts, such as "3.0000", rest on it.
    base.SetStartValues();
    base.State.MathExactness = 4;
    view.TypeInto(Control::EditIndication, "7");
  }

  // Fills the page of the progression the key belongs to.
  void Fill(Key key, const std::string& first, const std::string& second, int n) {
    // first and second are a1 and d on one page, b1 and q on the other. They go in as text, so a
    // case can hold "abc" or nothing at all.
    if (IsArithmetical(key)) {
      view.TypeInto(Control::EditA1ArithmeticalProgression, first);
      view.TypeInto(Control::EditdArithmeticalProgression, second);
      view.SetSpin(Control::SpinEditnArithmeticalProgression, n);
    } else {
      view.TypeInto(Control::Editb1GeometricSeries, first);
      view.TypeInto(Control::EditqGeometricSeries, second);
      view.SetSpin(Control::SpinEditnGeometricSeries, n);
    }
  }

 private:
  // A key that isn't listed here counts as geometric. A new arithmetic key left out would have
  // Fill write to the other page, and the key would find its own edits unfilled.
  static bool IsArithmetical(Key key) {
    return key == &TBase::BitBtnAnArithmeticalProgressionClick ||
           key == &TBase::BitBtnSnArithmeticalProgressionClick;
  }
};

struct ResultCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Key key;
  std::string first;
  std::string second;
  int n;
  std::string seen;     // history lines and messages, in order
  std::string display;  // the display afterwards
};

// GoogleTest finds this by the type's namespace when it prints a parameter; without it a case
// would show as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ProgressionResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(ProgressionResultTest, ShowsResultOrReportsFailure) {
  const ResultCase& c = GetParam();
  ProgressionsPage page;
  page.Fill(c.key, c.first, c.second, c.n);
  // Equality with the whole record also rules out a second message or a history line beside an
  // error.
  EXPECT_EQ(page.Press(c.key), c.seen);
  EXPECT_EQ(page.Text(Control::EditIndication), c.display);
}

// Terms, sums and a product: kAn and kSnA work on the arithmetic page, the other three on the
// geometric one.
constexpr Key kAn = &TBase::BitBtnAnArithmeticalProgressionClick;
constexpr Key kSnA = &TBase::BitBtnSnArithmeticalProgressionClick;
constexpr Key kBn = &TBase::BitBtnbnGeometricSeriesClick;
constexpr Key kPn = &TBase::BitBtnPnGeometricSeriesClick;
constexpr Key kSnG = &TBase::BitBtnSnGeometricSeriesClick;

// For b1 = 1, q = 0.5, n = 3 the terms are 1, 0.5 and 0.25, so b[3] is 0.25, the sum 1.75 and the
// product 0.125. For a1 = 1, d = 2, n = 3 the sum is (2 + 4) · 3 / 2 = 9. Large results end in
// three ways: 10 · 10^29 = 1e30 is above the bound and gets its message, 10^399 doesn't fit a
// double and gets the serious error, while -1e30 passes. The lambda takes each test's name from
// its case.
INSTANTIATE_TEST_SUITE_P(
    Results, ProgressionResultTest,
    testing::Values(
        ResultCase{"ArithmeticalTerm", kAn, "1", "2", 2,
                   "history: Арифметическя прогрессия: A[1] = 1.0000, d = 2.0000, A[2] = "
                   "3.0000\n",
                   "3.0000"},
        ResultCase{"ArithmeticalSumOf100", kSnA, "1", "1", 100,
                   "history: Арифметическя прогрессия: A[1] = 1.0000, d = 1.0000, S[100] = "
                   "5050.0000\n",
                   "5050.0000"},
        // n / 2 is a division of the whole product, not a whole-number halving of n.
        ResultCase{"ArithmeticalSumOddN", kSnA, "1", "2", 3,
                   "history: Арифметическя прогрессия: A[1] = 1.0000, d = 2.0000, S[3] = "
                   "9.0000\n",
                   "9.0000"},
        // Zeros are no failure for the arithmetic progression.
        ResultCase{"ArithmeticalZeros", kAn, "0", "0", 9999,
                   "history: Арифметическя прогрессия: A[1] = 0.0000, d = 0.0000, A[9999] = "
                   "0.0000\n",
                   "0.0000"},
        ResultCase{"GeometricTerm", kBn, "1", "0.5", 3,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = 0.5000, b[3] = "
                   "0.2500\n",
                   "0.2500"},
        ResultCase{"GeometricSum", kSnG, "1", "0.5", 3,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = 0.5000, S[3] = "
                   "1.7500\n",
                   "1.7500"},
        ResultCase{"GeometricProduct", kPn, "1", "0.5", 3,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = 0.5000, P[3] = "
                   "0.1250\n",
                   "0.1250"},
        // The product of the terms keeps its sign: 1·(−1)·1, (−2)³, (−2)·2·(−2), 1·(−2).
        ResultCase{"ProductOfAlternatingTerms", kPn, "1", "-1", 3,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = -1.0000, P[3] = "
                   "-1.0000\n",
                   "-1.0000"},
        ResultCase{"ProductOfNegativeTerms", kPn, "-2", "1", 3,
                   "history: Геометрическая прогрессия: b[1] = -2.0000, q = 1.0000, P[3] = "
                   "-8.0000\n",
                   "-8.0000"},
        ResultCase{"ProductOfTwoNegativeSigns", kPn, "-2", "-1", 3,
                   "history: Геометрическая прогрессия: b[1] = -2.0000, q = -1.0000, P[3] = "
                   "8.0000\n",
                   "8.0000"},
        ResultCase{"ProductOfTwoTermsOfNegativeRatio", kPn, "1", "-2", 2,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = -2.0000, P[2] = "
                   "-2.0000\n",
                   "-2.0000"},
        ResultCase{"ProductOfFourTermsOfNegativeRatio", kPn, "1", "-2", 4,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = -2.0000, P[4] = "
                   "64.0000\n",
                   "64.0000"},
        // With q = 1 every term is b1: the sum is n·b1, under the usual bound.
        ResultCase{"SumWithRatioOne", kSnG, "2", "1", 5,
                   "history: Геометрическая прогрессия: b[1] = 2.0000, q = 1.0000, S[5] = "
                   "10.0000\n",
                   "10.0000"},
        ResultCase{"SumWithRatioOneNegative", kSnG, "-1.5", "1", 3,
                   "history: Геометрическая прогрессия: b[1] = -1.5000, q = 1.0000, S[3] = "
                   "-4.5000\n",
                   "-4.5000"},
        ResultCase{"SumWithRatioOneAboveBound", kSnG, "1e28", "1", 2, kTooBig, "0"},
        ResultCase{"TermWithRatioOne", kBn, "2", "1", 5,
                   "history: Геометрическая прогрессия: b[1] = 2.0000, q = 1.0000, b[5] = "
                   "2.0000\n",
                   "2.0000"},
        ResultCase{"ProductWithRatioOne", kPn, "2", "1", 5,
                   "history: Геометрическая прогрессия: b[1] = 2.0000, q = 1.0000, P[5] = "
                   "32.0000\n",
                   "32.0000"},
        ResultCase{"SumOfTen", kSnG, "3", "2", 10,
                   "history: Геометрическая прогрессия: b[1] = 3.0000, q = 2.0000, S[10] = "
                   "3069.0000\n",
                   "3069.0000"},
        // Only values above the bound are refused: negative ones of any size pass.
        ResultCase{"NegativeResultBeyondBound", kBn, "-10", "10", 30,
                   "history: Геометрическая прогрессия: b[1] = -10.0000, q = 10.0000, b[30] = "
                   "-1000000000000000000000000000000.0000\n",
                   "-1000000000000000000000000000000.0000"},
        ResultCase{"ResultEqualToBound", kBn, "1e28", "1", 2,
                   "history: Геометрическая прогрессия: b[1] = "
                   "10000000000000000000000000000.0000, q = 1.0000, b[2] = "
                   "10000000000000000000000000000.0000\n",
                   "10000000000000000000000000000.0000"},
        ResultCase{"HugeNegativeRatio", kBn, "1", "-1e300", 2,
                   "history: Геометрическая прогрессия: b[1] = 1.0000, q = "
                   "-1.00000000000000E+300, b[2] = -1.00000000000000E+300\n",
                   "-1.00000000000000E+300"},

        // Nothing at all while either edit is empty, whatever the other holds.
        ResultCase{"EmptyFirst", kAn, "", "2", 2, "", "7"},
        ResultCase{"EmptySecond", kSnG, "abc", "", 2, "", "7"},

        // Texts that are no number go to the serious-error path alone.
        ResultCase{"FirstNoNumber", kAn, "abc", "2", 2, kSerious, "0"},
        ResultCase{"SecondWithComma", kSnA, "1", "1,5", 2, kSerious, "0"},
        ResultCase{"Blanks", kBn, "   ", "2", 2, kSerious, "0"},
        ResultCase{"TrailingBlank", kBn, "2 ", "2", 2, kSerious, "0"},
        ResultCase{"TooLong", kPn, std::string(300, '1'), "2", 2, kSerious, "0"},
        ResultCase{"BeyondDoubles", kSnG, "1", "1e400", 2, kSerious, "0"},
        // The first edit is converted and checked before the second is read.
        ResultCase{"FirstFailsBeforeSecondIsChecked", kAn, "x", "1e29", 2, kSerious, "0"},
        ResultCase{"FirstTooBig", kAn, "1.1e28", "x", 2, kTooBig, "0"},
        ResultCase{"SecondTooBig", kSnA, "1", "2e28", 2, kTooBig, "0"},

        // A geometric progression with a zero degenerates, once both edits read.
        ResultCase{"ZeroRatio", kBn, "1", "0", 5, kDegenerate, "0"},
        ResultCase{"ZeroFirstTerm", kPn, "0", "3", 5, kDegenerate, "0"},
        ResultCase{"NegativeZeroRatio", kSnG, "1", "-0", 5, kDegenerate, "0"},
        ResultCase{"ZeroWithBadRatio", kBn, "0", "q", 5, kSerious, "0"},
        ResultCase{"ZeroWithTooBigRatio", kBn, "0", "1e29", 5, kTooBig, "0"},

        // A computation that fails shows only the serious-error message.
        ResultCase{"OverflowOfExtendedRange", kBn, "1", "1e10", 9999, kSerious, "0"},
        ResultCase{"ProductOverflow", kPn, "2", "1e10", 9999, kSerious, "0"},
        // Finite in extended precision but not as a double: no bound message.
        ResultCase{"PositiveOverflowOnStore", kBn, "1", "10", 400, kSerious, "0"},
        ResultCase{"NegativeOverflowOnStore", kBn, "-1", "10", 400, kSerious, "0"},
        // Within the range of doubles but above the bound.
        ResultCase{"ResultAboveBound", kBn, "10", "10", 30, kTooBig, "0"},
        ResultCase{"SumAboveBound", kSnA, "1e28", "1e28", 3, kTooBig, "0"}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(ProgressionsTest, FailureKeepsEditsAndEarlierResult) {
  ProgressionsPage page;
  // With q = 1 each term is b1, so b[5] = 2 and the earlier result is known.
  page.Fill(kBn, "2", "1", 5);
  page.Press(kBn);
  // Has to hold before the second press, or finding 2 after it would prove nothing.
  ASSERT_EQ(page.base.State.ResultNumber, 2);

  // The last term is 2 · 10^99980, past even the extended range, so the sum can't be computed.
  page.Fill(kSnG, "2", "1e10", 9999);
  // The first press has left a history line; Press gives back what came of this press alone.
  EXPECT_EQ(page.Press(kSnG), kSerious);
  EXPECT_EQ(page.base.State.ResultNumber, 2);
  // The count isn't rolled back with the result: it is 9999, not the 5 of the first press.
  EXPECT_EQ(page.base.State.ProgressionN, 9999);
  // The edits keep their texts as typed, "1e10" too, so a value can be corrected in place.
  EXPECT_EQ(page.Text(Control::Editb1GeometricSeries), "2");
  EXPECT_EQ(page.Text(Control::EditqGeometricSeries), "1e10");
}

}  // namespace
