/*
 * Checks both directions between a double and its text. TextToNumber yields a value and a code
 * that is 0 for a text it could read; FormatNumber writes a value with a given count of decimals.
 * Tables of cases feed one parameterized test for each direction, and plain tests cover long texts
 * and values that aren't finite. Comparisons are exact for numbers and texts alike, so a rounding
 * that is off by one unit shows.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// For a rejected text valCode counts from 1 and the value is 0: in "2,5" the comma is character 2.
struct TextCase {
  std::string text;
  double value;
  int valCode;
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsOrRejects) {
  const auto& [text, value, valCode] = GetParam();
  const Conversion conversion = TextToNumber(text);
  EXPECT_EQ(conversion.valCode, valCode) << '"' << text << '"';
  EXPECT_EQ(conversion.value, value) << '"' << text << '"';
  // 0.0 and -0.0 compare equal, so the sign is checked by itself. Both "-0" and "-1e-400" have to
  // give -0.0, while a rejected "-" gives plain 0.
  EXPECT_EQ(std::signbit(conversion.value), std::signbit(value)) << '"' << text << '"';
}

// A text that ends too early is reported one past its end: "1e" has two characters and gives 3. A
// number out of range is reported where its digits begin, after the sign: 1 for "1e400", 2 for
// "-1.8e308". Blanks and tabs may lead a number, but a blank may not follow it.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    testing::Values(
        // Accepted shapes.
        TextCase{"1e3", 1000, 0}, TextCase{" 7", 7, 0}, TextCase{"\t 7", 7, 0},
        TextCase{"5.", 5, 0}, TextCase{".5", 0.5, 0}, TextCase{"+2.5", 2.5, 0},
        TextCase{"-0", -0.0, 0}, TextCase{"-12.75E-2", -0.1275, 0}, TextCase{"1E+2", 100, 0},
        TextCase{"0.15", 0.15, 0}, TextCase{"1e28", 1e28, 0}, TextCase{"-1e300", -1e300, 0},
        // Correct rounding of long texts, and underflow to zero or a subnormal.
        TextCase{"0.1000000000000000055511151231257827", 0.1, 0},
        TextCase{"2.2250738585072011e-308", 2.2250738585072011e-308, 0}, TextCase{"1e-400", 0, 0},
        TextCase{"-1e-400", -0.0, 0},
        // Rejected, with the position of the first unusable character.
        TextCase{"7 ", 0, 2}, TextCase{"2,5", 0, 2}, TextCase{"-", 0, 2}, TextCase{".", 0, 2},
        TextCase{"", 0, 1}, TextCase{"abc", 0, 1}, TextCase{"1e", 0, 3}, TextCase{"1e+", 0, 4},
        TextCase{"1.2.3", 0, 4}, TextCase{"--1", 0, 2}, TextCase{"inf", 0, 1},
        TextCase{"nan", 0, 1}, TextCase{"0x10", 0, 2}, TextCase{"1 000", 0, 2},
        // Beyond the double range.
        TextCase{"1e400", 0, 1}, TextCase{"-1.8e308", 0, 2},
        TextCase{"1.7976931348623159e308", 0, 1}));

TEST(FormatNumberTest, ValuesThatAreNotFiniteAreNamed) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), 4), "NAN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), 4), "INF");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), 0), "-INF");
}

TEST(TextToNumberTest, TextOf256BytesOrMoreFails) {
  EXPECT_EQ(TextToNumber(std::string(255, '1')).valCode, 0);
  // 256 ones make about 1.1e255, well inside the range of doubles, so it is the length and not the
  // size that fails.
  EXPECT_EQ(TextToNumber(std::string(256, '1')).valCode, 256);
  EXPECT_EQ(TextToNumber(std::string(300, '1')).value, 0);
}

struct FormatCase {
  double x;
  int decimals;
  std::string text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, Writes) {
  const auto& [x, decimals, text] = GetParam();
  EXPECT_EQ(FormatNumber(x, decimals), text) << x << " with " << decimals;
}

// A half rounds up, 2.5 to 3. The double nearest 0.15 lies about 5.6e-18 under the half and is
// still lifted to 0.2; the one nearest 2.675 lies about 1.8e-16 under it and stays at 2.67.
INSTANTIATE_TEST_SUITE_P(Examples, FormatNumberTest,
                         testing::Values(FormatCase{2.5, 4, "2.5000"}, FormatCase{2.5, 0, "3"},
                                         FormatCase{-0.00001, 4, "-0.0000"},
                                         FormatCase{9.99996, 4, "10.0000"},
                                         FormatCase{1e27, 4, "1000000000000000000000000000.0000"},
                                         FormatCase{0.15, 1, "0.2"}, FormatCase{2.675, 2, "2.67"},
                                         FormatCase{-1e40, 4, "-1.00000000000000E+040"}));

// The 15 digits count from the first significant one: 123456789.123456789 has nine before the
// point, so six decimals are left, .123457, and the other four print as 0. The exponential form
// ignores the count of decimals, with 14 after the point for 2 and for 4 alike.
// 9.999999999999999e35 is below 1e36 but becomes it at 15 digits, and so takes that form.
INSTANTIATE_TEST_SUITE_P(Rules, FormatNumberTest,
                         testing::Values(
                             // Sign of negative zero; no sign on positive numbers.
                             FormatCase{-0.0, 4, "-0.0000"}, FormatCase{0.0, 4, "0.0000"},
                             FormatCase{-12, 4, "-12.0000"},
                             // Counts: 0 drops the point, above 15 counts as 15, below 0 as 0.
                             FormatCase{12.5, 0, "13"}, FormatCase{0.1, 20, "0.100000000000000"},
                             FormatCase{1.25, -3, "1"},
                             // 15 significant digits: later decimals print as 0.
                             FormatCase{123456789.123456789, 10, "123456789.1234570000"},
                             FormatCase{1.0 / 3, 15, "0.333333333333333"},
                             FormatCase{1e-20, 15, "0.000000000000000"},
                             // Integer parts beyond 15 digits round at the 15th by the 16th.
                             FormatCase{123456789012345678.0, 2, "123456789012346000.00"},
                             FormatCase{1234567890123454.0, 1, "1234567890123450.0"},
                             FormatCase{1234567890123455.0, 1, "1234567890123460.0"},
                             // A carry runs into the integer digits and may add one.
                             FormatCase{999999999999999.7, 4, "1000000000000000.0000"},
                             FormatCase{0.99994, 4, "0.9999"}, FormatCase{0.99999, 4, "1.0000"},
                             // The enlargement lifts only values within about 2^-52 of a half.
                             FormatCase{1.005, 2, "1.00"}, FormatCase{0.125, 2, "0.13"},
                             // The exponential form starts at a rounded magnitude of 1e36.
                             FormatCase{1e35, 0, "100000000000000000000000000000000000"},
                             FormatCase{9.999999999999999e35, 4, " 1.00000000000000E+036"},
                             FormatCase{1e36, 2, " 1.00000000000000E+036"},
                             FormatCase{-1.2345678901234567e100, 4, "-1.23456789012346E+100"},
                             FormatCase{1.7976931348623157e308, 4, " 1.79769313486232E+308"}));

}  // namespace
