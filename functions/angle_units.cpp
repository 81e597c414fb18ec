// The unit of angle of the direct trigonometric keys: the menu that chooses
// it, and the conversion of the display value into radians.
#include <numbers>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

constexpr int kDegrees = 2;
constexpr int kGrads = 3;

struct Unit {
  Control menuItem;
  std::string_view label;
};

constexpr Unit kRadians = {Control::MenuItemUnitofAngle1, "Rad"};
constexpr Unit kDegreesUnit = {Control::MenuItemUnitofAngle2, "Deg"};
constexpr Unit kGradsUnit = {Control::MenuItemUnitofAngle3, "Grad"};

void ChooseUnit(TBase& base, int unitofAngle, const Unit& unit) {
  base.State.UnitofAngle = unitofAngle;
  base.View.CheckMenuItem(unit.menuItem);
  base.View.SetCaption(Control::LabelMenuItemUnitofAngle, unit.label);
  base.SaveSettings();
}

// Reads the display as an angle of which a half turn is halfTurn, puts it in
// radians into CurrentNumber and writes the conversion to the history.
bool ConvertToRadians(TBase& base, Extended halfTurn, std::string_view unitWords) {
  CalculatorState& state = base.State;
  if (!base.ConvertText(base.DisplayText(), state.AuxNumber) ||
      !base.WithinMaxNumber(state.AuxNumber)) {
    return false;
  }
  const Extended radiansPerUnit = std::numbers::pi_v<Extended> / halfTurn;
  state.CurrentNumber = static_cast<double>(state.AuxNumber * radiansPerUnit);
  state.HistoryLine = FormatNumber(state.AuxNumber, state.MathExactness);
  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  state.ResultText = state.HistoryLine + std::string(unitWords) + state.ArgumentText + " радиан";
  base.AppendHistory(state.ResultText);
  return true;
}

}  // namespace

void TBase::MenuItemUnitofAngle1Click() { ChooseUnit(*this, 1, kRadians); }
void TBase::MenuItemUnitofAngle2Click() { ChooseUnit(*this, kDegrees, kDegreesUnit); }
void TBase::MenuItemUnitofAngle3Click() { ChooseUnit(*this, kGrads, kGradsUnit); }

bool TBase::TransformAngle() {
  switch (State.UnitofAngle) {
    case kDegrees: return TransformDegtoRad();
    case kGrads: return TransformGradtoRad();
    default: break;  // radians; a unit from a damaged settings file reads as radians too
  }
  return ConvertText(DisplayText(), State.CurrentNumber);
}

bool TBase::TransformDegtoRad() { return ConvertToRadians(*this, 180, " градусов ="); }

bool TBase::TransformGradtoRad() { return ConvertToRadians(*this, 200, " градов ="); }
