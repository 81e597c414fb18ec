/*
 * Turns typed text into a bounded integer: outer blanks and one sign are stripped, the rest must
 * be pure digits, and the parsed magnitude gets its sign back before clamping.
 */
#include "shell/spin_edit_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<int> SpinEditValue(std::string_view text, int minimum, int maximum) {
  text = Trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  // With only digits left, overflow is the one parse error possible. With limits 1 to 10, "-5"
  // parses as 5, becomes -5 and is clamped to 1.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // More digits than any limit: the limit on its side.
  if (error == std::errc::result_out_of_range) return negative ? minimum : maximum;
  return static_cast<int>(
      std::clamp<long long>(negative ? -magnitude : magnitude, minimum, maximum));
}
