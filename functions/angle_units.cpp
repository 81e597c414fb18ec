// The unit of angle of the direct trigonometric keys: the menu that chooses
// it, and the conversion of the display value into radians.
#include "functions/angle_units.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "functions/function_keys.h"

namespace {

// How the window shows a unit: its menu item and the label's caption.
struct UnitLook {
  AngleUnit unit;
  Control menuItem;
  std::string_view label;
};

constexpr std::array<UnitLook, 3> kUnitLooks = {{
    {kUnitRadians, Control::MenuItemUnitofAngle1, "Rad"},
    {kUnitDegrees, Control::MenuItemUnitofAngle2, "Deg"},
    {kUnitGrads, Control::MenuItemUnitofAngle3, "Grad"},
}};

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
  const std::string angle = FormatNumber(state.AuxNumber, state.MathExactness);
  const std::string radians = FormatNumber(state.CurrentNumber, state.MathExactness);
  state.HistoryLine = angle + std::string(unitWords) + radians + " радиан";
  base.AppendHistory(state.HistoryLine);
  return true;
}

}  // namespace

void TBase::ShowUnitofAngle(int unit) {
  for (const UnitLook& look : kUnitLooks) {
    if (look.unit != unit) continue;
    View.CheckMenuItem(look.menuItem);
    View.SetCaption(Control::LabelMenuItemUnitofAngle, look.label);
  }
}

void TBase::ChooseUnitofAngle(int unit) {
  State.UnitofAngle = unit;
  ShowUnitofAngle(unit);
  SaveSettings(Setting::UnitofAngle);
}

void TBase::MenuItemUnitofAngle1Click() { ChooseUnitofAngle(kUnitRadians); }
void TBase::MenuItemUnitofAngle2Click() { ChooseUnitofAngle(kUnitDegrees); }
void TBase::MenuItemUnitofAngle3Click() { ChooseUnitofAngle(kUnitGrads); }

bool TBase::TransformAngle() {
  switch (State.UnitofAngle) {
    case kUnitDegrees: return TransformDegtoRad();
    case kUnitGrads: return TransformGradtoRad();
    default: break;  // radians; a unit from a damaged settings file reads as radians too
  }
  return ConvertText(DisplayText(), State.CurrentNumber);
}

bool TBase::TransformDegtoRad() { return ConvertToRadians(*this, 180, " градусов ="); }

bool TBase::TransformGradtoRad() { return ConvertToRadians(*this, 200, " градов ="); }

std::optional<int> WholeEighthsOfTurn(double angle, int unit) {
  double eighth = 0;
  switch (unit) {
    case kUnitDegrees: eighth = 45; break;
    case kUnitGrads: eighth = 50; break;
    default: return std::nullopt;
  }
  // fmod is exact, so a whole multiple is recognised at any size.
  if (!std::isfinite(angle) || std::fmod(angle, eighth) != 0) return std::nullopt;
  double withinTurn = std::fmod(angle, 8 * eighth);
  if (withinTurn < 0) withinTurn += 8 * eighth;
  // Exact in any rounding, but a place in a table of eight all the same.
  const double eighths = withinTurn / eighth;
  if (!(eighths >= 0 && eighths < 8)) return std::nullopt;
  return static_cast<int>(eighths);
}
