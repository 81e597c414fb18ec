#include "core/error_messages.h"
#include "core/tbase.h"

void TBase::ShowError() {
  if (const auto message = ErrorMessage(State.ErrorCode)) View.ShowMessage(*message);
}

void TBase::Error() {
  View.ShowMessage(kSeriousErrorMessage);
  // The Shift key turns Shift off when it finds it on, whatever it was.
  State.ShiftOn = true;
  BitBtnShiftClick();
  ResetAllSettings();
  SetDisplayText("0");
}

void TBase::Fail(ErrorNumber errorCode) {
  State.ErrorCode = errorCode;
  ShowError();
  Error();
}
