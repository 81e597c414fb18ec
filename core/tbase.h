#pragma once

#include <optional>

#include "core/calculator_state.h"
#include "core/error_messages.h"
#include "core/float_guard.h"
#include "core/guarded_view.h"
#include "core/main_view.h"
#include "core/number_edit.h"

// Mouse buttons as the memory key receives them.
enum class MouseButton { Left, Right, Middle };

// Characters of keys that type no visible one, as FormKeyPress reads them.
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;

// The calculator: every event of the window calls one handler here, and the
// handlers reach the window only through MainView. The sender of an event is
// never read, so the handlers take none. Each group of handlers is defined in
// the file named beside it.
//
// The names are the window's own and are spelt as its controls are named in
// app/main_window.ui, old spellings included: AddSimbol, BitBtnNomber0Click,
// UnitofAngle, MenuIMathExactness1Click. They are the public names of the
// handler table, which the window bindings, the replay player's scenarios and
// the window tests look handlers up by; corrected here alone, a handler would
// no longer be found. Leave them as they are.
class TBase {
 public:
  explicit TBase(MainView& view) : View(view) {}
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;

  CalculatorState State;
  // The window; each call out to it keeps the calculator's floating-point
  // state (core/guarded_view.h).
  GuardedView View;

  // --- Start-up and shell (shell/form_events.cpp) ---
  void FormCreate();
  void FormResize();
  void MenuItem2Click();
  void MenuAboutClick();
  void MenuIMathExactness1Click();
  void MenuIMathExactness2Click();
  void MenuIMathExactness3Click();
  void MenuIMathExactness4Click();
  void MenuIMathExactness5Click();
  void MenuIMathExactness6Click();
  void MenuIMathExactness7Click();
  void MenuIMathExactness8Click();
  void MenuIMathExactness9Click();
  void MenuIMathExactness10Click();

  // --- Settings file (shell/settings_file.cpp) ---
  // The two settings that outlive a run.
  enum class Setting { Decimals, UnitofAngle };
  void LoadSettings();
  // Writes the setting just chosen, after its handler has put it into the
  // state and the window.
  void SaveSettings(Setting chosen);
  // Check the menu item and set the label of a number of decimals or of a
  // unit of angle; a unit outside 1 to 3 leaves the window as it is.
  void ShowDecimals(int count);
  void ShowUnitofAngle(int unit);

  // --- State rules (core/state_rules.cpp) ---
  void SetStartValues();
  // Puts the pending-operation machine back to idle; the settings file and
  // the number of decimals are not touched.
  void ResetAllSettings();
  // Reads the display into target. False when the handler must end: the
  // display was empty, or a failure was reported.
  bool ReadDisplayNumber(double& target);
  // Converts a text into target; a text that is no number takes the
  // serious-error path and gives false.
  bool ConvertText(std::string_view text, double& target);
  // False, after reporting kNumberTooBig, for a value above MaxNumber.
  bool WithinMaxNumber(double value);
  // Runs a guarded computation (core/float_guard.h) into target. False when
  // the handler must end: the computation failed, which is reported as
  // failure when there is one and by the serious-error path otherwise, or
  // its result is above MaxNumber.
  template <class Computation>
  bool ComputeGuarded(double& target, Computation&& computation,
                      std::optional<ErrorNumber> failure = std::nullopt) {
    const std::optional<double> result = Guarded(computation);
    if (!result) {
      if (failure) {
        Fail(*failure);
      } else {
        Error();
      }
      return false;
    }
    target = *result;
    return WithinMaxNumber(target);
  }
  void AppendHistory(const std::string& line);

  // --- Number entry (core/number_entry.cpp) ---
  // Appends a digit (code 0 to 9) or the decimal separator (code 10) to
  // the display: "add symbol". The separator on an empty display gives "0.".
  void AddSimbol(int code);
  // The digit key 0.
  void BitBtnNomber0Click();
  void BitBtnNumber1Click();
  void BitBtnNumber2Click();
  void BitBtnNumber3Click();
  void BitBtnNumber4Click();
  void BitBtnNumber5Click();
  void BitBtnNumber6Click();
  void BitBtnNumber7Click();
  void BitBtnNumber8Click();
  void BitBtnNumber9Click();
  void BitBtnNumberDecimalDigitClick();
  void BitBtnBackSpaceClick();
  void BitBtnChangeMathCharacterClick();
  void BitBtnResetAllSettingsClick();
  // The user typed or pasted into a number edit, which would then hold after
  // instead of before: what it holds, or nothing when it keeps before
  // (core/number_edit.h). Into the display after a result or a constant,
  // what is put in starts a new number, as a digit key does.
  std::optional<EditedNumber> NumberEditChange(Control edit, std::string_view before,
                                               std::string_view after);

