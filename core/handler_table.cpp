/*
 * Ties the text name of each listed TBase handler to its member pointer in one table fixed at
 * compile time. HandlerTable gives the whole table for walking through, and FindHandler searches
 * the same rows for one name, so both see the same set. Nothing here calls a handler or changes
 * state: the caller applies the method it finds to its own TBase.
 */
#include "core/handler_table.h"

#include <array>

namespace {

// One argument gives both the text and the member pointer, so the two cannot drift apart; a
// handler renamed in TBase stops its row from compiling.
#define HANDLER(name) \
  HandlerEntry { #name, &TBase::name }

// The array's size is deduced from the rows, so a new handler needs one more line and no count.
// FormKeyPress cannot stand here, since it takes a character.
constexpr auto kHandlers = std::to_array<HandlerEntry>({
    // Start-up and shell.
    HANDLER(FormResize),
    HANDLER(MenuItem2Click),
    HANDLER(MenuAboutClick),
    HANDLER(MenuIMathExactness1Click),
    HANDLER(MenuIMathExactness2Click),
    HANDLER(MenuIMathExactness3Click),
    HANDLER(MenuIMathExactness4Click),
    HANDLER(MenuIMathExactness5Click),
    HANDLER(MenuIMathExactness6Click),
    HANDLER(MenuIMathExactness7Click),
    HANDLER(MenuIMathExactness8Click),
    HANDLER(MenuIMathExactness9Click),
    HANDLER(MenuIMathExactness10Click),
    // Number entry.
    HANDLER(BitBtnNomber0Click),
    HANDLER(BitBtnNumber1Click),
    HANDLER(BitBtnNumber2Click),
    HANDLER(BitBtnNumber3Click),
    HANDLER(BitBtnNumber4Click),
    HANDLER(BitBtnNumber5Click),
    HANDLER(BitBtnNumber6Click),
    HANDLER(BitBtnNumber7Click),
    HANDLER(BitBtnNumber8Click),
    HANDLER(BitBtnNumber9Click),
    HANDLER(BitBtnNumberDecimalDigitClick),
    HANDLER(BitBtnBackSpaceClick),
    HANDLER(BitBtnChangeMathCharacterClick),
    HANDLER(BitBtnResetAllSettingsClick),
    // Binary operations.
    HANDLER(BitBtnAdditionClick),
    HANDLER(BitBtnSubtractionClick),
    HANDLER(BitBtnMultiplicationClick),
    HANDLER(BitBtnDivisionClick),
    HANDLER(BitBtnSquarefromXClick),
    HANDLER(BitBtnLogXYClick),
    HANDLER(BitBtnXpowerYClick),
    HANDLER(BitBtnEqualClick),
    // Shift mode.
    HANDLER(BitBtnShiftClick),
    // Scientific functions.
    HANDLER(BitBtnSinClick),
    HANDLER(BitBtnCosClick),
    HANDLER(BitBtnTgClick),
    HANDLER(BitBtnCtgClick),
    HANDLER(BitBtnSecClick),
    HANDLER(BitBtnCosecClick),
    HANDLER(BitBtnShClick),
    HANDLER(BitBtnChClick),
    HANDLER(BitBtnThClick),
    HANDLER(BitBtnCthClick),
    HANDLER(BitBtnSechClick),
    HANDLER(BitBtnCschClick),
    HANDLER(BitBtnToSquareClick),
    HANDLER(BitBtnToCubeClick),
    HANDLER(BitBtnSquareRootClick),
    HANDLER(BitBtnLbXClick),
    HANDLER(BitBtnLnXClick),
    HANDLER(BitBtnLgXClick),
    HANDLER(BitBtnXstepMinusOneClick),
    HANDLER(BitBtnExpXClick),
    HANDLER(BitBtn10XClick),
    HANDLER(BitBtnFactorialClick),
    HANDLER(BitBtnPiClick),
    HANDLER(BitBtnEClick),
    HANDLER(BitBtnVmClick),
    HANDLER(BitBtnCopytoClipBoardClick),
    HANDLER(MenuItemUnitofAngle1Click),
    HANDLER(MenuItemUnitofAngle2Click),
    HANDLER(MenuItemUnitofAngle3Click),
    // Problem pages.
    HANDLER(BitBtnA1ArithmeticalProgressionClick),
    HANDLER(BitBtndArithmeticalProgressionClick),
    HANDLER(BitBtnb1GeometricSeriesClick),
    HANDLER(BitBtnqGeometricSeriesClick),
    HANDLER(BitBtnAnArithmeticalProgressionClick),
    HANDLER(BitBtnSnArithmeticalProgressionClick),
    HANDLER(BitBtnbnGeometricSeriesClick),
    HANDLER(BitBtnPnGeometricSeriesClick),
    HANDLER(BitBtnSnGeometricSeriesClick),
    HANDLER(BitBtnaxxQuadraticClick),
    HANDLER(BitBtnbxQuadraticClick),
    HANDLER(BitBtncQuadraticClick),
    HANDLER(BitBtnQuadraticClick),
});

#undef HANDLER

}  // namespace

// The span views an array of static storage, so it stays valid for the whole run.
std::span<const HandlerEntry> HandlerTable() { return kHandlers; }

// Exact, case-sensitive match: "BitBtnNomber0Click" is found only in that spelling, and
// "BitBtnNumber0Click" gives null. The caller must test the pointer before using it and never
// deletes it.
const HandlerEntry* FindHandler(std::string_view name) {
  for (const HandlerEntry& entry : kHandlers) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}
