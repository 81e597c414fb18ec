#pragma once

#include "core/tbase.h"

// A capture key of the problem pages copies the display into its edit as it
// stands, without reading it as a number.
inline void CaptureDisplay(TBase& base, Control edit) {
  base.View.SetEditText(edit, base.DisplayText());
}
