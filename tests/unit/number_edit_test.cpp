#include "core/number_edit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/tbase.h"
#include "tests/support/recorded_calculator.h"

namespace {

constexpr std::nullopt_t kKept = std::nullopt;

std::optional<std::string> Held(std::string_view before, std::string_view after,
                                Insertion insertion = Insertion::AtCaret) {
  const std::optional<EditedNumber> edited = EditedNumberText(before, after, insertion);
  if (!edited) return std::nullopt;
  return edited->text;
}

// A change the user makes to a number edit, and what the edit then holds.
TEST(NumberEditTest, TakesOnlyWhatCanBePartOfANumber) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
    std::optional<std::string> held;
  };
  const std::string longest(44, '1');
  const Case cases[] = {
      // Typed characters of a number.
      {"a digit", "12", "125", "125"},
      {"a digit in the middle", "12", "192", "192"},
      {"the point", "12", "12.", "12."},
      {"the comma as the point", "3", "3,", "3."},
      {"a minus sign first", "", "-", "-"},
      {"the Unicode minus first", "", "\u2212", "-"},
      {"a plus sign first", "", "+", "+"},
      {"the point first", "", ".", "."},
      {"a blank before the number", "5", " 5", " 5"},
      // Exponents, typed one character at a time.
      {"an exponent letter", "1", "1e", "1e"},
      {"a capital exponent letter", "2.5", "2.5E", "2.5E"},
      {"the exponent's minus sign", "1e", "1e-", "1e-"},
      {"the exponent's Unicode minus", "1e", "1e\u2212", "1e-"},
      {"the exponent's plus sign", "2E", "2E+", "2E+"},
      {"an exponent digit", "1e-1", "1e-10", "1e-10"},
      {"an exponent letter in the middle", "15", "1e5", "1e5"},
      {"an exponent after the point", "-.5", "-.5e", "-.5e"},
      {"an exponent at the end of doubles", "1e30", "1e308", "1e308"},
      {"an exponent whose digit overflows", "1e30", "1e309", kKept},
      {"a negative exponent below doubles", "1e-30", "1e-309", "1e-309"},
      // Typed characters that cannot be part of a number.
      {"a letter", "5", "5a", kKept},
      {"an exponent letter with no digit before it", "", "e", kKept},
      {"an exponent letter after a sign", "-", "-e", kKept},
      {"a second exponent letter", "1e5", "1e5e", kKept},
      {"a point in the exponent", "1e5", "1e5.", kKept},
      {"a sign after the exponent's digits", "1e5", "1e5-", kKept},
      {"a blank after the number", "5", "5 ", kKept},
      {"a blank inside", "12", "1 2", kKept},
      {"a second point", "1.5", "1.5.", kKept},
      {"a comma after the point", "1.5", "1.5,", kKept},
      {"a minus sign inside", "12", "1-2", kKept},
      {"a Cyrillic letter", "5", "5ж", kKept},
      {"a digit past the limit", longest, longest + "1", kKept},
      // Taking characters away always stands.
      {"backspace", "125", "12", "12"},
      {"all of it", "125", "", ""},
      {"part of a shown result", "-1.00000000000000E+300", "-1.00000000000000E+",
       "-1.00000000000000E+"},
      // Pasted texts: taken when they read as a number.
      {"a number", "", "3.5", "3.5"},
      {"a comma", "", "3,5", "3.5"},
      {"blanks around", "", "  3,5\t", "3.5"},
      {"a line break after it", "", "42\r\n", "42"},
      {"blanks around, into a text", "12", "1 3 2", "132"},
      {"over a selection", "0", "-2.5e3", "-2.5e3"},
      {"a negative exponent", "", "1E-5", "1E-5"},
      {"the Unicode minus", "", "\u22123", "-3"},
      {"the Unicode minus of an exponent", "", "2e\u22124", "2e-4"},
      {"groups of digits by spaces", "", "12 345", "12345"},
      {"groups by no-break spaces", "", "1\u00A0234\u00A0567,5", "1234567.5"},
      {"groups by thin spaces", "", "\u22127\u2009000", "-7000"},
      {"groups by narrow no-break spaces", "", "98\u202F765.4", "98765.4"},
      {"fraction groups", "", "0,000 001", "0.000001"},
      {"groups and blanks around", "", "\u00A012 345\u00A0", "12345"},
      {"a text with letters", "7", "abc", kKept},
      {"blanks between digits, not groups", "", "3 5", kKept},
      {"a group of two", "", "12 34", kKept},
      {"a fraction group after one digit", "", "0.5 123", kKept},
      {"blanks in the exponent", "", "1e3 000", kKept},
      {"a tab between groups", "", "12\t345", kKept},
      {"a number with a trailing letter", "", "12x", kKept},
      {"a number beyond doubles", "", "1e400", kKept},
      {"blanks only", "5", "5   ", "5"},
      {"44 characters", "", longest, longest},
      {"45 characters", "", longest + "1", kKept},
      {"44 after trimming", "", "  " + longest + " ", longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Held(c.before, c.after), c.held);
  }
}

// A text that can still become a number is every prefix of one the number
// rule reads; a refused character is one after which none can.
TEST(NumberEditTest, EveryPrefixOfANumberCanBecomeOne) {
  for (const std::string number :
       {"-12.5e-7", "+.5E+3", "  7", "1e308", "0e400", "-1.7976931348623157e308"}) {
    for (std::size_t length = 0; length <= number.size(); ++length) {
      EXPECT_TRUE(CanBecomeNumber(number.substr(0, length))) << number.substr(0, length);
    }
  }
  for (const std::string text : {"e", "-.e", "1e5.", "1.5.", "--1", "1 ", "1e+-", "2e400"}) {
    EXPECT_FALSE(CanBecomeNumber(text)) << text;
  }
}

