#include <gtest/gtest.h>

#include <string>

#include "core/tbase.h"
#include "tests/support/recorded_calculator.h"

namespace {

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
    RecordedCalculator calculator;
    calculator.base.SetStartValues();
    calculator.view.TypeInto(Control::EditIndication, c.display);
    calculator.base.State.ClearOnNextDigit = c.clearOnNextDigit;
    EXPECT_EQ(calculator.Press(&TBase::BitBtnNumberDecimalDigitClick), "");
    EXPECT_EQ(calculator.Text(Control::EditIndication), c.after);
    EXPECT_FALSE(calculator.base.State.ClearOnNextDigit);
    // The next digit joins the number the point started.
    calculator.base.BitBtnNumber5Click();
    EXPECT_EQ(calculator.Text(Control::EditIndication), std::string(c.after) + "5");
  }
}

}  // namespace
