#include "core/number_edit.h"

#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "core/utf8.h"

namespace {

// Blanks a pasted number may carry: "group" blanks may stand between groups
// of digits ("12 345" from a word processor or a web page), "edge" blanks
// only around the number (a tab or a line break from a spreadsheet cell).
constexpr char kGroupBlank = ' ';
constexpr char kEdgeBlank = '\t';
constexpr std::array<std::string_view, 4> kGroupBlanks = {" ", "\u00A0", "\u2009", "\u202F"};
constexpr std::array<std::string_view, 3> kEdgeBlanks = {"\t", "\r", "\n"};
constexpr std::string_view kUnicodeMinus = "\u2212";
constexpr std::size_t kDigitGroup = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads what the user put in as the calculator writes numbers: the comma as
// the point, the typographic minus as "-", every blank as one of the two
// kinds above.
std::string InCalculatorCharacters(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  const auto take = [&](std::string_view prefix) {
    if (!text.substr(i).starts_with(prefix)) return false;
    i += prefix.size();
    return true;
  };
  while (i < text.size()) {
    if (take(kUnicodeMinus)) {
      out += '-';
    } else if (std::any_of(kGroupBlanks.begin(), kGroupBlanks.end(), take)) {
      out += kGroupBlank;
    } else if (std::any_of(kEdgeBlanks.begin(), kEdgeBlanks.end(), take)) {
      out += kEdgeBlank;
    } else {
      out += text[i] == ',' ? '.' : text[i];
      ++i;
    }
  }
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t";  // both kinds
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::size_t DigitsBefore(std::string_view text, std::size_t end) {
  std::size_t count = 0;
  while (end > count && IsDigit(text[end - 1 - count])) ++count;
  return count;
}

std::size_t DigitsFrom(std::string_view text, std::size_t start) {
  std::size_t count = 0;
  while (start + count < text.size() && IsDigit(text[start + count])) ++count;
  return count;
}

// Drops the blanks that separate groups of three digits: in the whole part
// the group after a blank has three digits, in the fraction the group before
// it. Other blanks stay, and make the text no number.
std::string WithoutGroupBlanks(std::string_view text) {
  std::string out;
  bool fraction = false;
  bool exponent = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != kGroupBlank) {
      fraction = fraction || text[i] == '.';
      exponent = exponent || text[i] == 'e' || text[i] == 'E';
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == kGroupBlank) ++end;
    const std::size_t before = DigitsBefore(text, i);
    const std::size_t after = DigitsFrom(text, end);
    const bool separates = !exponent && before > 0 && after > 0 &&
                           (fraction ? before == kDigitGroup : after == kDigitGroup);
    if (!separates) out.append(text.substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace

bool CanBecomeNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = DigitsFrom(text, i);
  i += digits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = DigitsFrom(text, i + 1);
    i += 1 + fraction;
    digits += fraction;
  }
  if (i == text.size()) return digits == 0 || TextToNumber(text).valCode == 0;
  // An exponent follows digits.
  if (digits == 0 || (text[i] != 'e' && text[i] != 'E')) return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t exponentDigits = DigitsFrom(text, i);
  if (i + exponentDigits != text.size()) return false;
  return exponentDigits == 0 || TextToNumber(text).valCode == 0;
}

std::optional<EditedNumber> EditedNumberText(std::string_view before, std::string_view after,
                                             Insertion insertion) {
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
  if (inserted.empty()) return EditedNumber{std::string(after), Utf8Length(after.substr(0, head))};

  const std::string characters = InCalculatorCharacters(inserted);
  const bool typed = Utf8Length(inserted) == 1;
  const std::string put = typed ? characters : WithoutGroupBlanks(TrimBlanks(characters));
  const std::string start =
      insertion == Insertion::NewNumber ? put : std::string(after.substr(0, head)) + put;
  std::string text = start;
  if (insertion == Insertion::AtCaret) text += after.substr(after.size() - tail);
  if (Utf8Length(text) > kLongestNumberEdit || !CanBecomeNumber(text)) return std::nullopt;
  return EditedNumber{std::move(text), Utf8Length(start), true};
}

std::size_t Utf16Caret(const EditedNumber& edited) {
  std::size_t units = 0;
  std::size_t characters = 0;
  for (const char byte : edited.text) {
    if (IsUtf8Continuation(byte)) continue;
    if (characters++ == edited.caret) break;
    // A lead byte of four bytes starts a character of two units.
    units += (static_cast<unsigned char>(byte) & 0xF8) == 0xF0 ? 2 : 1;
  }
  return units;
}
