#pragma once

// Steps shared by the one-operand keys of the pages "Геометрия" and "Алгебра".

#include <optional>
#include <string>
#include <string_view>

#include "core/error_messages.h"
#include "core/extended.h"
#include "core/tbase.h"

// The domain test of a function defined for every number.
inline std::optional<ErrorNumber> AnyArgument(Extended) { return std::nullopt; }

// Writes the finished computation: its line to the history, its result to
// the display. The result is a finished number, as after "=": the digit typed
// next starts a new one rather than lengthening it (4, x², 5 gives 5). A
// pending operation still takes the result as its right operand.
inline void ShowOutcome(TBase& base, const std::string& historyLine) {
  base.State.HistoryLine = historyLine;
  base.AppendHistory(base.State.HistoryLine);
  base.SetDisplayText(base.State.ResultText);
  base.State.ClearOnNextDigit = true;
}

// Ends Shift mode after an inverse function has done its work.
inline void EndShift(TBase& base) {
  if (base.State.ShiftOn) base.BitBtnShiftClick();
}

// What a key of the page "Геометрия" computes while Shift is on.
struct InverseFunction {
  std::string_view word;
  // The error of an argument outside the function's domain.
  std::optional<ErrorNumber> (*domainError)(Extended x);
  Extended (*compute)(Extended x);
};

// Applies the inverse function to the display and ends Shift mode; the
// history line ends with the result's unit, if it has one.
void InverseKeyClick(TBase& base, const InverseFunction& inverse, std::string_view resultUnit);

// A key of the page "Геометрия": its own function, or with Shift on its
// inverse.
template <class Key>
void GeometryKeyClick(TBase& base, const Key& key, void (*direct)(TBase&, const Key&),
                      std::string_view inverseResultUnit) {
  if (base.State.ShiftOn) return InverseKeyClick(base, key.inverse, inverseResultUnit);
  direct(base, key);
}
