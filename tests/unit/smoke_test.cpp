/*
 * Checks that FormatNumber pads 2.5 to four decimals, giving "2.5000".
 */
#include <gtest/gtest.h>
#include "core/number_text.h"
TEST(Smoke, Formats) { EXPECT_EQ(FormatNumber(2.5, 4), "2.5000"); }
