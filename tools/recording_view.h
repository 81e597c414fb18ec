#pragma once

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "core/main_view.h"

// A MainView that writes down what a person would see instead of drawing it:
// history lines, messages (closed at once with OK), clipboard contents, focus
// moves by the program, window bounds and closing, one line each. It keeps
// the window's state so that it can be read back.
class RecordingView : public MainView {
 public:
  explicit RecordingView(std::ostream& out);

  // MainView.
  std::string EditText(Control edit) const override;
  void SetEditText(Control edit, std::string_view text) override;
  void SetCaption(Control control, std::string_view caption) override;
  void AppendHistoryLine(std::string_view line) override;
  void ShowMessage(std::string_view text) override;
  void CheckMenuItem(Control item) override;
  int SpinValue(Control spin) const override;
  void SetShiftLabelVisible(bool visible) override;
  void SetInversePictureVisible(Control key, bool visible) override;
  void SetRightToLeft(Control key) override;
  bool HasFocus(Control control) const override;
  void GiveFocus(Control control) override;
  void SelectAllDisplayText() override;
  void CopyDisplaySelection() override;
  void SetBounds(int width, int height, int left, int top) override;
  void CloseWindow() override;

  // What the user does to the window.
  void TypeInto(Control edit, std::string_view text);
  // Types text into a spin edit, which reads it as the window's spin edits
  // do; false when it reads no number (the spin edit keeps its value).
  bool TypeIntoSpin(Control spin, std::string_view text);
  void SetSpin(Control spin, long long value) { TypeIntoSpin(spin, std::to_string(value)); }
  void SetFocusedControl(std::string_view name);  // empty: no control

  // What the user sees.
  std::optional<std::string> Read(std::string_view control) const;
  std::string ShiftLook() const;  // "on", "off" or "mixed"
  std::string DecimalsLook() const;
  std::string UnitLook() const;
  bool Closed() const { return closed_; }
  const std::string& Clipboard() const { return clipboard_; }
  std::size_t HistoryLength() const { return historyLength_; }

 private:
  std::string GroupLook(Control label, Control first, Control last) const;

  std::ostream& out_;
  std::map<Control, std::string> edits_;
  std::map<std::string, std::string, std::less<>> captions_;
  std::array<int, kSpinEdits.size()> spins_{};  // the described start values
  std::optional<Control> checkedDecimals_;
  std::optional<Control> checkedUnit_ = Control::MenuItemUnitofAngle1;
  bool shiftLabelVisible_ = false;
  std::array<bool, kInverseKeys.size()> inversePictures_{};
  std::string focused_;
  bool displaySelected_ = false;
  std::string clipboard_;
  std::size_t historyLength_ = 2;  // the memo's two start lines
  bool closed_ = false;
};
