// What a spin edit reads from its text, the same in every window.
#include "shell/spin_edit_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct SpinCase {
  std::string_view text;
  std::optional<int> value;  // within the limits 2 to 9999
};

constexpr SpinCase kCases[] = {
    {"40", 40},
    {"2", 2},
    {"9999", 9999},
    {" +17 ", 17},
    {"007", 7},
    {"1", 2},  // below the limits: the lower one
    {"0", 2},
    {"-5", 2},
    {"10000", 9999},  // above: the upper one
    {"123456789012345678901234567890", 9999},
    {"-123456789012345678901234567890", 2},
    {"", std::nullopt},  // nothing to read: the last value stays
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+-5", std::nullopt},
    {"12a", std::nullopt},
    {"1 2", std::nullopt},
    {"1.5", std::nullopt},
};

TEST(SpinEditText, ReadsAWholeNumberIntoTheLimitsOrNothing) {
  for (const SpinCase& c : kCases) {
    EXPECT_EQ(SpinEditValue(c.text, 2, 9999), c.value) << "'" << c.text << "'";
  }
}

}  // namespace
