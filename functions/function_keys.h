#pragma once

// Steps shared by the one-operand keys of the pages "Геометрия" and "Алгебра".

#include <string>
#include <string_view>

#include "core/tbase.h"

// Writes the finished computation: its line to the history, its result to
// the display.
inline void ShowOutcome(TBase& base, const std::string& historyLine) {
  base.State.HistoryLine = historyLine;
  base.AppendHistory(base.State.HistoryLine);
  base.SetDisplayText(base.State.ResultText);
}

// Ends Shift mode after an inverse function has done its work.
inline void EndShift(TBase& base) {
  if (base.State.ShiftOn) base.BitBtnShiftClick();
}
