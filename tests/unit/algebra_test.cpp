/*
 * Presses the one-number algebra keys and checks the lines they record and the text left on the
 * display. Rows go to ExpectKeyCases as key, typed text, expected recording and expected display,
 * after a first argument with settings such as the number of decimals. A press that computes ends
 * in a history line with the result, in a numbered refusal followed by the serious line, or in the
 * serious line alone when the text is no number or the arithmetic faults. The last test presses
 * two keys on one calculator to see which state survives.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/key_fixture.h"

namespace {

const Key kSquare = KEY(BitBtnToSquareClick);
const Key kCube = KEY(BitBtnToCubeClick);
const Key kRoot = KEY(BitBtnSquareRootClick);
const Key kLb = KEY(BitBtnLbXClick);
const Key kLn = KEY(BitBtnLnXClick);
const Key kLg = KEY(BitBtnLgXClick);
const Key kReciprocal = KEY(BitBtnXstepMinusOneClick);
const Key kExp = KEY(BitBtnExpXClick);
const Key kTenTo = KEY(BitBtn10XClick);
const Key kFactorial = KEY(BitBtnFactorialClick);

// The three logarithm keys share this text. Refused reads kSeriousErrorLine, an inline variable
// defined earlier in this translation unit, so it is already initialised here.
const std::string kNoLogarithm = Refused(
    "Логарифм определён для положительного числа, и положительного и отличного от 1 основания");
const std::string kNoFactorial =
    Refused("Факториал определён только для целых неотрицательных чисел");

// 10^28 as a double, printed with 15 significant digits.
constexpr const char* kMaxNumberText = "10000000000000000000000000000.0000";

// The typed text is used at full precision and only the printing rounds: ln of 2.718281828459045
// gives 1.0000 although the history shows 2.7183. The factorial prints its argument as a whole
// number, without decimals.
TEST(AlgebraTest, MainPaths) {
  ExpectKeyCases(
      {},
      {
          {kSquare, "3", "history: квадратичная степень 3.0000 = 9.0000\n", "9.0000"},
          {kCube, "-2", "history: кубическая степень -2.0000 = -8.0000\n", "-8.0000"},
          {kRoot, "2", "history: квадратичный корень 2.0000 = 1.4142\n", "1.4142"},
          {kRoot, "0", "history: квадратичный корень 0.0000 = 0.0000\n", "0.0000"},
          {kLb, "8", "history: двоичный логарифм 8.0000 = 3.0000\n", "3.0000"},
          {kLn, "2.718281828459045", "history: натуральный логарифм 2.7183 = 1.0000\n", "1.0000"},
          {kLg, "1000", "history: десятичный логарифм 1000.0000 = 3.0000\n", "3.0000"},
          {kReciprocal, "4", "history: 1 делить на 4.0000 = 0.2500\n", "0.2500"},
          {kExp, "1", "history: экспонента 1.0000 = 2.7183\n", "2.7183"},
          {kTenTo, "2", "history: 10 в степени 2.0000 = 100.0000\n", "100.0000"},
          {kTenTo, "-2", "history: 10 в степени -2.0000 = 0.0100\n", "0.0100"},
          {kTenTo, "0", "history: 10 в степени 0.0000 = 1.0000\n", "1.0000"},
          {kTenTo, "0.5", "history: 10 в степени 0.5000 = 3.1623\n", "3.1623"},
          {kFactorial, "5", "history: факториал 5 = 120.0000\n", "120.0000"},
          {kFactorial, "0", "history: факториал 0 = 1.0000\n", "1.0000"},
      });
  // The decimals setting shortens argument and result alike, 2.00 and 1.41, but the factorial's
  // argument stays a plain 5.
  ExpectKeyCases({.decimals = 2},
                 {
                     {kRoot, "2", "history: квадратичный корень 2.00 = 1.41\n", "1.41"},
                     {kFactorial, "5", "history: факториал 5 = 120.00\n", "120.00"},
                 });
}

// A refusal resets the display to 0. The factorial of -1e29 gets the domain message, not the one
// for large numbers, since only the positive side is bounded. Text that is no number gives the
// serious line alone, and an empty display makes the factorial key do nothing.
TEST(AlgebraTest, DomainErrors) {
  ExpectKeyCases(
      {},
      {
          {kRoot, "-4", Refused("Нельзя извлекать квадратный корень из отрицательного числа"), "0"},
          {kLb, "0", kNoLogarithm, "0"},
          {kLn, "-1", kNoLogarithm, "0"},
          {kLg, "0", kNoLogarithm, "0"},
          {kReciprocal, "0", Refused("Делить на 0 нельзя"), "0"},
          {kFactorial, "2.5", kNoFactorial, "0"},
          {kFactorial, "-3", kNoFactorial, "0"},
          {kFactorial, "-0.5", kNoFactorial, "0"},
          {kFactorial, "-1e29", kNoFactorial, "0"},
          {kSquare, "abc", kSeriousErrorLine, "0"},
          {kFactorial, "", "", ""},
      });
}

// The largest number, 10^28, is itself allowed: 1e14 squared reaches it exactly and passes,
// 100000000000001 squared is just above it and is refused. The other pairs straddle it too:
// 2150000000 cubed is about 9.94e27 and 2200000000 cubed about 1.06e28; e^64 is about 6.2e27 and
// e^65 about 1.7e28; 26! is about 4.0e26 and 27! about 1.09e28. 170! still fits a double, so it is
// refused by this bound and not as a fault.
TEST(AlgebraTest, BoundsOfArgumentAndResult) {
  ExpectKeyCases(
      {},
      {
          // The argument's bound comes before a domain test and a small result.
          {kLg, "20000000000000000000000000000", kTooLarge, "0"},
          {kFactorial, "1e29", kTooLarge, "0"},
          {kSquare, "1e14",
           "history: квадратичная степень 100000000000000.0000 = " + std::string(kMaxNumberText) +
               "\n",
           kMaxNumberText},
          {kSquare, "100000000000001", kTooLarge, "0"},
          {kSquare, "-100000000000000000000000000000", kTooLarge, "0"},
          {kCube, "2150000000",
           "history: кубическая степень 2150000000.0000 = 9938375000000000000000000000.0000\n",
           "9938375000000000000000000000.0000"},
          {kCube, "2200000000", kTooLarge, "0"},
          // Negative results are never rejected.
          {kCube, "-1000000000000000000000000000000",
           "history: кубическая степень -1000000000000000000000000000000.0000 = "
           "-1.00000000000000E+090\n",
           "-1.00000000000000E+090"},
          {kReciprocal, "1e-29", kTooLarge, "0"},
          {kReciprocal, "-1e-20", "history: 1 делить на -0.0000 = -100000000000000000000.0000\n",
           "-100000000000000000000.0000"},
          {kExp, "64", "history: экспонента 64.0000 = 6235149080811620000000000000.0000\n",
           "6235149080811620000000000000.0000"},
          {kExp, "65", kTooLarge, "0"},
          {kTenTo, "28", "history: 10 в степени 28.0000 = " + std::string(kMaxNumberText) + "\n",
           kMaxNumberText},
          {kTenTo, "29", kTooLarge, "0"},
          {kFactorial, "26", "history: факториал 26 = 403291461126606000000000000.0000\n",
           "403291461126606000000000000.0000"},
          {kFactorial, "27", kTooLarge, "0"},
          {kFactorial, "170", kTooLarge, "0"},
      });
}

// These results do not fit a double, whose largest value is about 1.8e308, so the fault is
// reported before the 10^28 bound can be: 1e155 squared is 1e310, 10^308.5 is about 3.2e308, and
// 171! is the first factorial too large. The square and the cube take negative arguments because
// those get past the bound on large arguments.
TEST(AlgebraTest, FloatingPointFaultsTakeTheSeriousPathAlone) {
  ExpectKeyCases({}, {
                         {kSquare, "-1e155", kSeriousErrorLine, "0"},
                         {kCube, "-1e103", kSeriousErrorLine, "0"},
                         {kReciprocal, "4.9e-324", kSeriousErrorLine, "0"},
                         {kExp, "800", kSeriousErrorLine, "0"},
                         {kTenTo, "309", kSeriousErrorLine, "0"},
                         {kTenTo, "308.5", kSeriousErrorLine, "0"},
                         // 10^5000 overflows even the extended range before it is inverted.
                         {kTenTo, "-5000", kSeriousErrorLine, "0"},
                         {kFactorial, "171", kSeriousErrorLine, "0"},
                         {kFactorial, "2147483647", kSeriousErrorLine, "0"},
                     });
}

// Underflow is no fault: the result becomes 0 and gets its history line. 10^400 still fits the
// extended range, which ends near 10^4932, so inverting it gives 10^-400, too small for a double;
// 10^-5000 above fails on the way.
TEST(AlgebraTest, SmallResultsUnderflowToZero) {
  ExpectKeyCases({}, {
                         {kTenTo, "-400", "history: 10 в степени -400.0000 = 0.0000\n", "0.0000"},
                         {kExp, "-800", "history: экспонента -800.0000 = 0.0000\n", "0.0000"},
                     });
}

// 2147483648 is 2^31, one more than a signed 32-bit counter holds. From there on the answer is the
// numbered refusal, while 2147483647 still ends in the serious line alone.
TEST(AlgebraTest, FactorialsBeyondTheCounterHaveNoResult) {
  ExpectKeyCases({}, {
                         {kFactorial, "2147483648", kTooLarge, "0"},
                         {kFactorial, "3000000000", kTooLarge, "0"},
                         // Beyond the 64-bit whole-number test every double is whole.
                         {kFactorial, "1e20", kTooLarge, "0"},
                     });
}

// The pending state is set by hand, so the test needs no two-number key; the operation's number
// only has to come through both presses unchanged.
TEST(AlgebraTest, KeysLeaveShiftAndThePendingOperationAlone) {
  Calculator calculator;
  calculator.base.BitBtnShiftClick();
  calculator.base.State.FirstNumberTaken = true;
  calculator.base.State.OperationPending = true;
  calculator.base.State.Operation = 3;
  calculator.Press("9", kRoot);
  calculator.Press("3", kFactorial);
  EXPECT_TRUE(calculator.base.State.ShiftOn);
  EXPECT_EQ(calculator.view.ShiftLook(), "on");
  EXPECT_TRUE(calculator.base.State.OperationPending);
  EXPECT_TRUE(calculator.base.State.FirstNumberTaken);
  EXPECT_EQ(calculator.base.State.Operation, 3);
  // The result is a finished number all the same.
  EXPECT_TRUE(calculator.base.State.ClearOnNextDigit);
  // 3! is 6: the second press worked on its own input, not on the root of 9.
  EXPECT_EQ(calculator.Display(), "6.0000");
}

}  // namespace
