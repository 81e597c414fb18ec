#include "core/tbase.h"

namespace {

struct Constant {
  std::string_view integerDigits;
  std::string_view fractionDigits;
};

constexpr Constant kPi = {"3", "1415926535897932"};
constexpr Constant kE = {"2", "7182818284590452"};
constexpr Constant kMolarVolume = {"22", "4139963939393939"};

}  // namespace

// The constants are texts with 16 fraction digits, whatever the number of
// decimals. A constant is a finished number, as a result is: the digit or
// point typed next starts a new one rather than lengthening π.
static void PutConstant(TBase& base, const Constant& constant) {
  base.State.ClearOnNextDigit = true;
  base.State.ResultText = std::string(constant.integerDigits) + base.State.DecimalSeparator +
                          std::string(constant.fractionDigits);
  base.View.SetEditText(Control::EditIndication, base.State.ResultText);
}

void TBase::BitBtnPiClick() { PutConstant(*this, kPi); }
void TBase::BitBtnEClick() { PutConstant(*this, kE); }
void TBase::BitBtnVmClick() { PutConstant(*this, kMolarVolume); }

void TBase::BitBtn1MouseDown(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      State.MemoryText = DisplayText();
      State.HistoryLine = "добавлено в память " + State.MemoryText;
      AppendHistory(State.HistoryLine);
      break;
    case MouseButton::Right:
      // The recalled text is a finished number: a digit typed next starts a
      // new one.
      SetDisplayText(State.MemoryText);
      State.ClearOnNextDigit = true;
      State.HistoryLine = "взято из памяти " + State.MemoryText;
      AppendHistory(State.HistoryLine);
      break;
    case MouseButton::Middle: break;
  }
}

void TBase::BitBtnCopytoClipBoardClick() {
  if (!DisplayText().empty()) View.SelectAllDisplayText();
  View.CopyDisplaySelection();
}