// After a result the display takes what is put in as a new number; the caret
// stands after it.
TEST(NumberEditTest, ANewNumberReplacesTheText) {
  const std::optional<EditedNumber> paste =
      EditedNumberText("5.0000", "5.000012 345", Insertion::NewNumber);
  ASSERT_TRUE(paste);
  EXPECT_EQ(paste->text, "12345");
  EXPECT_EQ(paste->caret, 5U);
  EXPECT_TRUE(paste->added);
  // What cannot start a number leaves the result as it was.
  EXPECT_EQ(Held("5.0000", "5.0000e", Insertion::NewNumber), kKept);
  // Taking characters away is no new number.
  const std::optional<EditedNumber> erased =
      EditedNumberText("5.0000", "5.00", Insertion::NewNumber);
  ASSERT_TRUE(erased);
  EXPECT_EQ(erased->text, "5.00");
  EXPECT_FALSE(erased->added);
  // Into a number being typed, at the caret: after the pasted digits.
  const std::optional<EditedNumber> middle = EditedNumberText("1290", "12 34590");
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->text, "1234590");
  EXPECT_EQ(middle->caret, 5U);
}

// The display's own rule: a paste or a typed character after a result or a
// constant starts a new number, and the digit keys then lengthen it; the
// problem edits always take it at the caret.
TEST(NumberEditTest, TheDisplayStartsANewNumberAfterAResult) {
  RecordedCalculator calculator;
  calculator.base.SetStartValues();
  calculator.base.State.MathExactness = 4;
  calculator.base.BitBtnNumber2Click();
  calculator.base.BitBtnAdditionClick();
  calculator.base.BitBtnNumber3Click();
  calculator.base.BitBtnEqualClick();
  ASSERT_EQ(calculator.Text(Control::EditIndication), "5.0000");

  // Into a problem edit: the display's result stays finished.
  calculator.view.TypeInto(Control::EditaxxQuadratic, "1");
  const auto edit = calculator.base.NumberEditChange(Control::EditaxxQuadratic, "1", "1e");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text, "1e");
  EXPECT_TRUE(calculator.base.State.ClearOnNextDigit);

  // Refused: the result stays, and stays finished.
  EXPECT_FALSE(calculator.base.NumberEditChange(Control::EditIndication, "5.0000", "5.0000e"));
  EXPECT_TRUE(calculator.base.State.ClearOnNextDigit);

  const auto paste = calculator.base.NumberEditChange(Control::EditIndication, "5.0000", "5.00004");
  ASSERT_TRUE(paste);
  EXPECT_EQ(paste->text, "4");
  calculator.view.TypeInto(Control::EditIndication, paste->text);
  calculator.base.BitBtnNumber2Click();
  EXPECT_EQ(calculator.Text(Control::EditIndication), "42");

  // Into a number being typed: at the caret.
  const auto inside = calculator.base.NumberEditChange(Control::EditIndication, "42", "4\u221212");
  EXPECT_FALSE(inside);
  const auto end = calculator.base.NumberEditChange(Control::EditIndication, "42", "42e1");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->text, "42e1");
}

// Typed on the keypad or the keyboard, an exponent's sign is no operation.
TEST(NumberEditTest, TheSignKeysGiveAnExponentItsSign) {
  RecordedCalculator calculator;
  calculator.base.SetStartValues();
  calculator.base.State.MathExactness = 4;
  calculator.base.BitBtnNumber1Click();
  calculator.view.TypeInto(Control::EditIndication, "1e");
  EXPECT_EQ(calculator.Press(&TBase::BitBtnSubtractionClick), "");
  calculator.base.BitBtnNumber3Click();
  EXPECT_EQ(calculator.Text(Control::EditIndication), "1e-3");
  // After its digits the sign keys are operations again.
  EXPECT_EQ(calculator.Press(&TBase::BitBtnAdditionClick), "");
  calculator.view.TypeInto(Control::EditIndication, "2E");
  calculator.base.BitBtnAdditionClick();
  calculator.base.BitBtnNumber2Click();
  EXPECT_EQ(calculator.Text(Control::EditIndication), "2E+2");
  EXPECT_EQ(calculator.Press(&TBase::BitBtnEqualClick),
            "history: 0.0010 плюс 200.0000 = 200.0010\n");
}

// Both windows' edits count the caret in UTF-16 units: a character beyond
// U+FFFF takes two, and a caret past the end stands at the end.
TEST(NumberEditTest, TheCaretInTheEditsUnits) {
  struct Case {
    std::string text;
    std::size_t caret;
    std::size_t units;
  };
  const std::string minus = "\u2212";           // three bytes, one unit
  const std::string doubleZero = "\U0001D7D8";  // four bytes, two units
  const Case cases[] = {
      {"12345", 5, 5},
      {"12345", 2, 2},
      {"12", 9, 2},
      {"", 0, 0},
      {minus + "1", 1, 1},
      {minus + "1", 2, 2},
      {doubleZero + "1", 1, 2},
      {doubleZero + "1", 2, 3},
      {"1" + doubleZero, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Caret({.text = c.text, .caret = c.caret}), c.units)
        << c.text << " caret " << c.caret;
  }
}

}  // namespace
