/*
 * Sets the calculator's state at start and on reset, and reads display text into numbers checked
 * against MaxNumber.
 */
#include "core/number_text.h"
#include "core/tbase.h"

void TBase::SetStartValues() {
  View.SetCaption(Control::BitBtnNumberDecimalDigit, ".");
  SetDisplayText("0");
  State.DecimalSeparator = ".";
  State.SecondNumberTaken = false;
  State.FirstNumberTaken = false;
  State.OperationPending = false;
  State.ClearOnNextDigit = false;
  State.MaxNumber = 1e28;
  State.MemoryText = "0";
  State.ShiftOn = false;
}

void TBase::ResetAllSettings() {
  State.SecondNumberTaken = false;
  State.FirstNumberTaken = false;
  State.OperationPending = false;
  // The display keeps its text here, so the next digit has to start a new number.
  State.ClearOnNextDigit = true;
}

bool TBase::ConvertText(std::string_view text, double& target) {
  const Conversion conversion = TextToNumber(text);
  State.ValCode = conversion.valCode;
  // Stored before the check, so target is overwritten even when conversion fails.
  target = conversion.value;
  if (State.ValCode == 0) return true;
  Error();
  return false;
}

bool TBase::WithinMaxNumber(double value) {
  // NaN fails this comparison and so is reported as too big.
  if (value <= State.MaxNumber) return true;
  Fail(kNumberTooBig);
  return false;
}

bool TBase::ReadDisplayNumber(double& target) {
  const std::string text = DisplayText();
  // An empty display ends the handler silently, leaving target and ValCode unchanged.
  if (text.empty()) return false;
  return ConvertText(text, target) && WithinMaxNumber(target);
}

void TBase::AppendHistory(const std::string& line) { View.AppendHistoryLine(line); }
