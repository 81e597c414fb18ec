/*
 * Holds a constant table that pairs control names with the captions they start with, and answers
 * two questions about it. A lookup walks the table by name and gives the caption, while a listing
 * gives the names in table order. Both read the same data and change nothing, so they can be
 * called in any order.
 */
#include "tools/window_captions.h"

#include <array>
#include <utility>

namespace {

using Caption = std::pair<std::string_view, std::string_view>;

// Names are matched letter for letter, so odd spellings such as BitBtnNomber0 must stay as the
// callers write them. The row count is deduced from the list, so a row can be added or dropped
// without touching a size. An empty caption is a real entry, not a gap in the table.
constexpr auto kCaptions = std::to_array<Caption>({
    // Above the display.
    {"LabelShift", "Shift"},
    {"LabelMenuItemUnitofAngle", "Rad"},
    {"LabelMathExactness", "(3)"},
    {"BitBtnCopytoClipBoard", ""},
    // Keypad.
    {"BitBtn1", ""},
    {"BitBtnBackSpace", ""},
    {"BitBtnResetAllSettings", ""},
    {"BitBtnShift", ""},
    {"BitBtnChangeMathCharacter", ""},
    {"BitBtnDivision", "/"},
    {"BitBtnMultiplication", "*"},
    {"BitBtnSubtraction", "-"},
    {"BitBtnAddition", "+"},
    {"BitBtnEqual", "="},
    {"BitBtnNomber0", "0"},
    {"BitBtnNumber1", "1"},
    {"BitBtnNumber2", "2"},
    {"BitBtnNumber3", "3"},
    {"BitBtnNumber4", "4"},
    {"BitBtnNumber5", "5"},
    {"BitBtnNumber6", "6"},
    {"BitBtnNumber7", "7"},
    {"BitBtnNumber8", "8"},
    {"BitBtnNumber9", "9"},
    {"BitBtnNumberDecimalDigit", ""},
    // Page "Геометрия".
    {"BitBtnSin", "sin"},
    {"BitBtnCos", "cos"},
    {"BitBtnTg", "tg"},
    {"BitBtnCtg", "ctg"},
    {"BitBtnSec", "sec"},
    {"BitBtnCosec", "cosec"},
    {"BitBtnSh", "sh"},
    {"BitBtnCh", "ch"},
    {"BitBtnTh", "th"},
    {"BitBtnCth", "cth"},
    {"BitBtnSech", "sech"},
    {"BitBtnCsch", "csch"},
    // Page "Алгебра".
    {"BitBtnToSquare", "x"},
    {"BitBtnToCube", "x"},
    {"BitBtnXpowerY", "x"},
    {"BitBtnFactorial", "n!"},
    {"BitBtnSquareRoot", "x"},
    {"BitBtnSquarefromX", "x"},
    {"BitBtnLbX", "lb x"},
    {"BitBtnLgX", "lg x"},
    {"BitBtnLnX", "ln x"},
    {"BitBtnLogXY", "log"},
    {"BitBtnXstepMinusOne", "1/x"},
    {"BitBtnExpX", "e"},
    {"BitBtn10X", "10"},
    // Page "Постоянные".
    {"BitBtnPi", ""},
    {"BitBtnE", "e"},
    {"BitBtnVm", ""},
    // Page "Прогрессии".
    {"Label2", "---Арифметическая прогрессия---"},
    {"BitBtnA1ArithmeticalProgression", ""},
    {"BitBtndArithmeticalProgression", ""},
    {"Label3", "n"},
    {"Label4", "Найти:"},
    {"BitBtnAnArithmeticalProgression", ""},
    {"BitBtnSnArithmeticalProgression", ""},
    {"Label5", "---Геометрическая прогрессия---"},
    {"BitBtnb1GeometricSeries", ""},
    {"BitBtnqGeometricSeries", ""},
    {"Label6", "n"},
    {"Label7", "Найти:"},
    {"BitBtnbnGeometricSeries", ""},
    {"BitBtnPnGeometricSeries", ""},
    {"BitBtnSnGeometricSeries", ""},
    // Page "Уравнения".
    {"LabelQuadratic", "---Квадратное уравнение---"},
    {"BitBtnaxxQuadratic", "x"},
    {"Label1", "+"},
    {"BitBtnbxQuadratic", "x"},
    {"Label8", "+"},
    {"BitBtncQuadratic", "c"},
    {"Label9", "=0"},
    {"BitBtnQuadratic", "OK"},
    // Main menu.
    {"MenuItem1", "Программа"},
    {"MenuItem2", "Выход"},
    {"MenuItem3", "Параметры"},
    {"MenuMathExactness", "Кол-во десятичных знаков"},
    {"MenuIMathExactness1", "1"},
    {"MenuIMathExactness2", "2"},
    {"MenuIMathExactness3", "3"},
    {"MenuIMathExactness4", "4"},
    {"MenuIMathExactness5", "5"},
    {"MenuIMathExactness6", "6"},
    {"MenuIMathExactness7", "7"},
    {"MenuIMathExactness8", "8"},
    {"MenuIMathExactness9", "9"},
    {"MenuIMathExactness10", "10"},
    {"MenuItemUnitofAngle", "Ед. изм. углов"},
    {"MenuItemUnitofAngle1", "Радиан(Rad)"},
    {"MenuItemUnitofAngle2", "Градус(Deg)"},
    {"MenuItemUnitofAngle3", "Грады(Grad)"},
    {"MenuItem4", "Справка"},
    {"MenuAbout", "О программе"},
});

}  // namespace

// An empty caption and no value mean different things: "BitBtn1" gives an empty view, a name not
// in the table gives nullopt. The view points at a string literal, so it stays valid for the whole
// run of the program.
std::optional<std::string_view> DescribedCaption(std::string_view control) {
  for (const auto& [name, caption] : kCaptions) {
    // No name occurs twice in the table, so the first match is also the last: "BitBtnTg" gives
    // "tg" and the search ends.
    if (name == control) return caption;
  }
  return std::nullopt;
}

// Names whose caption is empty are listed too, so DescribedCaption has a value for whatever this
// returns. The views point at literals and stay valid after the vector is gone.
std::vector<std::string_view> ControlsWithDescribedCaptions() {
  std::vector<std::string_view> names;
  for (const auto& [name, caption] : kCaptions) names.push_back(name);
  return names;
}
