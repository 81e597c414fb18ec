#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The controls of the window that the logic or a window addresses, named as in
// the window description. Only these are reachable from the handlers, and no
// window looks up another one by name. The groups' order is relied on by the
// helpers below it; the checks beside them keep it true.
enum class Control {
  // The display and the edits of the problem pages.
  EditIndication,
  EditA1ArithmeticalProgression,
  EditdArithmeticalProgression,
  Editb1GeometricSeries,
  EditqGeometricSeries,
  EditaxxQuadratic,
  EditbxQuadratic,
  EditcQuadratic,
  // Spin edits of the progressions page.
  SpinEditnArithmeticalProgression,
  SpinEditnGeometricSeries,
  // Captions the logic sets.
  LabelMathExactness,
  LabelMenuItemUnitofAngle,
  BitBtnNumberDecimalDigit,
  // Keys whose inverse picture follows Shift mode, in their update order.
  BitBtnSin,
  BitBtnCos,
  BitBtnTg,
  BitBtnCtg,
  BitBtnSec,
  BitBtnCosec,
  BitBtnSh,
  BitBtnCh,
  BitBtnTh,
  BitBtnCth,
  BitBtnSech,
  BitBtnCsch,
  // Further keys whose picture follows their caption.
  BitBtnToSquare,
  BitBtnToCube,
  BitBtnXpowerY,
  BitBtnLogXY,
  BitBtnExpX,
  BitBtn10X,
  BitBtnaxxQuadratic,
  // The key Enter gives the focus to.
  BitBtnEqual,
  // Controls only the windows address: Shift's label and key, the history
  // and the memory key, which takes mouse buttons down rather than clicks.
  LabelShift,
  BitBtnShift,
  MemoCalculus,
  BitBtn1,
  // Radio items of the decimals menu (group 1) and the angle-unit menu (group 2).
  MenuIMathExactness1,
  MenuIMathExactness2,
  MenuIMathExactness3,
  MenuIMathExactness4,
  MenuIMathExactness5,
  MenuIMathExactness6,
  MenuIMathExactness7,
  MenuIMathExactness8,
  MenuIMathExactness9,
  MenuIMathExactness10,
  MenuItemUnitofAngle1,
  MenuItemUnitofAngle2,
  MenuItemUnitofAngle3,
};

inline constexpr std::size_t kControlCount =
    static_cast<std::size_t>(Control::MenuItemUnitofAngle3) + 1;

// The object name of a control in the window description, and back.
std::string_view ControlName(Control control);
std::optional<Control> ControlByName(std::string_view name);

namespace control_order {
constexpr int Offset(Control from, Control to) {
  return static_cast<int>(to) - static_cast<int>(from);
}
}  // namespace control_order

// The display and the edits of the problem pages.
constexpr bool IsEdit(Control control) {
  return control >= Control::EditIndication && control <= Control::EditcQuadratic;
}

// The spin edits, and a spin edit's place among them.
inline constexpr std::array<Control, 2> kSpinEdits = {Control::SpinEditnArithmeticalProgression,
                                                      Control::SpinEditnGeometricSeries};
constexpr bool IsSpinEdit(Control control) {
  return control >= kSpinEdits.front() && control <= kSpinEdits.back();
}
constexpr std::size_t SpinEditIndex(Control spin) {
  return static_cast<std::size_t>(control_order::Offset(kSpinEdits.front(), spin));
}

// The edits and spin edits of the problem pages, which keep typed characters
// to themselves while they have the focus.
inline constexpr std::array<Control, 9> kProblemEdits = {Control::EditA1ArithmeticalProgression,
                                                         Control::EditdArithmeticalProgression,
                                                         Control::SpinEditnArithmeticalProgression,
                                                         Control::Editb1GeometricSeries,
                                                         Control::EditqGeometricSeries,
                                                         Control::SpinEditnGeometricSeries,
                                                         Control::EditaxxQuadratic,
                                                         Control::EditbxQuadratic,
                                                         Control::EditcQuadratic};

