/*
 * Tables of hyperbolic key presses run through ExpectKeyCases: a row types text into a fresh
 * calculator, presses one key, and compares both the printed line and the display left behind. The
 * same six keys give the direct functions with Shift off and the inverses with Shift on, so the
 * groups differ mainly in the setting passed first. No state passes from row to row, so their
 * order does not matter. In these tables a failed press leaves 0 on the display, while an empty
 * display stays empty and prints nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/key_fixture.h"

namespace {

// KEY pairs the handler's member pointer with its spelling, which ExpectKeyCases puts into the
// trace, so a failing row names its key.
const Key kSh = KEY(BitBtnShClick);
const Key kCh = KEY(BitBtnChClick);
const Key kTh = KEY(BitBtnThClick);
const Key kCth = KEY(BitBtnCthClick);
const Key kSech = KEY(BitBtnSechClick);
const Key kCsch = KEY(BitBtnCschClick);

TEST(HyperbolicTest, DirectFunctions) {
  // The empty setting means Shift off, unit 1 and four decimals. The reciprocal functions divide
  // by the direct ones: csch(-1) = 1 / -1.1752 = -0.8509. At 0 the sine is 0, so cotangent and
  // cosecant are refused.
  ExpectKeyCases(
      {},
      {
          {kSh, "1", "history: гиперболический синус 1.0000 = 1.1752\n", "1.1752"},
          {kCh, "0", "history: гиперболический косинус 0.0000 = 1.0000\n", "1.0000"},
          {kTh, "1", "history: гиперболический тангенс 1.0000 = 0.7616\n", "0.7616"},
          {kCth, "1", "history: гиперболический котангенс 1.0000 = 1.3130\n", "1.3130"},
          {kSech, "1", "history: гиперболический секанс 1.0000 = 0.6481\n", "0.6481"},
          {kCsch, "-1", "history: гиперболический косеканс -1.0000 = -0.8509\n", "-0.8509"},
          {kCth, "0", Refused("Гиперболический котангенс данного аргумента не существует"), "0"},
          {kCsch, "0", Refused("Гиперболический косеканс данного аргумента не существует"), "0"},
          {kSh, "abc", kSeriousErrorLine, "0"},
          {kCh, "", "", ""},
      });
}

TEST(HyperbolicTest, DirectBoundsAndOverflow) {
  // The upper bound applies to the argument as well as the result: 1e29 gets the "too large"
  // message, although its sine would overflow like that of 1000. It is one-sided, so sinh(-66)
  // passes while cosh(-66), being positive, does not. A quotient of sine and cosine would overflow
  // at 12000, yet the tangent must still settle at 1.
  ExpectKeyCases(
      {}, {
              {kSh, "1e29", kTooLarge, "0"},
              // sinh 66 ≈ 2.3·10^28 is above the bound, its negative is not.
              {kSh, "66", kTooLarge, "0"},
              {kSh, "-66",
               "history: гиперболический синус -66.0000 = -23035933171656500000000000000.0000\n",
               "-23035933171656500000000000000.0000"},
              {kCh, "66", kTooLarge, "0"},
              {kCh, "-66", kTooLarge, "0"},
              {kCh, "65",
               "history: гиперболический косинус 65.0000 = 8474446222051670000000000000.0000\n",
               "8474446222051670000000000000.0000"},
              // Beyond the range of a double: no message of its own.
              {kSh, "1000", kSeriousErrorLine, "0"},
              {kSh, "-1000", kSeriousErrorLine, "0"},
              // Too small for a double: stored as 0.
              {kSech, "800", "history: гиперболический секанс 800.0000 = 0.0000\n", "0.0000"},
              {kCsch, "800", "history: гиперболический косеканс 800.0000 = 0.0000\n", "0.0000"},
              // cosh 12000 leaves even the extended range before the reciprocal.
              {kSech, "12000", kSeriousErrorLine, "0"},
              {kCsch, "-12000", kSeriousErrorLine, "0"},
              {kTh, "12000", "history: гиперболический тангенс 12000.0000 = 1.0000\n", "1.0000"},
              {kCth, "-1e28",
               "history: гиперболический котангенс -10000000000000000000000000000.0000 = -1.0000\n",
               "-1.0000"},
          });
}

TEST(HyperbolicTest, TheUnitOfAngleHasNoEffect) {
  // Unit 1 is the default of the other tables. The history line must stay the same here, with no
  // unit word after the result.
  for (const int unit : {2, 3}) {
    ExpectKeyCases({.unit = unit},
                   {
                       {kCh, "0", "history: гиперболический косинус 0.0000 = 1.0000\n", "1.0000"},
                   });
  }
}

TEST(HyperbolicTest, InverseFunctionsEndShift) {
  // Reciprocal arguments must agree: arsech 0.5 = arcosh 2 = ln(2 + √3) = 1.3170, and arcoth 2 =
  // artanh 0.5 = ½·ln 3 = 0.5493. The argument 1 is the included edge of arcosh and arsech and
  // gives 0. For -1e10 the textbook ln(x + √(x² + 1)) would round to ln 0.
  ExpectKeyCases(
      {.shift = true},
      {
          {kSh, "1", "history: гиперболический арксинус 1.0000 = 0.8814\n", "0.8814"},
          {kSh, "-1", "history: гиперболический арксинус -1.0000 = -0.8814\n", "-0.8814"},
          {kSh, "0", "history: гиперболический арксинус 0.0000 = 0.0000\n", "0.0000"},
          // ln(2·10^10): no cancellation for a large negative argument.
          {kSh, "-1e10", "history: гиперболический арксинус -10000000000.0000 = -23.7190\n",
           "-23.7190"},
          {kCh, "1", "history: гиперболический арккосинус 1.0000 = 0.0000\n", "0.0000"},
          {kCh, "2", "history: гиперболический арккосинус 2.0000 = 1.3170\n", "1.3170"},
          {kTh, "0.5", "history: гиперболический арктангенс 0.5000 = 0.5493\n", "0.5493"},
          {kCth, "2", "history: гиперболический арккотангенс 2.0000 = 0.5493\n", "0.5493"},
          {kCth, "-2", "history: гиперболический арккотангенс -2.0000 = -0.5493\n", "-0.5493"},
          {kSech, "1", "history: гиперболический арксеканс 1.0000 = 0.0000\n", "0.0000"},
          {kSech, "0.5", "history: гиперболический арксеканс 0.5000 = 1.3170\n", "1.3170"},
          {kCsch, "1", "history: гиперболический арккосеканс 1.0000 = 0.8814\n", "0.8814"},
          {kCsch, "2", "history: гиперболический арккосеканс 2.0000 = 0.4812\n", "0.4812"},
          {kCsch, "-2", "history: гиперболический арккосеканс -2.0000 = -0.4812\n", "-0.4812"},
          // ln(2·10^10) again, where 1 − √(x² + 1) would cancel to 0.
          {kCsch, "-1e-10", "history: гиперболический арккосеканс -0.0000 = -23.7190\n",
           "-23.7190"},
      });
}

TEST(HyperbolicTest, InverseDomainErrors) {
  // The comparison is exact, so the spelling and the trailing space are part of the expected
  // message.
  const std::string cosine = Refused(
      "Данное значение не удовлетворяет области определения гипперболического арккосинуса ");
  const std::string tangent =
      Refused("Данное значение не удовлетворяет области определения гипперболического арктангенса");
  const std::string cotangent = Refused(
      "Данное значение не удовлетворяет области определения гипперболического арккотангенса");
  const std::string secant =
      Refused("Данное значение не удовлетворяет области определения гипперболического арксеканса");
  const std::string cosecant = Refused(
      "Данное значение не удовлетворяет области определения гипперболического арккосеканса");
  // Accepted are x ≥ 1 for arcosh, |x| < 1 for artanh, |x| > 1 for arcoth, 0 < x ≤ 1 for arsech
  // and x ≠ 0 for arcsch; the rows sit on and beyond these edges. -1e300 gets the domain message
  // because the size bound does not catch negative arguments. Refusals also end Shift; only the
  // last row, with its empty display, leaves it on.
  ExpectKeyCases({.shift = true}, {
                                      {kCh, "0.5", cosine, "0"},
                                      {kCh, "-1", cosine, "0"},
                                      {kCh, "-2", cosine, "0"},
                                      {kTh, "1", tangent, "0"},
                                      {kTh, "-1", tangent, "0"},
                                      {kTh, "2", tangent, "0"},
                                      {kTh, "-1e300", tangent, "0"},
                                      {kCth, "1", cotangent, "0"},
                                      {kCth, "-1", cotangent, "0"},
                                      {kCth, "0", cotangent, "0"},
                                      {kCth, "0.5", cotangent, "0"},
                                      {kSech, "0", secant, "0"},
                                      {kSech, "-0.5", secant, "0"},
                                      {kSech, "1.5", secant, "0"},
                                      {kCsch, "0", cosecant, "0"},
                                      {kSh, "1e29", kTooLarge, "0"},
                                      {kSh, "abc", kSeriousErrorLine, "0"},
                                      {kSech, "", "", ""},
                                  });
}

}  // namespace
