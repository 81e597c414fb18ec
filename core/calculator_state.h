#pragma once

#include <cstdint>
#include <string>

// The one record that every handler of the calculator reads and writes.
// Field names follow the handlers that use them; start values are those of a
// freshly created window, before the settings file is read.
struct CalculatorState {
  // Numbers: stored as doubles, computed in extended precision.
  double MaxNumber = 0;
  double FirstNumber = 0;
  double SecondNumber = 0;
  double ResultNumber = 0;
  double CurrentNumber = 0;
  double AuxNumber = 0;
  // Work values of the quadratic equation.
  double QuadraticC = 0;
  double Discriminant = 0;
  double Root1 = 0;
  double Root2 = 0;

  // Codes.
  std::int32_t ValCode = 0;
  std::int32_t ErrorCode = 0;
  std::int32_t Operation = 0;
  std::int32_t NextOperation = 0;
  std::int32_t MathExactness = 0;
  std::int32_t UnitofAngle = 0;
  std::int32_t FactorialCounter = 0;
  std::int32_t ProgressionN = 0;

  // The pending-operation machine and number entry.
  bool FirstNumberTaken = false;
  bool OperationPending = false;
  bool SecondNumberTaken = false;
  bool ClearOnNextDigit = false;
  bool ShiftOn = false;

  // Texts. The work areas carry nothing from one key press to the next.
  std::string DecimalSeparator;
  std::string MemoryText;
  std::string ResultText;
  std::string HistoryLine;
  std::string ArgumentText;
  std::string OperandText;
  std::string Root1Text;
  std::string Root2Text;

  // The settings file is opened and closed inside one operation, so only its
  // name is kept between operations.
  std::string SettingsFile;
};
