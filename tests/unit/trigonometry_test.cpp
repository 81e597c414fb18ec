/*
 * Presses the six trigonometric keys and compares the text each press produces and the display it
 * leaves. Most tests hand tables of rows to ExpectKeyCases, together with the Shift state, the
 * angle unit and the decimals the rows run under. Tests that preset or read the calculator's
 * state, or cannot state an exact result, build a Calculator and press the keys themselves.
 * WholeEighthsOfTurn is also called directly, because the exact values and poles expected in
 * degrees and grads depend on whole eighths being recognised without rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "functions/angle_units.h"
#include "tests/unit/key_fixture.h"

namespace {

// Each key stands for two functions: kSin writes a синус line with Shift off and an арксинус line
// with Shift on. The tables therefore reuse these keys and differ in their settings.
const Key kSin = KEY(BitBtnSinClick);
const Key kCos = KEY(BitBtnCosClick);
const Key kTg = KEY(BitBtnTgClick);
const Key kCtg = KEY(BitBtnCtgClick);
const Key kSec = KEY(BitBtnSecClick);
const Key kCosec = KEY(BitBtnCosecClick);

// The unit codes as the calculator's settings hold them. Only degrees and grads produce a
// conversion line in the history; the tests below also pass 0 and 4, which match none of the
// three.
constexpr int kRadians = 1;
constexpr int kDegrees = 2;
constexpr int kGrads = 3;

TEST(TrigonometryTest, DirectFunctionsInRadians) {
  // A row holds the key, the typed text, the expected output and the expected display. The
  // reciprocal functions can be checked against the others: the cotangent of 1 is 1 / 1.5574 =
  // 0.6421, and the secant is 1 / 0.5403 = 1.8508. The cosine of the double nearest π/2 is about
  // 6.12e-17, so its tangent is a huge but ordinary answer, whereas an argument of exactly 0 or -0
  // is a pole of the cosecant and is refused. A refusal puts 0 on the display; an empty display
  // stays empty and writes nothing.
  ExpectKeyCases({}, {
                         {kSin, "0.5", "history: синус 0.5000 радиан = 0.4794\n", "0.4794"},
                         {kCos, "0", "history: косинус 0.0000 радиан = 1.0000\n", "1.0000"},
                         {kTg, "1", "history: Тангенс 1.0000 радиан = 1.5574\n", "1.5574"},
                         {kCtg, "1", "history: котангенс 1.0000 радиан = 0.6421\n", "0.6421"},
                         {kSec, "1", "history: секанс 1.0000 радиан = 1.8508\n", "1.8508"},
                         {kCosec, "1", "history: косеканс 1.0000 радиан = 1.1884\n", "1.1884"},
                         // The double nearest π/2: its cosine is small but not zero.
                         {kTg, "1.5707963267948966",
                          "history: Тангенс 1.5708 радиан = 16331239353195400.0000\n",
                          "16331239353195400.0000"},
                         {kCtg, "0", Refused("Котангенс данного аргумента не существует"), "0"},
                         {kCosec, "0", Refused("Косеканс данного аргумента не существует"), "0"},
                         {kCosec, "-0", Refused("Косеканс данного аргумента не существует"), "0"},
                         // The argument's own bound, since radians have no conversion step.
                         {kSin, "1e29", kTooLarge, "0"},
                         {kCos, "abc", kSeriousErrorLine, "0"},
                         {kCos, "2,5", kSeriousErrorLine, "0"},
                         {kTg, "", "", ""},
                     });
}

// In these units a pole has to be recognised from the typed angle, not from the converted one. 90
// degrees becomes the double nearest π/2, whose tangent the radian test expects as
// 16331239353195400, yet here the key must refuse it.
TEST(TrigonometryTest, DegreesAndGradsWriteTheConversionFirst) {
  // Angles beyond one turn reduce first: 540 degrees is 12 eighths, which leaves 4, half a turn,
  // where the secant is -1. The row for 89.9999 guards against treating near poles as poles. It is
  // 0.0001 degrees, or about 1.745e-6 radians, short of one, so the tangent is about 572957.7951,
  // although its history line shows the same 1.5708 as 90 degrees does.
  ExpectKeyCases({.unit = kDegrees},
                 {
                     {kSin, "30",
                      "history: 30.0000 градусов =0.5236 радиан\n"
                      "history: синус 0.5236 радиан = 0.5000\n",
                      "0.5000"},
                     // Whole quarter turns: the exact value, or the pole's message.
                     {kTg, "90",
                      "history: 90.0000 градусов =1.5708 радиан\n" +
                          Refused("Тангенс данного аргумента не существует"),
                      "0"},
                     {kSec, "90",
                      "history: 90.0000 градусов =1.5708 радиан\n" +
                          Refused("Секанс данного аргумента не существует"),
                      "0"},
                     {kCtg, "180",
                      "history: 180.0000 градусов =3.1416 радиан\n" +
                          Refused("Котангенс данного аргумента не существует"),
                      "0"},
                     {kCosec, "-180",
                      "history: -180.0000 градусов =-3.1416 радиан\n" +
                          Refused("Косеканс данного аргумента не существует"),
                      "0"},
                     {kTg, "-90",
                      "history: -90.0000 градусов =-1.5708 радиан\n" +
                          Refused("Тангенс данного аргумента не существует"),
                      "0"},
                     {kCtg, "90",
                      "history: 90.0000 градусов =1.5708 радиан\n"
                      "history: котангенс 1.5708 радиан = 0.0000\n",
                      "0.0000"},
                     {kCos, "270",
                      "history: 270.0000 градусов =4.7124 радиан\n"
                      "history: косинус 4.7124 радиан = 0.0000\n",
                      "0.0000"},
                     {kSec, "540",
                      "history: 540.0000 градусов =9.4248 радиан\n"
                      "history: секанс 9.4248 радиан = -1.0000\n",
                      "-1.0000"},
                     {kCosec, "-90",
                      "history: -90.0000 градусов =-1.5708 радиан\n"
                      "history: косеканс -1.5708 радиан = -1.0000\n",
                      "-1.0000"},
                     // Odd eighths: tangent and cotangent are ±1, the others computed.
                     {kTg, "135",
                      "history: 135.0000 градусов =2.3562 радиан\n"
                      "history: Тангенс 2.3562 радиан = -1.0000\n",
                      "-1.0000"},
                     {kSin, "45",
                      "history: 45.0000 градусов =0.7854 радиан\n"
                      "history: синус 0.7854 радиан = 0.7071\n",
                      "0.7071"},
                     // Near a pole but not on it: computed.
                     {kTg, "89.9999",
                      "history: 89.9999 градусов =1.5708 радиан\n"
                      "history: Тангенс 1.5708 радиан = 572957.7951\n",
                      "572957.7951"},
                     {kCos, "-720",
                      "history: -720.0000 градусов =-12.5664 радиан\n"
                      "history: косинус -12.5664 радиан = 1.0000\n",
                      "1.0000"},
                     // A failure after the conversion leaves its line in the history.
                     {kCtg, "0",
                      "history: 0.0000 градусов =0.0000 радиан\n" +
                          Refused("Котангенс данного аргумента не существует"),
                      "0"},
                     // The conversion's own bound: no line at all.
                     {kSin, "20000000000000000000000000000", kTooLarge, "0"},
                     {kSin, "abc", kSeriousErrorLine, "0"},
                     {kSin, "", "", ""},
                 });
  // A turn is 400 grads, so the quarter turns lie at multiples of 100: 100 grads is a pole of the
  // tangent and 200 one of the cosecant. 50 grads is one eighth, where the tangent is 1.
  ExpectKeyCases({.unit = kGrads}, {
                                       {kSin, "100",
                                        "history: 100.0000 градов =1.5708 радиан\n"
                                        "history: синус 1.5708 радиан = 1.0000\n",
                                        "1.0000"},
                                       {kCosec, "200",
                                        "history: 200.0000 градов =3.1416 радиан\n" +
                                            Refused("Косеканс данного аргумента не существует"),
                                        "0"},
                                       {kTg, "100",
                                        "history: 100.0000 градов =1.5708 радиан\n" +
                                            Refused("Тангенс данного аргумента не существует"),
                                        "0"},
                                       {kCos, "-200",
                                        "history: -200.0000 градов =-3.1416 радиан\n"
                                        "history: косинус -3.1416 радиан = -1.0000\n",
                                        "-1.0000"},
                                       {kTg, "50",
                                        "history: 50.0000 градов =0.7854 радиан\n"
                                        "history: Тангенс 0.7854 радиан = 1.0000\n",
                                        "1.0000"},
                                       {kCosec, "0",
                                        "history: 0.0000 градов =0.0000 радиан\n" +
                                            Refused("Косеканс данного аргумента не существует"),
                                        "0"},
                                   });
}

// The result counts eighths of a turn, 45 degrees or 50 grads each, reduced to 0 through 7. It is
// empty for an angle that is no whole multiple, and for a unit that is neither degrees nor grads,
// even when the angle is 0.
TEST(TrigonometryTest, WholeEighthsOfTurnAreFoundExactly) {
  struct Case {
    double angle;
    int unit;
    std::optional<int> eighths;
  };
  // Negative angles wrap upwards: -90 degrees is -2 eighths, which becomes 6, and -50 grads is -1,
  // which becomes 7. There is no tolerance, so the next double above 90 already gives nothing. For
  // the huge angles, 45 × 2^60 is 2^60 eighths, a multiple of 8, hence 0. Doubles of that size are
  // 8192 apart, so adding 262144 is exact, and since 262144 leaves 19 when divided by 45, the sum
  // is no whole multiple.
  const Case cases[] = {
      {0, kDegrees, 0},
      {45, kDegrees, 1},
      {90, kDegrees, 2},
      {-90, kDegrees, 6},
      {-0.0, kDegrees, 0},
      {720, kDegrees, 0},
      // A huge angle is a whole multiple exactly when it is one.
      {std::ldexp(45.0, 60), kDegrees, 0},
      {std::ldexp(45.0, 60) + 262144, kDegrees, std::nullopt},
      {30, kDegrees, std::nullopt},
      {90.00000000000001, kDegrees, std::nullopt},
      {100, kGrads, 2},
      {-50, kGrads, 7},
      {90, kGrads, std::nullopt},
      {0, kRadians, std::nullopt},
      {0, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    // A failed EXPECT_EQ does not stop the loop, so the trace tells which row a failure belongs
    // to.
    SCOPED_TRACE(std::to_string(c.angle) + " in unit " + std::to_string(c.unit));
    EXPECT_EQ(WholeEighthsOfTurn(c.angle, c.unit), c.eighths);
  }
}

TEST(TrigonometryTest, AnUnknownUnitReadsAsRadians) {
  // 0: the settings file failed before the unit; 4: a damaged unit record.
  for (const int unit : {0, 4}) {
    // The sine of 0.5 shows which unit was used: read as degrees it would be 0.0087 instead of
    // 0.4794, and a conversion line would come before it.
    ExpectKeyCases({.unit = unit},
                   {
                       {kSin, "0.5", "history: синус 0.5000 радиан = 0.4794\n", "0.4794"},
                       {kSin, "abc", kSeriousErrorLine, "0"},
                   });
  }
}

// The size limit applies to positive arguments only: 1e29 is refused in the radian test above,
// while -1e29 must be computed. Degrees are tried as well because their conversion step has a
// bound of its own.
TEST(TrigonometryTest, NegativeArgumentsHaveNoBound) {
  for (const int unit : {kRadians, kDegrees}) {
    SCOPED_TRACE(unit);
    Calculator calculator(4, unit);
    const std::string observed = calculator.Press("-1e29", kCos);
    // A refusal would leave 0 on the display, which passes the range checks below, so the absence
    // of a message has to be checked separately.
    EXPECT_EQ(observed.find("message:"), std::string::npos) << observed;
    EXPECT_NE(observed.find("history: косинус -"), std::string::npos) << observed;
    // No exact digits are expected for so large an argument, only a value that a cosine can have.
    // std::stod throws if the display does not start with a number, which also fails the test.
    const double cosine = std::stod(calculator.Display());
    EXPECT_LE(cosine, 1.0);
    EXPECT_GE(cosine, -1.0);
  }
}

TEST(TrigonometryTest, InverseFunctionsGiveRadiansAndEndShift) {
  // The unit setting must not affect inverse functions: the arcsine of 1 is 1.5708 in every unit,
  // not 90 or 100, and no conversion line appears.
  for (const int unit : {kRadians, kDegrees, kGrads}) {
    ExpectKeyCases({.shift = true, .unit = unit},
                   {
                       {kSin, "1", "history: арксинус 1.0000 = 1.5708 радиан\n", "1.5708"},
                       {kCos, "0.5", "history: арккосинус 0.5000 = 1.0472 радиан\n", "1.0472"},
                   });
  }
  // The arccotangent runs from 0 to π, so -1 gives π/2 + π/4 = 2.3562; taking the arctangent of
  // 1/x would give -0.7854 instead, and would divide by zero at 0. The arcsecant of 2 equals the
  // arccosine of 0.5, 1.0472, and the arccosecant of 2 the arcsine of 0.5, 0.5236.
  ExpectKeyCases({.shift = true},
                 {
                     {kTg, "1", "history: арктангенс 1.0000 = 0.7854 радиан\n", "0.7854"},
                     {kTg, "-1e300",
                      "history: арктангенс -1.00000000000000E+300 = -1.5708 радиан\n", "-1.5708"},
                     {kCtg, "0", "history: арккотангенс 0.0000 = 1.5708 радиан\n", "1.5708"},
                     {kCtg, "1", "history: арккотангенс 1.0000 = 0.7854 радиан\n", "0.7854"},
                     {kCtg, "-1", "history: арккотангенс -1.0000 = 2.3562 радиан\n", "2.3562"},
                     {kCtg, "-1e300",
                      "history: арккотангенс -1.00000000000000E+300 = 3.1416 радиан\n", "3.1416"},
                     {kSec, "-1", "history: арксеканс -1.0000 = 3.1416 радиан\n", "3.1416"},
                     {kSec, "2", "history: арксеканс 2.0000 = 1.0472 радиан\n", "1.0472"},
                     {kSec, "1", "history: арксеканс 1.0000 = 0.0000 радиан\n", "0.0000"},
                     {kCosec, "-1", "history: арккосеканс -1.0000 = -1.5708 радиан\n", "-1.5708"},
                     {kCosec, "2", "history: арккосеканс 2.0000 = 0.5236 радиан\n", "0.5236"},
                 });
  // Four decimals would hide a small error in the arccotangent, for instance from a shortened π.
  // Ten decimals pin it to π/4 and 3π/4, and show that the argument is written with the same
  // number of decimals as the result.
  ExpectKeyCases(
      {.shift = true, .decimals = 10},
      {
          {kCtg, "1", "history: арккотангенс 1.0000000000 = 0.7853981634 радиан\n", "0.7853981634"},
          {kCtg, "-1", "history: арккотангенс -1.0000000000 = 2.3561944902 радиан\n",
           "2.3561944902"},
      });
}

// Arcsine and arccosine accept arguments from -1 to 1, arcsecant and arccosecant only those of
// magnitude 1 or more; the ends themselves are computed in the test above. The domain is tested on
// the full value: -1.0000001 is refused although four decimals would show it as -1.0000. An
// arcsecant or arccosecant of 0 gets the ordinary domain message. The size limit comes before the
// domain test, which is why 1e29 is reported as too large and not as outside the arcsine's domain.
TEST(TrigonometryTest, InverseDomainAndBoundErrors) {
  const std::string arcsine = Refused("Арксинус данного аргумента не существует");
  const std::string arccosine = Refused("Арккосинус данного аргумента не существует");
  const std::string arcsecant = Refused("Арксеканс данного аргумента не существует");
  const std::string arccosecant = Refused("Арккосеканс данного аргумента не существует");
  ExpectKeyCases({.shift = true},
                 {
                     {kSin, "2", arcsine, "0"},
                     {kSin, "-1.0000001", arcsine, "0"},
                     // The bound is one-sided: a large negative number meets the domain test.
                     {kSin, "1e29", kTooLarge, "0"},
                     {kSin, "-1e29", arcsine, "0"},
                     {kCos, "1.5", arccosine, "0"},
                     {kSec, "0.5", arcsecant, "0"},
                     {kSec, "0", arcsecant, "0"},
                     {kSec, "-0.999", arcsecant, "0"},
                     {kCosec, "0.5", arccosecant, "0"},
                     {kCosec, "0", arccosecant, "0"},
                     {kTg, "abc", kSeriousErrorLine, "0"},
                     // An empty display changes nothing, Shift included.
                     {kSin, "", "", ""},
                     {kCtg, "", "", ""},
                 });
}

TEST(TrigonometryTest, ATextThatIsNoNumberKeepsTheLastErrorCode) {
  for (const bool shift : {false, true}) {
    // A new calculator for each pass keeps the error code and the Shift state of the first from
    // reaching the second.
    Calculator calculator;
    // The code is set beforehand to a nonzero value, so a key that cleared it or stored another
    // one would be noticed. The Shift press comes after this, so it must leave the code alone too.
    calculator.base.State.ErrorCode = 7;
    if (shift) calculator.base.BitBtnShiftClick();
    EXPECT_EQ(calculator.Press("abc", kSin), kSeriousErrorLine);
    EXPECT_EQ(calculator.base.State.ErrorCode, 7);
  }
}

// Sets up a calculation whose first number and operation are already entered, then presses a
// direct and an inverse key. Both work on the displayed number only; if they changed these flags,
// the calculation the user had begun would be lost or finished early.
TEST(TrigonometryTest, KeysLeaveThePendingOperationAlone) {
  Calculator calculator;
  calculator.base.State.FirstNumberTaken = true;
  calculator.base.State.OperationPending = true;
  calculator.base.State.Operation = 1;
  // Cleared first, so that finding it true at the end proves the keys set it.
  calculator.base.State.ClearOnNextDigit = false;
  calculator.Press("0.5", kSin);
  // Shift sends the second press through the inverse function, so the checks that follow cover
  // both paths together.
  calculator.base.BitBtnShiftClick();
  calculator.Press("1", kTg);
  EXPECT_TRUE(calculator.base.State.FirstNumberTaken);
  EXPECT_TRUE(calculator.base.State.OperationPending);
  // The function's result must not count as the second number yet, even though it is on the
  // display.
  EXPECT_FALSE(calculator.base.State.SecondNumberTaken);
  // The result is a finished number all the same.
  EXPECT_TRUE(calculator.base.State.ClearOnNextDigit);
  EXPECT_EQ(calculator.base.State.Operation, 1);
}

}  // namespace
