#pragma once

#include "core/tbase.h"

// A capture key of the problem pages copies the display into its edit as it
// stands, without reading it as a number. The number it copied is finished:
// the digit or point typed next starts the next coefficient afresh.
inline void CaptureDisplay(TBase& base, Control edit) {
  base.View.SetEditText(edit, base.DisplayText());
  base.State.ClearOnNextDigit = true;
}
