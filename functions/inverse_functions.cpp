/*
 * Runs a key's inverse function on the displayed number: checks the domain, computes under guard,
 * then shows the outcome and ends Shift, which a failure leaves untouched.
 */
#include "core/float_guard.h"
#include "core/number_text.h"
#include "functions/function_keys.h"

void InverseKeyClick(TBase& base, const InverseFunction& inverse, std::string_view resultUnit) {
  CalculatorState& state = base.State;
  if (!base.ReadDisplayNumber(state.CurrentNumber)) return;
  if (const auto code = inverse.domainError(state.CurrentNumber)) return base.Fail(*code);

  // The argument is formatted now because the result will overwrite CurrentNumber.
  state.ArgumentText = FormatNumber(state.CurrentNumber, state.MathExactness);
  const Extended x = state.CurrentNumber;
  if (!base.ComputeGuarded(state.CurrentNumber, [&] { return inverse.compute(x); })) return;

  state.ResultText = FormatNumber(state.CurrentNumber, state.MathExactness);
  ShowOutcome(base, std::string(inverse.word) + state.ArgumentText + " = " + state.ResultText +
                        std::string(resultUnit));
  EndShift(base);
}
