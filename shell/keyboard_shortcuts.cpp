// The calculator's keyboard, after the calculators people already know
// (Windows' own, KCalc): one letter a function, Shift for its inverse, Ctrl
// for the hyperbolic one, F3 to F5 for the angle units. Both windows and the
// scenario player read it; the keys window and the screen readers' shortcut
// texts are made from it.
#include "shell/keyboard_shortcuts.h"

#include <algorithm>
#include <array>

#include "core/handler_table.h"
#include "core/tbase.h"
#include "shell/described_controls.h"

namespace {

using enum PhysicalKey;
using enum ShortcutAction;

// A chord fits a row only when all three modifiers are equal, so kPlain means nothing held, not
// any modifiers: Shift+Q does not find the row of Q.
constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};

constexpr Shortcut Presses(PhysicalKey key, KeyModifiers modifiers, std::string_view handler) {
  return {{key, modifiers}, ShortcutAction::Press, handler};
}

// A function of the page "Геометрия": the letter presses it, Shift with the
// letter its inverse, Ctrl its hyperbolic twin, Ctrl+Shift that one's inverse.
constexpr std::array<Shortcut, 4> Trigonometric(PhysicalKey key, std::string_view function,
                                                std::string_view hyperbolic) {
  // Both Shift rows carry the same handler as the row without Shift: the inverse comes from Shift
  // mode, which PressShortcut turns on first. For S, Ctrl+Shift+S turns it on and presses
  // BitBtnShClick.
  return {{Presses(key, kPlain, function),
           {{key, kShift}, ShiftAndPress, function},
           Presses(key, kCtrl, hyperbolic),
           {{key, kCtrlShift}, ShiftAndPress, hyperbolic}}};
}

// Counts on the digits standing in order in PhysicalKey: Page(3) is Digit0 + 3, so Alt+3 shows
// page 3.
constexpr Shortcut Page(int page) {
  return {{static_cast<PhysicalKey>(static_cast<int>(Digit0) + page), kAlt}, ShowPage, {}, page};
}

template <std::size_t... Sizes>
constexpr auto Joined(const std::array<Shortcut, Sizes>&... parts) {
  std::array<Shortcut, (Sizes + ...)> all{};
  // Where the next part starts. The comma fold goes left to right and copies before it adds the
  // size: parts of 4 and 4 rows land at 0 and 4, and the third starts at 8.
  std::size_t next = 0;
  ((std::ranges::copy(parts, all.begin() + next), next += Sizes), ...);
  return all;
}

// Order matters: FindShortcut takes the first row with a chord, so a later row with the same chord
// would not be reached, and KeyboardShortcutOf names a control by its first fitting row: "Y" for
// BitBtnXpowerY, since that row stands before Shift+6. A handler named here must end in "Click",
// because ShortcutControl cuts that many characters off.
constexpr auto kShortcuts = Joined(Trigonometric(S, "BitBtnSinClick", "BitBtnShClick"),
                                   Trigonometric(O, "BitBtnCosClick", "BitBtnChClick"),
                                   Trigonometric(T, "BitBtnTgClick", "BitBtnThClick"),
                                   Trigonometric(J, "BitBtnCtgClick", "BitBtnCthClick"),
                                   Trigonometric(U, "BitBtnSecClick", "BitBtnSechClick"),
                                   Trigonometric(I, "BitBtnCosecClick", "BitBtnCschClick"),
                                   std::to_array<Shortcut>({
                                       {{Digit2, kCtrl}, Press, "BitBtnShiftClick"},
                                       // Algebra.
                                       Presses(Q, kPlain, "BitBtnToSquareClick"),
                                       Presses(Digit3, kShift, "BitBtnToCubeClick"),
                                       Presses(Y, kPlain, "BitBtnXpowerYClick"),
                                       Presses(Digit6, kShift, "BitBtnXpowerYClick"),
                                       Presses(Digit2, kShift, "BitBtnSquareRootClick"),
                                       Presses(Y, kCtrl, "BitBtnSquarefromXClick"),
                                       Presses(Digit1, kShift, "BitBtnFactorialClick"),
                                       Presses(B, kPlain, "BitBtnLbXClick"),
                                       Presses(L, kPlain, "BitBtnLgXClick"),
                                       Presses(N, kPlain, "BitBtnLnXClick"),
                                       Presses(L, kShift, "BitBtnLogXYClick"),
                                       Presses(R, kPlain, "BitBtnXstepMinusOneClick"),
                                       Presses(N, kCtrl, "BitBtnExpXClick"),
                                       Presses(G, kCtrl, "BitBtn10XClick"),
                                       // Constants.
                                       Presses(P, kPlain, "BitBtnPiClick"),
                                       Presses(E, kShift, "BitBtnEClick"),
                                       Presses(V, kPlain, "BitBtnVmClick"),
                                       // The keypad's keys the character map does not reach.
                                       Presses(Equal, kPlain, "BitBtnEqualClick"),
                                       Presses(F9, kPlain, "BitBtnChangeMathCharacterClick"),
                                       Presses(Escape, kPlain, "BitBtnResetAllSettingsClick"),
                                       {{M, kCtrl}, MemoryStore},
                                       {{R, kCtrl}, MemoryRecall},
                                       {{C, kCtrl}, Press, "BitBtnCopytoClipBoardClick", 0, true},
                                       // The window.
                                       Page(1),
                                       Page(2),
                                       Page(3),
                                       Page(4),
                                       Page(5),
                                       {{Tab, kCtrl}, NextPage},
                                       {{PageDown, kCtrl}, NextPage},
                                       {{Tab, kCtrlShift}, PreviousPage},
                                       {{PageUp, kCtrl}, PreviousPage},
                                       Presses(F3, kPlain, "MenuItemUnitofAngle2Click"),
                                       Presses(F4, kPlain, "MenuItemUnitofAngle1Click"),
                                       Presses(F5, kPlain, "MenuItemUnitofAngle3Click"),
                                       {{F10, kPlain}, MenuBar},
                                       {{None, kAlt}, MenuBar},
                                       {{F1, kPlain}, KeysWindow},
                                   }));

