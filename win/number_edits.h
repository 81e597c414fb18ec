#pragma once

#include "win/window_controls.h"

// The display and the edits of the problem pages refuse what cannot be part
// of a number, whether it is typed or pasted into them: guards the control
// when it is one of them, as it is made.
void GuardIfNumberEdit(const WinControl& control);
