#pragma once

// A calculator over a recording view, for tables of one-operand key presses.
// The settings file is not touched: the decimals and the unit are put into
// the state as a successful start-up would.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "core/tbase.h"
#include "tests/support/observations.h"
#include "tests/support/recorded_calculator.h"

struct Key {
  Handler press;
  std::string_view name;
};
#define KEY(handler) \
  Key { &TBase::handler, #handler }

// One press of a key and what a person sees: the history lines and messages
// in order (as the recording view prints them) and the display after.
struct KeyCase {
  Key key;
  std::string_view display;
  std::string observed;
  std::string_view displayAfter;
};

// What holds for a whole table of cases.
struct Setting {
  bool shift = false;
  int unit = 1;
  int decimals = 4;
};

class Calculator : public RecordedCalculator {
 public:
  explicit Calculator(int decimals = 4, int unit = 1) {
    base.SetStartValues();
    base.State.MathExactness = decimals;
    base.State.UnitofAngle = unit;
  }

  // Types text into the display, presses the key and returns what it printed.
  std::string Press(std::string_view display, const Key& key) {
    view.TypeInto(Control::EditIndication, display);
    return RecordedCalculator::Press(key.press);
  }

  std::string Display() const { return Text(Control::EditIndication); }
};

// Every key press ends with Shift off, the inverse functions' successes and
// failures alike, except a press on an empty display, which changes nothing.
inline void ExpectKeyCases(const Setting& setting, std::initializer_list<KeyCase> cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.key.name) + " of '" + std::string(c.display) + "'" +
                 (setting.shift ? " with Shift" : "") + " in unit " + std::to_string(setting.unit));
    Calculator calculator(setting.decimals, setting.unit);
    if (setting.shift) calculator.base.BitBtnShiftClick();
    EXPECT_EQ(calculator.Press(c.display, c.key), c.observed);
    EXPECT_EQ(calculator.Display(), c.displayAfter);
    const bool shiftAfter = setting.shift && c.display.empty();
    EXPECT_EQ(calculator.base.State.ShiftOn, shiftAfter);
    EXPECT_EQ(calculator.view.ShiftLook(), shiftAfter ? "on" : "off");
  }
}
