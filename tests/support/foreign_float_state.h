#pragma once

// Floating-point states that a component loaded into the calculator's process
// may leave behind, set as such a component does: straight into the x87
// control word and the MXCSR. And a recording view that sets them from
// inside its callbacks, in the middle of a key press, as a hook watching the
// window would.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/recording_view.h"

struct FloatState {
  std::uint16_t x87ControlWord = 0;
  std::uint32_t mxcsr = 0;
  // The x87's exception flags (the status word's low six bits).
  std::uint16_t x87Flags = 0;

  bool operator==(const FloatState&) const = default;
};

struct ForeignFloatState {
  std::string_view name;
  std::uint16_t x87ControlWord;
  std::uint32_t mxcsr;
};

// Each state differs from the calculator's own (0x037F, 0x1F80) in one way,
// the last ones in several.
inline constexpr std::array<ForeignFloatState, 14> kForeignFloatStates = {{
    {"x87 53 bits", 0x027F, 0x1F80},
    {"x87 24 bits", 0x007F, 0x1F80},
    {"x87 rounding down", 0x077F, 0x1F80},
    {"x87 rounding up", 0x0B7F, 0x1F80},
    {"x87 rounding toward zero", 0x0F7F, 0x1F80},
    {"SSE rounding down", 0x037F, 0x3F80},
    {"SSE rounding up", 0x037F, 0x5F80},
    {"SSE rounding toward zero", 0x037F, 0x7F80},
    // Invalid operation, division by zero and overflow unmasked, as another
    // language's runtime sets them.
    {"x87 exceptions unmasked (0x1332)", 0x1332, 0x1F80},
    {"SSE exceptions unmasked", 0x037F, 0x1900},
    {"SSE flush-to-zero and denormals-are-zero", 0x037F, 0x9FC0},
    {"53 bits rounding up, SSE rounding down", 0x0A7F, 0x3F80},
    {"24 bits toward zero, SSE up with flush-to-zero", 0x0C7F, 0xDF80},
    {"both units' exceptions unmasked, 53 bits", 0x1232, 0x1900},
}};

// Sets a state, its flags cleared first: a raised flag under an unmasked
// exception would trap at the next x87 instruction.
inline void SetFloatState(std::uint16_t x87ControlWord, std::uint32_t mxcsr) {
  asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(x87ControlWord), "m"(mxcsr));
}
inline void SetFloatState(const ForeignFloatState& state) {
  SetFloatState(state.x87ControlWord, state.mxcsr);
}

inline FloatState CurrentFloatState() {
  FloatState state;
  std::uint16_t status = 0;
  asm volatile("fnstcw %0\n\tstmxcsr %1\n\tfnstsw %2"
               : "=m"(state.x87ControlWord), "=m"(state.mxcsr), "=m"(status));
  state.x87Flags = status & 0x3F;
  return state;
}

// The calculator's own state again, for what a test does after a foreign one.
inline void SetCalculatorsFloatState() { SetFloatState(0x037F, 0x1F80); }

// A recording view that, after each of its callbacks, leaves the next of the
// foreign states (from `first` on, round and round).
class ForeignStateView : public RecordingView {
 public:
  ForeignStateView(std::ostream& out, std::size_t first) : RecordingView(out), next_(first) {}

  static std::unique_ptr<RecordingView> Make(std::ostream& out, std::size_t first) {
    return std::make_unique<ForeignStateView>(out, first);
  }

  std::string EditText(Control edit) const override {
    std::string text = RecordingView::EditText(edit);
    Change();
    return text;
  }
  void SetEditText(Control edit, std::string_view text) override {
    RecordingView::SetEditText(edit, text);
    Change();
  }
  void SetCaption(Control control, std::string_view caption) override {
    RecordingView::SetCaption(control, caption);
    Change();
  }
  void AppendHistoryLine(std::string_view line) override {
    RecordingView::AppendHistoryLine(line);
    Change();
  }
  void ShowMessage(std::string_view text) override {
    RecordingView::ShowMessage(text);
    Change();
  }
  void CheckMenuItem(Control item) override {
    RecordingView::CheckMenuItem(item);
    Change();
  }
  int SpinValue(Control spin) const override {
    const int value = RecordingView::SpinValue(spin);
    Change();
    return value;
  }
  void SetShiftLabelVisible(bool visible) override {
    RecordingView::SetShiftLabelVisible(visible);
    Change();
  }
  void SetInversePictureVisible(Control key, bool visible) override {
    RecordingView::SetInversePictureVisible(key, visible);
    Change();
  }
  void SetRightToLeft(Control key) override {
    RecordingView::SetRightToLeft(key);
    Change();
  }
  bool HasFocus(Control control) const override {
    const bool focused = RecordingView::HasFocus(control);
    Change();
    return focused;
  }
  void GiveFocus(Control control) override {
    RecordingView::GiveFocus(control);
    Change();
  }
  void SelectAllDisplayText() override {
    RecordingView::SelectAllDisplayText();
    Change();
  }
  void CopyDisplaySelection() override {
    RecordingView::CopyDisplaySelection();
    Change();
  }
  void SetBounds(int width, int height, int left, int top) override {
    RecordingView::SetBounds(width, height, left, top);
    Change();
  }
  void CloseWindow() override {
    RecordingView::CloseWindow();
    Change();
  }

  std::size_t Changes() const { return changes_; }

 private:
  void Change() const {
    SetFloatState(kForeignFloatStates[next_ % kForeignFloatStates.size()]);
    ++next_;
    ++changes_;
  }

  mutable std::size_t next_;
  mutable std::size_t changes_ = 0;
};