constexpr std::string_view kClick = "Click";
// The item "Справка → Клавиши", which opens the keys window as F1 does.
constexpr std::string_view kKeysMenuItem = "MenuKeys";

// The control names must match the description's exactly, since KeyCalled looks them up there. The
// text up to its first space must stand as a shortcut on its own, because KeyboardShortcutOf takes
// just that part.
constexpr auto kTypedKeys = std::to_array<TypedKey>({
    {"BitBtnNomber0", U'0', "0"},
    {"BitBtnNumber1", U'1', "1"},
    {"BitBtnNumber2", U'2', "2"},
    {"BitBtnNumber3", U'3', "3"},
    {"BitBtnNumber4", U'4', "4"},
    {"BitBtnNumber5", U'5', "5"},
    {"BitBtnNumber6", U'6', "6"},
    {"BitBtnNumber7", U'7', "7"},
    {"BitBtnNumber8", U'8', "8"},
    {"BitBtnNumber9", U'9', "9"},
    {"BitBtnNumberDecimalDigit", U',', ", или ."},
    {"BitBtnAddition", U'+', "+"},
    {"BitBtnSubtraction", U'-', "-"},
    {"BitBtnMultiplication", U'*', "*"},
    {"BitBtnDivision", U'/', "/"},
    {"BitBtnEqual", kEnter, "Enter"},
    {"BitBtnBackSpace", kBackspace, "Backspace"},
});

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace

std::span<const Shortcut> Shortcuts() { return kShortcuts; }

// For a control with no description the answer is the argument itself, so that view lasts no
// longer than the caller's text.
std::string_view KeyCalled(std::string_view control) {
  const DescribedControl* described = FindDescribedControl(control);
  if (described == nullptr) return control;
  if (!described->accessibleName.empty()) return described->accessibleName;
  if (!described->hint.empty()) return described->hint;
  return described->caption;
}

// Counts the described controls of kind Page in their order; the && raises seen for pages alone.
// It is 1 at the first comparison, so page 0 or below gives an empty text as well.
std::string_view PageCaption(int page) {
  int seen = 0;
  for (const DescribedControl& control : DescribedControls()) {
    if (control.kind == ControlKind::Page && ++seen == page) return control.caption;
  }
  return {};
}

std::span<const TypedKey> TypedKeys() { return kTypedKeys; }

// With Ctrl or Alt held the chord stays a shortcut even in an edit. Shift+= gives false too, but
// the table has no row for it, so FindShortcut returns null either way.
bool TypesIntoProblemEdits(const KeyChord& chord) {
  const KeyModifiers& held = chord.modifiers;
  if (held.ctrl || held.alt) return false;
  return IsLetter(chord.key) || IsDigit(chord.key) || (chord.key == Equal && !held.shift);
}

