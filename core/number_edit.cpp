#include "core/number_edit.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/utf8.h"

namespace {

constexpr std::string_view kTypedNumberCharacters = "0123456789.,-";
constexpr std::string_view kBlanks = " \t";

// A sign, digits, one point and digits, any of them missing: what a number
// looks like while it is typed, "-" and "." included.
bool IsNumberBeingTyped(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (point == std::string_view::npos) return digits(text);
  return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// A number, or one on its way.
bool ReadsAsNumber(std::string_view text) {
  return IsNumberBeingTyped(text) || TextToNumber(text).valCode == 0;
}

std::string CommasAsPoints(std::string_view text) {
  std::string points(text);
  std::replace(points.begin(), points.end(), ',', '.');
  return points;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<std::string> EditedNumberText(std::string_view before, std::string_view after) {
  // The change: what stands between the part both texts begin with and the
  // part both end with, cut at whole characters.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  while (head > 0 && head < after.size() && IsUtf8Continuation(after[head])) --head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  while (tail > 0 && IsUtf8Continuation(after[after.size() - tail])) --tail;
  const std::string_view inserted = after.substr(head, after.size() - head - tail);
  if (inserted.empty()) return std::string(after);

  const bool typed = Utf8Length(inserted) == 1;
  if (typed && kTypedNumberCharacters.find(inserted) == std::string_view::npos) return std::nullopt;
  const std::string put = CommasAsPoints(typed ? inserted : TrimBlanks(inserted));
  const std::string text =
      std::string(after.substr(0, head)) + put + std::string(after.substr(after.size() - tail));
  if (Utf8Length(text) > kLongestNumberEdit) return std::nullopt;
  if (!ReadsAsNumber(text)) return std::nullopt;
  return text;
}
