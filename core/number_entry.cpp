#include <algorithm>

#include "core/number_edit.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "core/utf8.h"

namespace {
constexpr int kSeparatorCode = 10;
// Appending stops once the display is longer than this.
constexpr std::size_t kLongestExtendedDisplay = 43;

bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }

// A number being typed with its sign changed and nothing else: "5" becomes
// "-5", "-2.5" becomes "2.5", so that the digits typed next still lengthen
// the number the user sees. Blanks before the number go with the old sign.
std::string WithSignChanged(std::string_view typed) {
  const std::size_t start = std::min(typed.find_first_not_of(" \t"), typed.size());
  std::string_view number = typed.substr(start);
  if (number.starts_with('-')) return std::string(number.substr(1));
  if (number.starts_with('+')) number.remove_prefix(1);
  return "-" + std::string(number);
}
}  // namespace

void TBase::AddSimbol(int code) {
  std::string text = DisplayText();
  // A number that starts with the point starts "0.".
  if (text.empty() && code == kSeparatorCode) text = "0";
  if (Utf8Length(text) > kLongestExtendedDisplay) return;
  if (code == kSeparatorCode) {
    text += State.DecimalSeparator;
  } else {
    text += static_cast<char>('0' + code);
  }
  if (text.size() >= 2 && text[0] == '0' && IsNonZeroDigit(text[1])) text.erase(0, 1);
  if (text == "00") text = "0";
  // A key is refused, as a character typed into the display is, when the
  // text could no longer become a number: "1e40" takes no further 0.
  if (!CanBecomeNumber(text)) return;
  SetDisplayText(text);
}

// A digit or the point after a result or a reset starts a new number.
void TBase::StartNewNumberIfDue() {
  if (!State.ClearOnNextDigit) return;
  State.ClearOnNextDigit = false;
  SetDisplayText("");
}

void TBase::DigitKey(int digit) {
  StartNewNumberIfDue();
  AddSimbol(digit);
}

void TBase::BitBtnNomber0Click() { DigitKey(0); }
void TBase::BitBtnNumber1Click() { DigitKey(1); }
void TBase::BitBtnNumber2Click() { DigitKey(2); }
void TBase::BitBtnNumber3Click() { DigitKey(3); }
void TBase::BitBtnNumber4Click() { DigitKey(4); }
void TBase::BitBtnNumber5Click() { DigitKey(5); }
void TBase::BitBtnNumber6Click() { DigitKey(6); }
void TBase::BitBtnNumber7Click() { DigitKey(7); }
void TBase::BitBtnNumber8Click() { DigitKey(8); }
void TBase::BitBtnNumber9Click() { DigitKey(9); }

void TBase::BitBtnNumberDecimalDigitClick() {
  StartNewNumberIfDue();
  const std::string text = DisplayText();
  if (text.find(State.DecimalSeparator) != std::string::npos) return;
  // An exponent is whole.
  if (text.find_first_of("eE") != std::string::npos) return;
  AddSimbol(kSeparatorCode);
}

// The exponent's letter typed while the display has no focus: it lengthens a
// number being typed, as it would in the display itself ("2e" on the way to
// "2e3"); a result, a reset display or a text that could no longer become a
// number takes none.
void TBase::ExponentLetterKey() {
  if (State.ClearOnNextDigit) return;
  const std::string text = DisplayText() + "e";
  if (Utf8Length(text) > kLongestExtendedDisplay + 1 || !CanBecomeNumber(text)) return;
  SetDisplayText(text);
}

// Right after the exponent letter the display holds a number being typed, not
// an operand: the plus and minus keys, clicked or typed, give the exponent its
// sign ("1e-5"). False when the key is an operation key as usual.
bool TBase::ExponentSignKey(char sign) {
  const std::string text = DisplayText() + sign;
  if (text.size() < 2 || (text[text.size() - 2] != 'e' && text[text.size() - 2] != 'E')) {
    return false;
  }
  if (!CanBecomeNumber(text)) return false;
  SetDisplayText(text);
  return true;
}

std::optional<EditedNumber> TBase::NumberEditChange(Control edit, std::string_view before,
                                                    std::string_view after) {
  const bool newNumber = edit == Control::EditIndication && State.ClearOnNextDigit;
  std::optional<EditedNumber> edited =
      EditedNumberText(before, after, newNumber ? Insertion::NewNumber : Insertion::AtCaret);
  if (newNumber && edited && edited->added) State.ClearOnNextDigit = false;
  return edited;
}

void TBase::BitBtnBackSpaceClick() {
  std::string text = DisplayText();
  if (text.empty()) return;
  // The whole last character goes, not a byte of it: the display is editable
  // and may hold any text.
  text.erase(Utf8LastCharacter(text));
  SetDisplayText(text);
}

void TBase::BitBtnChangeMathCharacterClick() {
  const std::string text = DisplayText();
  if (text.empty() || text == "0") return;
  if (!ReadDisplayNumber(State.CurrentNumber)) return;
  const std::string before = FormatNumber(State.CurrentNumber, State.MathExactness);
  State.CurrentNumber = State.CurrentNumber * -1;
  State.ArgumentText = FormatNumber(State.CurrentNumber, State.MathExactness);
  State.HistoryLine = "смена знака (" + before + ") на (" + State.ArgumentText + ")";
  AppendHistory(State.HistoryLine);
  // A result is shown anew with its decimals; a number being typed keeps its
  // digits, so that 5, change of sign, 3 gives -53.
  SetDisplayText(State.ClearOnNextDigit ? State.ArgumentText : WithSignChanged(text));
}

void TBase::BitBtnResetAllSettingsClick() {
  ResetAllSettings();
  SetDisplayText("0");
  AppendHistory("сброс значений");
}
