#pragma once

#include <windows.h>

#include <array>

#include "shell/late_controls_view.h"
#include "win/window_controls.h"

// MainView over the window's own controls, found by their names in the
// description. Operations on a control the window lacks do nothing; a
// control of a page not yet built is made, with its page, before it is set
// or read (LateControlsView).
class WinMainView : public LateControlsView {
 public:
  WinMainView(HWND window, WindowControls& controls);

  std::string EditText(Control edit) const override;
  void SetEditText(Control edit, std::string_view text) override;
  void SetCaption(Control control, std::string_view caption) override;
  void AppendHistoryLine(std::string_view line) override;
  void ShowMessage(std::string_view text) override;
  void CheckMenuItem(Control item) override;
  int SpinValue(Control spin) const override;
  void SetShiftLabelVisible(bool visible) override;
  void SetInversePictureVisible(Control key, bool visible) override;
  void GiveFocus(Control control) override;
  void SelectAllDisplayText() override;
  void CopyDisplaySelection() override;
  void SetBounds(int width, int height, int left, int top) override;
  void CloseWindow() override;

  // The controls drawn at DPI in a window of WINDOW_DPI (WindowControls),
  // the display's text fitted anew.
  void DrawAt(UINT windowDpi, UINT dpi);

 protected:
  bool IsMade(Control control) const override { return Made(control) != nullptr; }
  bool MadeHasFocus(Control control) const override;
  void TurnRightToLeft(Control key) override;

 private:
  // The control if it has been made, or null: asking builds no page.
  WinControl* Made(Control control) const {
    WinControl* found = controls_of_[static_cast<std::size_t>(control)];
    return found != nullptr && WindowControls::IsMade(*found) ? found : nullptr;
  }
  // The control, its page built first if it is not yet; null where the
  // window lacks it.
  WinControl* Make(Control control) const {
    WinControl* found = controls_of_[static_cast<std::size_t>(control)];
    return found == nullptr ? nullptr : &controls_.Make(*found);
  }

  HWND window_;
  WindowControls& controls_;
  std::array<WinControl*, kControlCount> controls_of_{};
};

// A text of one or more lines in a modal message with one OK key, titled
// with the window's title. Lines are separated by a carriage return alone.
void ShowModalMessage(HWND owner, std::string_view text);
