#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Every text the calculator shows in a message: the numbered ones in the
// table behind ErrorMessage, the others by name below it.

// The numbered messages. Each name's value is the number of its message,
// which is what ErrorCode holds.
enum ErrorNumber : std::int32_t {
  kNumberTooBig = 0,
  kDivisionByZero = 1,
  kNoTangent = 2,
  kNoCotangent = 3,
  kNoSecant = 4,
  kNoCosecant = 5,
  kNoHyperbolicCotangent = 6,
  kNoHyperbolicCosecant = 7,
  kNegativeSquareRoot = 8,
  kBadRootDegreeOfPositive = 9,
  kBadRootDegreeOfNegative = 10,
  kLogarithmDomain = 11,
  kFactorialDomain = 12,
  kPowerFailed = 13,
  kDegenerateProgression = 14,
  kArcsineDomain = 15,
  kArccosineDomain = 16,
  kArcsecantDomain = 17,
  kArccosecantDomain = 18,
  kHyperbolicArccosineDomain = 19,
  kHyperbolicArctangentDomain = 20,
  kHyperbolicArccotangentDomain = 21,
  kHyperbolicArcsecantDomain = 22,
  kHyperbolicArccosecantDomain = 23,
  // Not a message: how many there are, so that the message table has a row
  // for each.
  kErrorNumberCount
};

// The only place where an error number becomes text; none for a number
// without a message.
std::optional<std::string_view> ErrorMessage(int errorCode);

// The messages without a number.

inline constexpr std::string_view kSeriousErrorMessage =
    "Серьезная ошибка, будет выполнен сброс значений";

// What a window shows when a handler fails in a way the calculator has no
// message for.
inline constexpr std::string_view kUnexpectedFailureMessage = "Непредвиденная ошибка";

// The settings file could not be created, read or written.
inline constexpr std::string_view kSettingsFailureMessage = "ошибка сохранения настроек";

// The quadratic equation's, each reported alone, without the serious-error
// path: the calculator's state is left as it was.
inline constexpr std::string_view kNoRealRootsMessage = "Дискриминант меньше нуля, решений нет";
inline constexpr std::string_view kRootsOutOfRangeMessage =
    "Вычисление корней выходит за пределы диапазона чисел";
inline constexpr std::string_view kZeroLeadingCoefficientMessage =
    "Коэффициент при x^2 не должен быть равен нулю";

// The About item's text: the lines end in \r, the site is the project's
// home as the README gives it.
inline constexpr std::string_view kAboutMessage =
    "Ундракалькулятор\r"
    "Авторы undracalc\r"
    "Сайт https://undracalc.example.org\r"
    "дата сборки 3 мая 2012";
