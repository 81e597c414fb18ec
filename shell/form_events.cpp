// Start-up, the resize rule and the menu commands that belong to no
// calculation.
#include <array>
#include <string>

#include "core/error_messages.h"
#include "core/tbase.h"
#include "shell/described_controls.h"

namespace {

// Keys whose picture follows their caption: right-to-left reading order
// mirrors the picture to the caption's right.
constexpr std::array<Control, 19> kPictureAfterCaption = {
    Control::BitBtnSin,         Control::BitBtnCos,    Control::BitBtnTg,
    Control::BitBtnCtg,         Control::BitBtnSec,    Control::BitBtnCosec,
    Control::BitBtnSh,          Control::BitBtnCh,     Control::BitBtnTh,
    Control::BitBtnCth,         Control::BitBtnSech,   Control::BitBtnCsch,
    Control::BitBtnToSquare,    Control::BitBtnToCube, Control::BitBtnXpowerY,
    Control::BitBtnLogXY,       Control::BitBtnExpX,   Control::BitBtn10X,
    Control::BitBtnaxxQuadratic};

}  // namespace

void TBase::FormCreate() {
  SetStartValues();
  LoadSettings();
  for (const Control key : kPictureAfterCaption) View.SetRightToLeft(key);
}

void TBase::FormResize() {
  // The window keeps the size and the place its description gives it.
  const DescribedControl& window = DescribedWindow();
  View.SetBounds(window.width, window.height, window.left, window.top);
}

void TBase::MenuItem2Click() { View.CloseWindow(); }

void TBase::MenuAboutClick() { View.ShowMessage(kAboutMessage); }

void TBase::ShowDecimals(int count) {
  View.CheckMenuItem(DecimalsMenuItem(count));
  View.SetCaption(Control::LabelMathExactness, "(" + std::to_string(count) + ")");
}

void TBase::ChooseDecimals(int count) {
  State.MathExactness = count;
  ShowDecimals(count);
  SaveSettings(Setting::Decimals);
}

void TBase::MenuIMathExactness1Click() { ChooseDecimals(1); }
void TBase::MenuIMathExactness2Click() { ChooseDecimals(2); }
void TBase::MenuIMathExactness3Click() { ChooseDecimals(3); }
void TBase::MenuIMathExactness4Click() { ChooseDecimals(4); }
void TBase::MenuIMathExactness5Click() { ChooseDecimals(5); }
void TBase::MenuIMathExactness6Click() { ChooseDecimals(6); }
void TBase::MenuIMathExactness7Click() { ChooseDecimals(7); }
void TBase::MenuIMathExactness8Click() { ChooseDecimals(8); }
void TBase::MenuIMathExactness9Click() { ChooseDecimals(9); }
void TBase::MenuIMathExactness10Click() { ChooseDecimals(10); }
