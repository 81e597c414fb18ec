/*
 * Translates between a Control and its object name in the window description, in both directions,
 * over one constant table. Rows stand in the order of the enum, so ControlName indexes the table
 * directly, while ControlByName walks it comparing texts. A control added to the enum needs its
 * row at the same place here.
 */
#include "core/main_view.h"

#include <utility>

#include "core/enum_table.h"

namespace {

using NamedControl = std::pair<Control, std::string_view>;

// The outer braces are the std::array's, the inner ones those of the array it holds. The size
// comes from the enum, not from the rows: one row too many fails to compile, while a missing one
// would leave a last pair with an empty name.
constexpr std::array<NamedControl, kControlCount> kNames = {{
    {Control::EditIndication, "EditIndication"},
    {Control::EditA1ArithmeticalProgression, "EditA1ArithmeticalProgression"},
    {Control::EditdArithmeticalProgression, "EditdArithmeticalProgression"},
    {Control::Editb1GeometricSeries, "Editb1GeometricSeries"},
    {Control::EditqGeometricSeries, "EditqGeometricSeries"},
    {Control::EditaxxQuadratic, "EditaxxQuadratic"},
    {Control::EditbxQuadratic, "EditbxQuadratic"},
    {Control::EditcQuadratic, "EditcQuadratic"},
    {Control::SpinEditnArithmeticalProgression, "SpinEditnArithmeticalProgression"},
    {Control::SpinEditnGeometricSeries, "SpinEditnGeometricSeries"},
    {Control::LabelMathExactness, "LabelMathExactness"},
    {Control::LabelMenuItemUnitofAngle, "LabelMenuItemUnitofAngle"},
    {Control::BitBtnNumberDecimalDigit, "BitBtnNumberDecimalDigit"},
    {Control::BitBtnSin, "BitBtnSin"},
    {Control::BitBtnCos, "BitBtnCos"},
    {Control::BitBtnTg, "BitBtnTg"},
    {Control::BitBtnCtg, "BitBtnCtg"},
    {Control::BitBtnSec, "BitBtnSec"},
    {Control::BitBtnCosec, "BitBtnCosec"},
    {Control::BitBtnSh, "BitBtnSh"},
    {Control::BitBtnCh, "BitBtnCh"},
    {Control::BitBtnTh, "BitBtnTh"},
    {Control::BitBtnCth, "BitBtnCth"},
    {Control::BitBtnSech, "BitBtnSech"},
    {Control::BitBtnCsch, "BitBtnCsch"},
    {Control::BitBtnToSquare, "BitBtnToSquare"},
    {Control::BitBtnToCube, "BitBtnToCube"},
    {Control::BitBtnXpowerY, "BitBtnXpowerY"},
    {Control::BitBtnLogXY, "BitBtnLogXY"},
    {Control::BitBtnExpX, "BitBtnExpX"},
    {Control::BitBtn10X, "BitBtn10X"},
    {Control::BitBtnaxxQuadratic, "BitBtnaxxQuadratic"},
    {Control::BitBtnEqual, "BitBtnEqual"},
    {Control::LabelShift, "LabelShift"},
    {Control::BitBtnShift, "BitBtnShift"},
    {Control::MemoCalculus, "MemoCalculus"},
    {Control::BitBtn1, "BitBtn1"},
    {Control::MenuIMathExactness1, "MenuIMathExactness1"},
    {Control::MenuIMathExactness2, "MenuIMathExactness2"},
    {Control::MenuIMathExactness3, "MenuIMathExactness3"},
    {Control::MenuIMathExactness4, "MenuIMathExactness4"},
    {Control::MenuIMathExactness5, "MenuIMathExactness5"},
    {Control::MenuIMathExactness6, "MenuIMathExactness6"},
    {Control::MenuIMathExactness7, "MenuIMathExactness7"},
    {Control::MenuIMathExactness8, "MenuIMathExactness8"},
    {Control::MenuIMathExactness9, "MenuIMathExactness9"},
    {Control::MenuIMathExactness10, "MenuIMathExactness10"},
    {Control::MenuItemUnitofAngle1, "MenuItemUnitofAngle1"},
    {Control::MenuItemUnitofAngle2, "MenuItemUnitofAngle2"},
    {Control::MenuItemUnitofAngle3, "MenuItemUnitofAngle3"},
}};

// ControlName relies on this: with two rows swapped it would return the other control's name.
static_assert(FollowsEnumOrder(kNames), "the name table follows the order of Control");

}  // namespace

// The control must be one of the enumerators, as the index is not checked. BitBtnSin, for example,
// has the value 13 and reads row 13. The view points at a string literal and never expires.
std::string_view ControlName(Control control) {
  return kNames[static_cast<std::size_t>(control)].second;
}

// An unknown name gives nullopt rather than a reserved Control, since even the value 0 is a real
// one, EditIndication. Letter case counts.
std::optional<Control> ControlByName(std::string_view name) {
  for (const auto& [control, controlName] : kNames) {
    if (controlName == name) return control;
  }
  return std::nullopt;
}
