/*
 * Holds the state of the calculator's window in plain members and writes what happens to it as
 * text lines to a stream. The calculator reaches it through the MainView overrides, the user's
 * side through TypeInto, TypeIntoSpin and SetFocusedControl, and both change the same members.
 * Read, ShiftLook, DecimalsLook and UnitLook turn that state back into text. The display's
 * selection ties three calls together: setting the display's text drops it, SelectAllDisplayText
 * makes it, and CopyDisplaySelection needs it.
 */
#include "tools/recording_view.h"

#include <algorithm>

#include "shell/described_controls.h"
#include "shell/spin_edit_text.h"

namespace {

// The description's row of a control of the list.
const DescribedControl& Described(Control control) {
  // Dereferenced unchecked, so the control must be one that the description lists.
  return *FindDescribedControl(ControlName(control));
}

// A message on one output line: carriage returns and line feeds as escapes.
std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c == '\r') {
      line += "\\r";
    } else if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace

// Gives each edit an empty entry and each spin edit its described value. The loop casts indexes to
// Control, so it relies on the edits' enumerators lying between 0 and kControlCount - 1.
RecordingView::RecordingView(std::ostream& out) : out_(out) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (IsEdit(static_cast<Control>(i))) edits_[static_cast<Control>(i)] = "";
  }
  for (const Control spin : kSpinEdits) spins_[SpinEditIndex(spin)] = Described(spin).value;
}

std::string RecordingView::EditText(Control edit) const {
  const auto found = edits_.find(edit);
  return found == edits_.end() ? std::string() : found->second;
}

void RecordingView::SetEditText(Control edit, std::string_view text) {
  edits_[edit] = std::string(text);
  // New text drops the selection, even when it equals the old text.
  if (edit == Control::EditIndication) displaySelected_ = false;
}

void RecordingView::SetCaption(Control control, std::string_view caption) {
  captions_[std::string(ControlName(control))] = std::string(caption);
}

void RecordingView::AppendHistoryLine(std::string_view line) {
  ++historyLength_;
  out_ << "history: " << line << '\n';
}

void RecordingView::ShowMessage(std::string_view text) {
  out_ << "message: " << OneLine(text) << '\n';
}

// Each group has one slot, so checking an item replaces the one checked before it. Whatever is no
// decimals item lands in the unit slot.
void RecordingView::CheckMenuItem(Control item) {
  (IsDecimalsItem(item) ? checkedDecimals_ : checkedUnit_) = item;
}

int RecordingView::SpinValue(Control spin) const { return spins_[SpinEditIndex(spin)]; }

void RecordingView::SetShiftLabelVisible(bool visible) { shiftLabelVisible_ = visible; }

void RecordingView::SetInversePictureVisible(Control key, bool visible) {
  // A key whose index falls outside the array is ignored.
  if (const std::size_t index = InverseKeyIndex(key); index < inversePictures_.size()) {
    inversePictures_[index] = visible;
  }
}

void RecordingView::SetRightToLeft(Control) {}

// Compared by name, since SetFocusedControl may store a name that is no Control, or an empty one
// for no focus.
bool RecordingView::HasFocus(Control control) const { return focused_ == ControlName(control); }

void RecordingView::GiveFocus(Control control) {
  focused_ = std::string(ControlName(control));
  out_ << "focus: " << focused_ << '\n';
}

void RecordingView::SelectAllDisplayText() {
  displaySelected_ = !EditText(Control::EditIndication).empty();
}

void RecordingView::CopyDisplaySelection() {
  // Without a selection the clipboard keeps its earlier text and no line is written.
  if (!displaySelected_) return;
  clipboard_ = EditText(Control::EditIndication);
  out_ << "clipboard: " << clipboard_ << '\n';
}

void RecordingView::SetBounds(int width, int height, int left, int top) {
  out_ << "bounds: " << width << ' ' << height << ' ' << left << ' ' << top << '\n';
}

void RecordingView::CloseWindow() {
  closed_ = true;
  out_ << "close\n";
}

void RecordingView::TypeInto(Control edit, std::string_view text) { SetEditText(edit, text); }

bool RecordingView::TypeIntoSpin(Control spin, std::string_view text) {
  const DescribedControl& described = Described(spin);
  const std::optional<int> value = SpinEditValue(text, described.minimum, described.maximum);
  // Text that gives no value leaves the old one in place.
  if (value) spins_[SpinEditIndex(spin)] = *value;
  return value.has_value();
}

void RecordingView::SetFocusedControl(std::string_view name) { focused_ = std::string(name); }

// Edits and spin edits answer with their present content. For other names a caption set while
// running wins over the described one, and a name found nowhere gives nullopt.
std::optional<std::string> RecordingView::Read(std::string_view control) const {
  if (const auto known = ControlByName(control)) {
    if (IsEdit(*known)) return EditText(*known);
    if (IsSpinEdit(*known)) return std::to_string(SpinValue(*known));
  }
  if (const auto set = captions_.find(control); set != captions_.end()) return set->second;
  if (const auto described = DescribedCaption(control)) return std::string(*described);
  return std::nullopt;
}

// The label and the inverse pictures must agree: a visible label with one picture still hidden is
// "mixed".
std::string RecordingView::ShiftLook() const {
  const bool allShown = std::all_of(inversePictures_.begin(), inversePictures_.end(),
                                    [](bool shown) { return shown; });
  const bool noneShown = std::none_of(inversePictures_.begin(), inversePictures_.end(),
                                      [](bool shown) { return shown; });
  if (shiftLabelVisible_ && allShown) return "on";
  if (!shiftLabelVisible_ && noneShown) return "off";
  return "mixed";
}

// Writes the label's caption, a blank and the checked item's caption, or '-' when nothing from
// first to last is checked. The range test follows the order of the enumerators, and the label
// must have a caption, as Read's result is dereferenced.
std::string RecordingView::GroupLook(Control label, Control first, Control last) const {
  std::string look = *Read(ControlName(label)) + ' ';
  const auto& checked = IsDecimalsItem(first) ? checkedDecimals_ : checkedUnit_;
  if (!checked || *checked < first || *checked > last) return look + '-';
  return look + std::string(*DescribedCaption(ControlName(*checked)));
}

std::string RecordingView::DecimalsLook() const {
  return GroupLook(Control::LabelMathExactness, Control::MenuIMathExactness1,
                   Control::MenuIMathExactness10);
}

std::string RecordingView::UnitLook() const {
  return GroupLook(Control::LabelMenuItemUnitofAngle, Control::MenuItemUnitofAngle1,
                   Control::MenuItemUnitofAngle3);
}