// The items of the decimals menu, whose captions are 1 to 10.
constexpr bool IsDecimalsItem(Control item) {
  return item >= Control::MenuIMathExactness1 && item <= Control::MenuIMathExactness10;
}
// The item whose caption is count (1 to 10).
constexpr Control DecimalsMenuItem(int count) {
  return static_cast<Control>(static_cast<int>(Control::MenuIMathExactness1) + count - 1);
}

// The twelve keys of the page "Геометрия", in the order Shift updates them.
inline constexpr std::array<Control, 12> kInverseKeys = {
    Control::BitBtnSin, Control::BitBtnCos,   Control::BitBtnTg,   Control::BitBtnCtg,
    Control::BitBtnSec, Control::BitBtnCosec, Control::BitBtnSh,   Control::BitBtnCh,
    Control::BitBtnTh,  Control::BitBtnCth,   Control::BitBtnSech, Control::BitBtnCsch};
// A key's place among them; kInverseKeys.size() for another control.
constexpr std::size_t InverseKeyIndex(Control key) {
  const int offset = control_order::Offset(kInverseKeys.front(), key);
  return offset >= 0 && offset < static_cast<int>(kInverseKeys.size())
             ? static_cast<std::size_t>(offset)
             : kInverseKeys.size();
}

namespace control_order {
constexpr bool Consecutive(const auto& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (Offset(controls.front(), controls[i]) != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(Offset(Control::EditIndication, Control::EditcQuadratic) == 7,
              "the display and the seven edits of the problem pages, one after another");
static_assert(Consecutive(kSpinEdits), "the spin edits stand together");
static_assert(Offset(Control::MenuIMathExactness1, Control::MenuIMathExactness10) == 9,
              "the ten decimals items stand together, in caption order");
static_assert(Consecutive(kInverseKeys), "the inverse keys stand together, in update order");
static_assert(Control::MenuItemUnitofAngle3 == static_cast<Control>(kControlCount - 1),
              "the last control ends the list");
}  // namespace control_order

// The operations the handlers perform on the window. The logic never sees a
// widget: the window implements this over its controls, the replay player and
// the tests over a recording of what a person would see.
class MainView {
 public:
  virtual ~MainView() = default;

  // Text of an edit (the display or an edit of a problem page).
  virtual std::string EditText(Control edit) const = 0;
  virtual void SetEditText(Control edit, std::string_view text) = 0;

  // Caption of a label or a key.
  virtual void SetCaption(Control control, std::string_view caption) = 0;

  // One more line at the end of the history memo.
  virtual void AppendHistoryLine(std::string_view line) = 0;

  // A modal message with one OK key; returns once it is closed. Lines are
  // separated by a carriage return alone.
  virtual void ShowMessage(std::string_view text) = 0;

  // Puts the check mark on a radio menu item, removing it from the others of
  // its group.
  virtual void CheckMenuItem(Control item) = 0;

  // Whole-number value of a spin edit.
  virtual int SpinValue(Control spin) const = 0;

  // Shift mode's look.
  virtual void SetShiftLabelVisible(bool visible) = 0;
  virtual void SetInversePictureVisible(Control key, bool visible) = 0;

  // Right-to-left reading order, so that a key's picture follows its caption.
  virtual void SetRightToLeft(Control key) = 0;

  // Keyboard focus.
  virtual bool HasFocus(Control control) const = 0;
  virtual void GiveFocus(Control control) = 0;

  // Selects the whole display text, and copies the display's selection to the
  // clipboard.
  virtual void SelectAllDisplayText() = 0;
  virtual void CopyDisplaySelection() = 0;

  // The window itself.
  virtual void SetBounds(int width, int height, int left, int top) = 0;
  virtual void CloseWindow() = 0;
};
