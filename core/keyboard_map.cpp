#include "core/tbase.h"

void TBase::FormKeyPress(char32_t& key) {
  // What is typed into an edit of a problem page, Enter included, goes to the
  // edit alone.
  for (const Control control : kProblemEdits) {
    if (View.HasFocus(control)) return;
  }
  const bool displayHasFocus = View.HasFocus(Control::EditIndication);
  switch (key) {
    case U'0': BitBtnNomber0Click(); break;
    case U'1': BitBtnNumber1Click(); break;
    case U'2': BitBtnNumber2Click(); break;
    case U'3': BitBtnNumber3Click(); break;
    case U'4': BitBtnNumber4Click(); break;
    case U'5': BitBtnNumber5Click(); break;
    case U'6': BitBtnNumber6Click(); break;
    case U'7': BitBtnNumber7Click(); break;
    case U'8': BitBtnNumber8Click(); break;
    case U'9': BitBtnNumber9Click(); break;
    case U',':
    case U'.': BitBtnNumberDecimalDigitClick(); break;
    case kBackspace: BitBtnBackSpaceClick(); break;
    case U'+': BitBtnAdditionClick(); break;
    case U'-': BitBtnSubtractionClick(); break;
    case U'*': BitBtnMultiplicationClick(); break;
    case U'/': BitBtnDivisionClick(); break;
    // The exponent's letter: the display, when it has the focus, takes it by
    // its own rule; typed elsewhere it goes to the display all the same, so
    // that "2e3" is never read as 23.
    case U'e':
    case U'E':
      if (displayHasFocus) return;
      ExponentLetterKey();
      return;
    case kEnter:
      View.GiveFocus(Control::BitBtnEqual);
      BitBtnEqualClick();
      break;
    default: return;
  }
  // The display is an editable field: handing it the character as well would
  // enter it twice. Every other control receives it as usual.
  if (displayHasFocus) key = 0;
}
