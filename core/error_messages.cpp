/*
 * Turns an error number into the Russian text shown to the user. The number doubles as the row
 * index of a constant table, and a compile-time check keeps the two in step. TBase::Fail stores
 * the number in State.ErrorCode, and ShowError looks it up here and passes the text to the view.
 */
#include "core/error_messages.h"

#include <array>
#include <utility>

#include "core/enum_table.h"

namespace {

using NumberedMessage = std::pair<ErrorNumber, std::string_view>;

// The size comes from the enumeration, so a surplus row does not compile, and a missing one leaves
// a trailing row numbered 0 that the order check below rejects. The views point at string
// literals, which live as long as the program.
constexpr std::array<NumberedMessage, kErrorNumberCount> kMessages = {{
    {kNumberTooBig, "Число слишком большое"},
    {kDivisionByZero, "Делить на 0 нельзя"},
    {kNoTangent, "Тангенс данного аргумента не существует"},
    {kNoCotangent, "Котангенс данного аргумента не существует"},
    {kNoSecant, "Секанс данного аргумента не существует"},
    {kNoCosecant, "Косеканс данного аргумента не существует"},
    {kNoHyperbolicCotangent, "Гиперболический котангенс данного аргумента не существует"},
    {kNoHyperbolicCosecant, "Гиперболический косеканс данного аргумента не существует"},
    {kNegativeSquareRoot, "Нельзя извлекать квадратный корень из отрицательного числа"},
    {kBadRootDegreeOfPositive,
     "Нельзя извлекать корень n-степени из положительных чисел если n не "
     "целое и меньше 2"},
    {kBadRootDegreeOfNegative,
     "Нельзя извлекать корень n-степени из отрицательных чисел если n не "
     "целое и чётное"},
    {kLogarithmDomain,
     "Логарифм определён для положительного числа, и положительного и "
     "отличного от 1 основания"},
    {kFactorialDomain, "Факториал определён только для целых неотрицательных чисел"},
    {kPowerFailed, "ошибка возведения числа в степень"},
    {kDegenerateProgression, "при данных параметрах прогрессия вырождается в ноль"},
    {kArcsineDomain, "Арксинус данного аргумента не существует"},
    {kArccosineDomain, "Арккосинус данного аргумента не существует"},
    {kArcsecantDomain, "Арксеканс данного аргумента не существует"},
    {kArccosecantDomain, "Арккосеканс данного аргумента не существует"},
    {kHyperbolicArccosineDomain,
     "Данное значение не удовлетворяет области определения гипперболического "
     "арккосинуса "},
    {kHyperbolicArctangentDomain,
     "Данное значение не удовлетворяет области определения гипперболического "
     "арктангенса"},
    {kHyperbolicArccotangentDomain,
     "Данное значение не удовлетворяет области определения гипперболического "
     "арккотангенса"},
    {kHyperbolicArcsecantDomain,
     "Данное значение не удовлетворяет области определения гипперболического "
     "арксеканса"},
    {kHyperbolicArccosecantDomain,
     "Данное значение не удовлетворяет области определения гипперболического "
     "арккосеканса"},
}};

// Two swapped rows would pair errors with each other's texts; this stops the build instead.
static_assert(FollowsEnumOrder(kMessages), "the message table follows the error numbers");

}  // namespace

// Accepts any int: 0 to 23 have a text, while -1 or 24 gives nullopt, on which ShowError shows no
// message. The sign is tested before the cast, which would turn a negative number into a huge
// index.
std::optional<std::string_view> ErrorMessage(int errorCode) {
  if (errorCode < 0 || errorCode >= static_cast<int>(kMessages.size())) {
    return std::nullopt;
  }
  return kMessages[static_cast<std::size_t>(errorCode)].second;
}
