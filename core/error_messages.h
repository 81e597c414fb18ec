#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The numbered messages of the calculator. Each name's value is the number
// of its message, which is what ErrorCode holds.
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

inline constexpr std::string_view kSeriousErrorMessage =
    "Серьезная ошибка, будет выполнен сброс значений";

// What a window shows when a handler fails in a way the calculator has no
// message for.
inline constexpr std::string_view kUnexpectedFailureMessage = "Непредвиденная ошибка";
