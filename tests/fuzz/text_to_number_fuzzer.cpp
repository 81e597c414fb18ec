// TextToNumber on any bytes: it never fails in a way the user sees, accepts
// exactly the number grammar of the display, and reads what it accepts as the
// correctly rounded double that strtod gives.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace {

// The grammar, read a second way: blanks, sign, digits with an optional
// point (at least one digit), an optional exponent with at least one digit.
bool IsNumberText(std::string_view text) {
  enum class At { Blanks, Sign, Digits, Fraction, ExponentSign, ExponentDigits };
  At at = At::Blanks;
  bool mantissaDigit = false;
  bool exponentDigit = false;
  bool sawExponent = false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    switch (at) {
      case At::Blanks:
        if (c == ' ' || c == '\t') break;
        at = At::Sign;
        [[fallthrough]];
      case At::Sign:
        at = At::Digits;
        if (c == '+' || c == '-') break;
        [[fallthrough]];
      case At::Digits:
        if (digit) {
          mantissaDigit = true;
        } else if (c == '.') {
          at = At::Fraction;
        } else if ((c == 'e' || c == 'E') && mantissaDigit) {
          at = At::ExponentSign;
          sawExponent = true;
        } else {
          return false;
        }
        break;
      case At::Fraction:
        if (digit) {
          mantissaDigit = true;
        } else if ((c == 'e' || c == 'E') && mantissaDigit) {
          at = At::ExponentSign;
          sawExponent = true;
        } else {
          return false;
        }
        break;
      case At::ExponentSign:
        at = At::ExponentDigits;
        if (c == '+' || c == '-') break;
        [[fallthrough]];
      case At::ExponentDigits:
        if (!digit) return false;
        exponentDigit = true;
        break;
    }
  }
  return mantissaDigit && (!sawExponent || exponentDigit);
}

[[noreturn]] void Fail(std::string_view text, const Conversion& conversion, const char* why) {
  std::fprintf(stderr, "TextToNumber(\"%.*s\") = %.17g, code %d: %s\n",
               static_cast<int>(text.size()), text.data(), conversion.value, conversion.valCode,
               why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Conversion conversion = TextToNumber(text);

  if (conversion.valCode != 0) {
    if (conversion.value != 0) Fail(text, conversion, "a failed conversion gives a value");
    if (size >= 256) {
      if (conversion.valCode != 256) Fail(text, conversion, "a long text is not code 256");
      return 0;
    }
    if (conversion.valCode < 1 || static_cast<std::size_t>(conversion.valCode) > size + 1) {
      Fail(text, conversion, "the code is no position in the text");
    }
    if (IsNumberText(text)) {
      // Only a value beyond the range of a double may fail to convert.
      const std::string copy(text);
      errno = 0;
      const double value = std::strtod(copy.c_str(), nullptr);
      if (!(std::isinf(value) && errno == ERANGE)) {
        Fail(text, conversion, "a number text within range did not convert");
      }
    }
    return 0;
  }

  if (size >= 256) Fail(text, conversion, "a text of 256 bytes or more converted");
  if (!IsNumberText(text)) Fail(text, conversion, "a text outside the grammar converted");
  if (!std::isfinite(conversion.value)) Fail(text, conversion, "the value is not finite");
  const std::string copy(text);
  char* end = nullptr;
  const double expected = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) Fail(text, conversion, "strtod stops early");
  if (std::memcmp(&expected, &conversion.value, sizeof expected) != 0) {
    // Below the smallest double the reader gives zero; strtod may round up to
    // the smallest denormal.
    const bool underflow = conversion.value == 0 && std::fabs(expected) <= 4.9406564584124654e-324;
    if (!underflow) Fail(text, conversion, "differs from the correctly rounded value");
  }
  return 0;
}