  // --- Binary operations (core/binary_operations.cpp) ---
  void BitBtnAdditionClick();
  void BitBtnSubtractionClick();
  void BitBtnMultiplicationClick();
  void BitBtnDivisionClick();
  void BitBtnSquarefromXClick();
  void BitBtnLogXYClick();
  void BitBtnXpowerYClick();
  void BitBtnEqualClick();
  void LongMathOperation();

  // --- Error reporting (core/error_reporting.cpp) ---
  void ShowError();
  void Error();
  // Sets ErrorCode, shows its message and takes the serious-error path.
  void Fail(ErrorNumber errorCode);

  // The display's text.
  std::string DisplayText() const { return View.EditText(Control::EditIndication); }
  void SetDisplayText(std::string_view text) { View.SetEditText(Control::EditIndication, text); }

  // --- Keyboard map (core/keyboard_map.cpp) ---
  // The typed character; set to 0 when the display has the focus and the
  // character was acted on, so that the display does not receive it again.
  void FormKeyPress(char32_t& key);

  // --- Shift mode (functions/shift_mode.cpp) ---
  void BitBtnShiftClick();

  // --- Trigonometric functions (functions/trigonometry.cpp) ---
  void BitBtnSinClick();
  void BitBtnCosClick();
  void BitBtnTgClick();
  void BitBtnCtgClick();
  void BitBtnSecClick();
  void BitBtnCosecClick();

  // --- Hyperbolic functions (functions/hyperbolic.cpp) ---
  void BitBtnShClick();
  void BitBtnChClick();
  void BitBtnThClick();
  void BitBtnCthClick();
  void BitBtnSechClick();
  void BitBtnCschClick();

  // --- Powers, roots, logarithms and factorial (functions/algebra.cpp) ---
  void BitBtnToSquareClick();
  void BitBtnToCubeClick();
  void BitBtnSquareRootClick();
  void BitBtnLbXClick();
  void BitBtnLnXClick();
  void BitBtnLgXClick();
  void BitBtnXstepMinusOneClick();
  void BitBtnExpXClick();
  void BitBtn10XClick();
  void BitBtnFactorialClick();

  // --- Constants, memory and clipboard (functions/constants_memory.cpp) ---
  void BitBtnPiClick();
  void BitBtnEClick();
  void BitBtnVmClick();
  void BitBtn1MouseDown(MouseButton button);
  void BitBtnCopytoClipBoardClick();

  // --- Angle units (functions/angle_units.cpp) ---
  void MenuItemUnitofAngle1Click();
  void MenuItemUnitofAngle2Click();
  void MenuItemUnitofAngle3Click();
  bool TransformAngle();
  bool TransformDegtoRad();
  bool TransformGradtoRad();

  // --- Progressions (problems/progressions.cpp) ---
  void BitBtnA1ArithmeticalProgressionClick();
  void BitBtndArithmeticalProgressionClick();
  void BitBtnb1GeometricSeriesClick();
  void BitBtnqGeometricSeriesClick();
  void BitBtnAnArithmeticalProgressionClick();
  void BitBtnSnArithmeticalProgressionClick();
  void BitBtnbnGeometricSeriesClick();
  void BitBtnPnGeometricSeriesClick();
  void BitBtnSnGeometricSeriesClick();

  // --- Quadratic equation (problems/quadratic_equation.cpp) ---
  void BitBtnaxxQuadraticClick();
  void BitBtnbxQuadraticClick();
  void BitBtncQuadraticClick();
  void BitBtnQuadraticClick();

 private:
  void StartNewNumberIfDue();
  void DigitKey(int digit);
  bool ExponentSignKey(char sign);
  void ExponentLetterKey();
  void OperationKey(int code);
  void ChooseDecimals(int count);
  void ChooseUnitofAngle(int unit);
  void CreateSettings();
  void ReadSettings();
  void UseDefaultSettings();
};

// A handler that takes only its sender, as the window's clicks call them.
using Handler = void (TBase::*)();
