#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/main_view.h"

// The cheapest MainView that still behaves like the window for the logic:
// it keeps the edits' texts and counts history lines and messages.
class CountingView : public MainView {
 public:
  std::string EditText(Control edit) const override;
  void SetEditText(Control edit, std::string_view text) override;
  void SetCaption(Control, std::string_view) override {}
  void AppendHistoryLine(std::string_view) override { ++historyLines; }
  void ShowMessage(std::string_view) override { ++messages; }
  void CheckMenuItem(Control) override {}
  int SpinValue(Control) const override { return 2; }
  void SetShiftLabelVisible(bool) override {}
  void SetInversePictureVisible(Control, bool) override {}
  void SetRightToLeft(Control) override {}
  bool HasFocus(Control) const override { return false; }
  void GiveFocus(Control) override {}
  void SelectAllDisplayText() override {}
  void CopyDisplaySelection() override {}
  void SetBounds(int, int, int, int) override {}
  void CloseWindow() override {}

  std::size_t historyLines = 0;
  std::size_t messages = 0;

 private:
  std::array<std::string, 8> edits_;  // the display and the seven problem edits
};
