#pragma once

// The lines of the recording view that the tests expect most often.

#include <string>
#include <string_view>

inline const std::string kSeriousErrorLine =
    "message: Серьезная ошибка, будет выполнен сброс значений\n";

// A refused computation: its numbered message, then the serious one.
inline std::string Refused(std::string_view message) {
  return "message: " + std::string(message) + "\n" + kSeriousErrorLine;
}

// The refusal of a result or an argument above the largest number.
inline const std::string kTooLarge = Refused("Число слишком большое");