const Shortcut* FindShortcut(const KeyChord& chord, bool problemEditHasFocus) {
  // This has to come before the search: with an edit focused, S must give null or it would press
  // the sine key, while Ctrl+S passes and still finds its row.
  if (problemEditHasFocus && TypesIntoProblemEdits(chord)) return nullptr;
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.chord == chord) return &shortcut;
  }
  return nullptr;
}

bool ProblemEditHasFocus(const MainView& view) {
  return std::ranges::any_of(kProblemEdits, [&view](Control edit) { return view.HasFocus(edit); });
}

// Equal flags cover both cases that go on: neither held, and both held as AltGr. Shift has no say.
bool ReachesCharacterMap(const KeyModifiers& modifiers) { return modifiers.ctrl == modifiers.alt; }

std::string_view ShortcutControl(const Shortcut& shortcut) {
  switch (shortcut.action) {
    case Press:
    // "BitBtnSinClick" has 14 characters; less the 5 of "Click", the first 9 remain: "BitBtnSin".
    // The result is a view into the handler's text, not a copy.
    case ShiftAndPress: return shortcut.handler.substr(0, shortcut.handler.size() - kClick.size());
    case MemoryStore:
    case MemoryRecall: return ControlName(Control::BitBtn1);
    case KeysWindow: return kKeysMenuItem;
    default: return {};
  }
}

std::string ShortcutMeaning(const Shortcut& shortcut) {
  switch (shortcut.action) {
    case Press: {
      const std::string_view control = ShortcutControl(shortcut);
      const DescribedControl* described = FindDescribedControl(control);
      // A pressed menu item is worded as an angle unit, which suits F3 to F5; a row for another
      // kind of menu item would need its own wording here.
      if (described != nullptr && described->kind == ControlKind::MenuItem) {
        return "единица измерения углов: " + std::string(described->caption);
      }
      std::string meaning(KeyCalled(control));
      if (shortcut.yieldsToSelection) meaning += ", когда в поле ничего не выделено";
      return meaning;
    }
    // The control is the same as in the row without Shift, so the inverse's name has to come from
    // its own field of the description; with no description the meaning is empty.
    case ShiftAndPress: {
      const DescribedControl* described = FindDescribedControl(ShortcutControl(shortcut));
      return std::string(described != nullptr ? described->inverseAccessibleName : "");
    }
    case MemoryStore: return "записать число дисплея в память";
    case MemoryRecall: return "взять число из памяти";
    case ShowPage: return "страница " + Quoted(PageCaption(shortcut.page));
    case NextPage: return "следующая страница";
    case PreviousPage: return "предыдущая страница";
    case MenuBar: return "меню: стрелки выбирают пункт, Enter его нажимает";
    case KeysWindow: return "окно " + Quoted("Клавиши");
  }
  return {};
}

std::string KeyboardShortcutOf(std::string_view control) {
  // The character map first: Enter before "=" for the equals key.
  for (const TypedKey& typed : kTypedKeys) {
    // ", или ." has its first space at index 1, which leaves ",". "Enter" has none: find gives
    // npos and substr keeps the whole text.
    if (typed.control == control) return std::string(typed.text.substr(0, typed.text.find(' ')));
  }
  for (const Shortcut& shortcut : kShortcuts) {
    // ShiftAndPress rows are skipped because they lead to the same control but do its inverse. The
    // memory key gets "Ctrl+M" because the MemoryStore row stands before MemoryRecall.
    if (shortcut.action != ShiftAndPress && ShortcutControl(shortcut) == control) {
      return ChordText(shortcut.chord);
    }
  }
  return {};
}

bool PressShortcut(TBase& calculator, const Shortcut& shortcut) {
  switch (shortcut.action) {
    case ShiftAndPress:
      // Shift mode must be on before the handler runs, since the handler is the one the letter
      // without Shift uses. If it is on already, the Shift key is not pressed again.
      if (!calculator.State.ShiftOn) calculator.BitBtnShiftClick();
      [[fallthrough]];
    case Press:
      // A name missing from the handler table presses nothing, yet the result is true, so the
      // window does not take the shortcut for one of its own.
      if (const HandlerEntry* entry = FindHandler(shortcut.handler)) (calculator.*entry->method)();
      return true;
    case MemoryStore: calculator.BitBtn1MouseDown(MouseButton::Left); return true;
    case MemoryRecall: calculator.BitBtn1MouseDown(MouseButton::Right); return true;
    default: return false;
  }
}
