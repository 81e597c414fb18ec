/*
 * Checks IsMade before handing a focus question or a change of direction to the window's own
 * overrides, so needless calls make no control.
 */
#include "shell/late_controls_view.h"

#include "shell/described_controls.h"

bool LateControlsView::HasFocus(Control control) const {
  return IsMade(control) && MadeHasFocus(control);
}

void LateControlsView::SetRightToLeft(Control key) {
  if (!IsMade(key)) {
    const DescribedControl* described = FindDescribedControl(ControlName(key));
    if (described != nullptr && (described->flags & control_flags::kRightToLeft) != 0) return;
  }
  TurnRightToLeft(key);
}
