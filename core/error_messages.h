#pragma once

#include <optional>
#include <string_view>

// The numbered messages of the calculator: the only place where an error
// number becomes text.
std::optional<std::string_view> ErrorMessage(int errorCode);

inline constexpr std::string_view kSeriousErrorMessage =
    "Серьезная ошибка, будет выполнен сброс значений";
