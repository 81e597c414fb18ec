#pragma once

#include "core/main_view.h"

// The view of a window whose controls on a page not shown at start are made
// only when the page is first shown or one of them is first used, as both
// windows do. What such a control answers before it is made is decided here,
// once for both windows, so that asking (as every typed character asks
// whether an edit has the focus) makes no page:
// - a control not made yet has not the focus;
// - a key not made yet that its description reads right to left already
//   needs no change of direction: it is made so.
// Every other operation makes the control first.
class LateControlsView : public MainView {
 public:
  bool HasFocus(Control control) const final;
  void SetRightToLeft(Control key) final;

 protected:
  // Whether the control has been made (a control the window lacks has not).
  virtual bool IsMade(Control control) const = 0;
  // Whether a control already made has the focus.
  virtual bool MadeHasFocus(Control control) const = 0;
  // Reads the key right to left, making it first if it is not yet.
  virtual void TurnRightToLeft(Control key) = 0;
};
