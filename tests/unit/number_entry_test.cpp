#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/tbase.h"
#include "tests/support/recorded_calculator.h"

namespace {

// A calculator whose display holds a text, either a number being typed or a
// finished one (a result) that the next digit replaces.
struct EntryCalculator : RecordedCalculator {
  EntryCalculator(std::string_view display, bool clearOnNextDigit) {
    base.SetStartValues();
    base.State.MathExactness = 4;
    view.TypeInto(Control::EditIndication, display);
    base.State.ClearOnNextDigit = clearOnNextDigit;
  }
  std::string Display() const { return Text(Control::EditIndication); }
};

// The point key on a display, with or without a result waiting to be
// replaced: the display after it, and whether a result still waits.
TEST(NumberEntryTest, ThePointStartsANumberOrJoinsTheOneBeingTyped) {
  struct Case {
    const char* display;
    bool clearOnNextDigit;
    const char* after;
  };
  const Case cases[] = {
      {"0", false, "0."},
      {"12", false, "12."},
      {"1.5", false, "1.5"},
      {"", false, "0."},
      {"-", false, "-."},
      {"5.0000", true, "0."},
      {"0", true, "0."},
      {"", true, "0."},
      {"-2.5000", true, "0."},
      // An exponent is whole.
      {"1e5", false, "1e5"},
      {"2E-", false, "2E-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.display + "'" +
                 (c.clearOnNextDigit ? " after a result" : ""));
    EntryCalculator calculator(c.display, c.clearOnNextDigit);
    EXPECT_EQ(calculator.Press(&TBase::BitBtnNumberDecimalDigitClick), "");
    EXPECT_EQ(calculator.Display(), c.after);
    EXPECT_FALSE(calculator.base.State.ClearOnNextDigit);
    // The next digit joins the number the point started.
    calculator.base.BitBtnNumber5Click();
    EXPECT_EQ(calculator.Display(), std::string(c.after) + "5");
  }
}

// Keys whose result is a finished number, as after "=": the digit typed next
// starts a new number instead of lengthening the result.
TEST(NumberEntryTest, FunctionResultsAndTheRecallEndTheNumber) {
  struct Case {
    const char* key;
    bool shift;
    void (*press)(TBase&);
  };
  const Case cases[] = {
      {"sin", false, [](TBase& base) { base.BitBtnSinClick(); }},
      {"arcsin", true, [](TBase& base) { base.BitBtnSinClick(); }},
      {"sh", false, [](TBase& base) { base.BitBtnShClick(); }},
      {"arsh", true, [](TBase& base) { base.BitBtnShClick(); }},
      {"x²", false, [](TBase& base) { base.BitBtnToSquareClick(); }},
      {"1/x", false, [](TBase& base) { base.BitBtnXstepMinusOneClick(); }},
      {"memory recall", false, [](TBase& base) { base.BitBtn1MouseDown(MouseButton::Right); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EntryCalculator calculator("0.5", false);
    if (c.shift) calculator.base.BitBtnShiftClick();
    c.press(calculator.base);
    EXPECT_TRUE(calculator.base.State.ClearOnNextDigit);
    calculator.base.BitBtnNumber7Click();
    EXPECT_EQ(calculator.Display(), "7");
  }
}

// The change of sign of a number being typed keeps its digits; a result is
// shown anew with the chosen decimals. The history line and the number the
// calculator holds are the same either way.
TEST(NumberEntryTest, TheChangeOfSignKeepsTheDigitsOfANumberBeingTyped) {
  struct Case {
    const char* display;
    bool clearOnNextDigit;
    const char* after;
    // The display after a 3 is typed.
    const char* thenThree;
  };
  const Case cases[] = {
      {"5", false, "-5", "-53"},        {"2.5", false, "-2.5", "-2.53"},
      {"-2.5", false, "2.5", "2.53"},   {"0.", false, "-0.", "-0.3"},
      {"1e5", false, "-1e5", "-1e53"},  {"+7", false, "-7", "-73"},
      {" 7", false, "-7", "-73"},       {"5", true, "-5.0000", "3"},
      {"-2.5000", true, "2.5000", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.display + "'" +
                 (c.clearOnNextDigit ? " after a result" : ""));
    EntryCalculator calculator(c.display, c.clearOnNextDigit);
    const double typed = std::stod(c.display);
    EXPECT_EQ(calculator.Press(&TBase::BitBtnChangeMathCharacterClick),
              "history: смена знака (" + FormatNumber(typed, 4) + ") на (" +
                  FormatNumber(-typed, 4) + ")\n");
    EXPECT_EQ(calculator.Display(), c.after);
    EXPECT_EQ(calculator.base.State.CurrentNumber, -typed);
    EXPECT_EQ(calculator.base.State.ClearOnNextDigit, c.clearOnNextDigit);
    calculator.base.BitBtnNumber3Click();
    EXPECT_EQ(calculator.Display(), c.thenThree);
  }
}

// A digit or point key that would leave a text that can no longer become a
// number changes nothing, as the same character typed into the display.
TEST(NumberEntryTest, ADigitThatTakesTheNumberOutOfRangeIsRefused) {
  struct Case {
    const char* display;
    Handler press;
    const char* after;
  };
  const Case cases[] = {
      {"1e40", &TBase::BitBtnNomber0Click, "1e40"},
      {"1e30", &TBase::BitBtnNumber8Click, "1e308"},
      {"1e308", &TBase::BitBtnNumber1Click, "1e308"},
      {"-1e30", &TBase::BitBtnNumber9Click, "-1e30"},
      {"2.5e-32", &TBase::BitBtnNumber4Click, "2.5e-324"},
      // Below the smallest double the number is 0, still a number.
      {"1e-40", &TBase::BitBtnNomber0Click, "1e-400"},
      {"1e", &TBase::BitBtnNumber5Click, "1e5"},
      {"1e-", &TBase::BitBtnNomber0Click, "1e-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EntryCalculator calculator(c.display, false);
    EXPECT_EQ(calculator.Press(c.press), "");
    EXPECT_EQ(calculator.Display(), c.after);
  }
}

}  // namespace
