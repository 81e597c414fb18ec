#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/float_state.h"
#include "core/main_view.h"

// The window as the handlers reach it. The window's code is not the
// calculator's: whatever it does to the floating-point state (a hook that
// watches the display, a message box's own loop), every call here sets the
// calculator's state again when it returns (core/float_state.h).
class GuardedView final : public MainView {
  // Defined before its uses, which deduce its return type.
  template <class Method, class... Arguments>
  decltype(auto) Call(Method method, Arguments&&... arguments) const {
    const LeavingCalculator leaving;
    return (window_.*method)(std::forward<Arguments>(arguments)...);
  }

  MainView& window_;

 public:
  explicit GuardedView(MainView& window) : window_(window) {}

  std::string EditText(Control edit) const override { return Call(&MainView::EditText, edit); }
  void SetEditText(Control edit, std::string_view text) override {
    Call(&MainView::SetEditText, edit, text);
  }
  void SetCaption(Control control, std::string_view caption) override {
    Call(&MainView::SetCaption, control, caption);
  }
  void AppendHistoryLine(std::string_view line) override {
    Call(&MainView::AppendHistoryLine, line);
  }
  void ShowMessage(std::string_view text) override { Call(&MainView::ShowMessage, text); }
  void CheckMenuItem(Control item) override { Call(&MainView::CheckMenuItem, item); }
  int SpinValue(Control spin) const override { return Call(&MainView::SpinValue, spin); }
  void SetShiftLabelVisible(bool visible) override {
    Call(&MainView::SetShiftLabelVisible, visible);
  }
  void SetInversePictureVisible(Control key, bool visible) override {
    Call(&MainView::SetInversePictureVisible, key, visible);
  }
  void SetRightToLeft(Control key) override { Call(&MainView::SetRightToLeft, key); }
  bool HasFocus(Control control) const override { return Call(&MainView::HasFocus, control); }
  void GiveFocus(Control control) override { Call(&MainView::GiveFocus, control); }
  void SelectAllDisplayText() override { Call(&MainView::SelectAllDisplayText); }
  void CopyDisplaySelection() override { Call(&MainView::CopyDisplaySelection); }
  void SetBounds(int width, int height, int left, int top) override {
    Call(&MainView::SetBounds, width, height, left, top);
  }
  void CloseWindow() override { Call(&MainView::CloseWindow); }
};
