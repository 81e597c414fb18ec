/*
 * Checks that each capture key copies the display's text as it stands into its own edit, records
 * nothing and leaves the display alone. Every key runs against every sample text on a new
 * calculator, so no press can affect the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tbase.h"
#include "tests/support/recorded_calculator.h"

namespace {

// The seven keys that copy the display into an edit of the problem pages.
const struct {
  Handler key;
  Control edit;
} kCaptures[] = {
    {&TBase::BitBtnA1ArithmeticalProgressionClick, Control::EditA1ArithmeticalProgression},
    {&TBase::BitBtndArithmeticalProgressionClick, Control::EditdArithmeticalProgression},
    {&TBase::BitBtnb1GeometricSeriesClick, Control::Editb1GeometricSeries},
    {&TBase::BitBtnqGeometricSeriesClick, Control::EditqGeometricSeries},
    {&TBase::BitBtnaxxQuadraticClick, Control::EditaxxQuadratic},
    {&TBase::BitBtnbxQuadraticClick, Control::EditbxQuadratic},
    {&TBase::BitBtncQuadraticClick, Control::EditcQuadratic},
};

TEST(CaptureKeysTest, CopyTheDisplayUncheckedIntoTheirOwnEditOnly) {
  // Numbers, malformed text and an empty display: the copy must not parse, reformat or refuse.
  for (const std::string display : {"-2.5000", "0", "1,5 x", "abc", ""}) {
    for (const auto& capture : kCaptures) {
      SCOPED_TRACE(std::string(ControlName(capture.edit)) + " <- \"" + display + '"');
      RecordedCalculator calculator;
      calculator.base.SetStartValues();
      // Each edit starts as "old", so a write to a wrong one shows, and so does a missing write of
      // the empty text.
      for (const auto& other : kCaptures) calculator.view.TypeInto(other.edit, "old");
      calculator.view.TypeInto(Control::EditIndication, display);
      EXPECT_EQ(calculator.Press(capture.key), "");
      for (const auto& other : kCaptures) {
        EXPECT_EQ(calculator.Text(other.edit), other.edit == capture.edit ? display : "old");
      }
      EXPECT_EQ(calculator.Text(Control::EditIndication), display);
      // The copied number is finished: a digit starts the next one.
      calculator.base.BitBtnNumber7Click();
      // A lone 7, not the old text with 7 appended, shows that the number was finished.
      EXPECT_EQ(calculator.Text(Control::EditIndication), "7");
    }
  }
}

}  // namespace
