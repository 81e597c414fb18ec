/*
 * Flips Shift, keeping the inverse pictures, flag and label in step.
 */
#include "core/tbase.h"

void TBase::BitBtnShiftClick() {
  const bool turnOn = !State.ShiftOn;
  for (const Control key : kInverseKeys) View.SetInversePictureVisible(key, turnOn);
  State.ShiftOn = turnOn;
  View.SetShiftLabelVisible(turnOn);
}
