#include "shell/spoken_captions.h"

#include "shell/described_controls.h"

namespace {

// "Радиан" for "Rad": the item of the angle-unit menu whose caption ends in
// "(Rad)", without that ending; the caption itself when no item does.
std::string_view UnitCalled(std::string_view caption) {
  const std::string ending = "(" + std::string(caption) + ")";
  for (const Control item : {Control::MenuItemUnitofAngle1, Control::MenuItemUnitofAngle2,
                             Control::MenuItemUnitofAngle3}) {
    const std::string_view itemCaption = DescribedCaption(ControlName(item)).value_or("");
    if (itemCaption.ends_with(ending)) {
      return itemCaption.substr(0, itemCaption.size() - ending.size());
    }
  }
  return caption;
}

// "4" for "(4)".
std::string_view Unbracketed(std::string_view caption) {
  if (caption.size() >= 2 && caption.front() == '(' && caption.back() == ')') {
    return caption.substr(1, caption.size() - 2);
  }
  return caption;
}

}  // namespace

std::string SpokenCaption(Control control, std::string_view caption) {
  switch (control) {
    case Control::LabelMenuItemUnitofAngle:
      return "единица измерения углов: " + std::string(UnitCalled(caption));
    case Control::LabelMathExactness:
      return "десятичных знаков: " + std::string(Unbracketed(caption));
    default: return {};
  }
}
