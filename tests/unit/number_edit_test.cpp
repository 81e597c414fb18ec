#include "core/number_edit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr std::nullopt_t kKept = std::nullopt;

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
      {"the point first", "", ".", "."},
      // Typed characters that cannot be part of a number.
      {"a letter", "5", "5a", kKept},
      {"an exponent letter", "15", "1e5", kKept},
      {"a blank", "5", "5 ", kKept},
      {"a plus sign", "", "+", kKept},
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
      {"blanks around, into a text", "12", "1 3 2", "132"},
      {"over a selection", "0", "-2.5e3", "-2.5e3"},
      {"a negative exponent", "", "1E-5", "1E-5"},
      {"a text with letters", "7", "abc", kKept},
      {"blanks inside", "", "3 5", kKept},
      {"a number with a trailing letter", "", "12x", kKept},
      {"a number beyond doubles", "", "1e400", kKept},
      {"blanks only", "5", "5   ", "5"},
      {"44 characters", "", longest, longest},
      {"45 characters", "", longest + "1", kKept},
      {"44 after trimming", "", "  " + longest + " ", longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EditedNumberText(c.before, c.after), c.held);
  }
}

}  // namespace
