#pragma once

#include "shell/window_bindings.h"
#include "win/window_controls.h"

// The display and the edits of the problem pages refuse what cannot be part
// of a number, whether it is typed or pasted into them: guards the control
// when it is one of them, as it is made, with the calculator's rule, which
// must outlive the control.
void GuardIfNumberEdit(const WinControl& control, const NumberEditRule& rule);
