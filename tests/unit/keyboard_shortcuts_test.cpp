// The keyboard's shortcuts: every chord of the calculator's map, the edits of
// the problem pages keeping their characters, the physical keys the Russian
// layout's letters lie on, the texts of chords, and what a shortcut does to
// the calculator.
#include "shell/keyboard_shortcuts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/handler_table.h"
#include "shell/described_controls.h"
#include "shell/tab_order.h"
#include "shell/window_bindings.h"
#include "tests/support/recorded_calculator.h"

namespace {

using enum ShortcutAction;

struct MapRow {
  std::string_view chord;
  ShortcutAction action;
  std::string_view handler;  // or the page, for ShowPage
};

// The map as the calculator's users are promised it, row by row.
const std::vector<MapRow> kMap = {
    {"S", Press, "BitBtnSinClick"},
    {"O", Press, "BitBtnCosClick"},
    {"T", Press, "BitBtnTgClick"},
    {"J", Press, "BitBtnCtgClick"},
    {"U", Press, "BitBtnSecClick"},
    {"I", Press, "BitBtnCosecClick"},
    {"Shift+S", ShiftAndPress, "BitBtnSinClick"},
    {"Shift+O", ShiftAndPress, "BitBtnCosClick"},
    {"Shift+T", ShiftAndPress, "BitBtnTgClick"},
    {"Shift+J", ShiftAndPress, "BitBtnCtgClick"},
    {"Shift+U", ShiftAndPress, "BitBtnSecClick"},
    {"Shift+I", ShiftAndPress, "BitBtnCosecClick"},
    {"Ctrl+S", Press, "BitBtnShClick"},
    {"Ctrl+O", Press, "BitBtnChClick"},
    {"Ctrl+T", Press, "BitBtnThClick"},
    {"Ctrl+J", Press, "BitBtnCthClick"},
    {"Ctrl+U", Press, "BitBtnSechClick"},
    {"Ctrl+I", Press, "BitBtnCschClick"},
    {"Ctrl+Shift+S", ShiftAndPress, "BitBtnShClick"},
    {"Ctrl+Shift+O", ShiftAndPress, "BitBtnChClick"},
    {"Ctrl+Shift+T", ShiftAndPress, "BitBtnThClick"},
    {"Ctrl+Shift+J", ShiftAndPress, "BitBtnCthClick"},
    {"Ctrl+Shift+U", ShiftAndPress, "BitBtnSechClick"},
    {"Ctrl+Shift+I", ShiftAndPress, "BitBtnCschClick"},
    {"Ctrl+2", Press, "BitBtnShiftClick"},
    {"Q", Press, "BitBtnToSquareClick"},
    {"Shift+3", Press, "BitBtnToCubeClick"},
    {"Y", Press, "BitBtnXpowerYClick"},
    {"Shift+6", Press, "BitBtnXpowerYClick"},
    {"Shift+2", Press, "BitBtnSquareRootClick"},
    {"Ctrl+Y", Press, "BitBtnSquarefromXClick"},
    {"Shift+1", Press, "BitBtnFactorialClick"},
    {"B", Press, "BitBtnLbXClick"},
    {"L", Press, "BitBtnLgXClick"},
    {"N", Press, "BitBtnLnXClick"},
    {"Shift+L", Press, "BitBtnLogXYClick"},
    {"R", Press, "BitBtnXstepMinusOneClick"},
    {"Ctrl+N", Press, "BitBtnExpXClick"},
    {"Ctrl+G", Press, "BitBtn10XClick"},
    {"P", Press, "BitBtnPiClick"},
    {"Shift+E", Press, "BitBtnEClick"},
    {"V", Press, "BitBtnVmClick"},
    {"=", Press, "BitBtnEqualClick"},
    {"F9", Press, "BitBtnChangeMathCharacterClick"},
    {"Esc", Press, "BitBtnResetAllSettingsClick"},
    {"Ctrl+M", MemoryStore, ""},
    {"Ctrl+R", MemoryRecall, ""},
    {"Ctrl+C", Press, "BitBtnCopytoClipBoardClick"},
    {"Alt+1", ShowPage, "1"},
    {"Alt+2", ShowPage, "2"},
    {"Alt+3", ShowPage, "3"},
    {"Alt+4", ShowPage, "4"},
    {"Alt+5", ShowPage, "5"},
    {"Ctrl+Tab", NextPage, ""},
    {"Ctrl+Shift+Tab", PreviousPage, ""},
    {"Ctrl+PgDn", NextPage, ""},
    {"Ctrl+PgUp", PreviousPage, ""},
    {"F3", Press, "MenuItemUnitofAngle2Click"},
    {"F4", Press, "MenuItemUnitofAngle1Click"},
    {"F5", Press, "MenuItemUnitofAngle3Click"},
    {"F10", MenuBar, ""},
    {"Alt", MenuBar, ""},
    {"F1", KeysWindow, ""},
};

KeyChord Chord(std::string_view text) {
  const auto chord = ParseChord(text);
  EXPECT_TRUE(chord.has_value()) << text;
  return chord.value_or(KeyChord{});
}

void ExpectRow(const Shortcut* found, const MapRow& row) {
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->action, row.action);
  if (row.action == ShowPage) {
    EXPECT_EQ(std::to_string(found->page), row.handler);
  } else {
    EXPECT_EQ(found->handler, row.handler);
  }
}

TEST(KeyboardShortcuts, EveryChordOfTheMapDoesWhatItPromises) {
  for (const MapRow& row : kMap) {
    SCOPED_TRACE(std::string(row.chord));
    ExpectRow(FindShortcut(Chord(row.chord), false), row);
  }
  // And the table holds nothing else: one row a chord.
  EXPECT_EQ(Shortcuts().size(), kMap.size());
  std::set<std::string> chords;
  for (const Shortcut& shortcut : Shortcuts()) chords.insert(ChordText(shortcut.chord));
  EXPECT_EQ(chords.size(), Shortcuts().size());
}

TEST(KeyboardShortcuts, EveryHandlerAndPageNamedExists) {
  for (const Shortcut& shortcut : Shortcuts()) {
    SCOPED_TRACE(ChordText(shortcut.chord));
    if (shortcut.action == Press || shortcut.action == ShiftAndPress) {
      EXPECT_NE(FindHandler(shortcut.handler), nullptr);
    }
    EXPECT_FALSE(ShortcutMeaning(shortcut).empty());
  }
  for (int page = 1; page <= kPageCount; ++page) EXPECT_FALSE(PageCaption(page).empty());
  EXPECT_TRUE(PageCaption(kPageCount + 1).empty());
}

// Every chord that types a character (letters and digits, with Shift or
// without, and "=") leaves it to a problem edit with the focus; Ctrl, Alt,
// Esc and the F keys act everywhere.
TEST(KeyboardShortcuts, AProblemEditWithTheFocusKeepsTheChordsThatTypeCharacters) {
  const std::set<std::string_view> kept = {
      "S",       "O",       "T",       "J", "U",       "I",       "Shift+S", "Shift+O", "Shift+T",
      "Shift+J", "Shift+U", "Shift+I", "Q", "Y",       "Shift+3", "Shift+6", "Shift+2", "Shift+1",
      "B",       "L",       "N",       "R", "Shift+L", "P",       "Shift+E", "V",       "="};
  for (const MapRow& row : kMap) {
    SCOPED_TRACE(std::string(row.chord));
    const Shortcut* found = FindShortcut(Chord(row.chord), true);
    if (kept.contains(row.chord)) {
      EXPECT_EQ(found, nullptr);
    } else {
      ExpectRow(found, row);
    }
  }
}

TEST(KeyboardShortcuts, ChordsOutsideTheMapFindNothing) {
  for (std::string_view text :
       {"A", "Shift+A", "Ctrl+V", "Ctrl+X", "Ctrl+A", "Ctrl+Z", "Ctrl+H", "Shift+=", "Alt+6",
        "Alt+S", "Ctrl+Alt+S", "Shift+F3", "Tab", "Shift+Tab", "F2", "Ctrl+Shift+2", "Alt+Shift"}) {
    EXPECT_EQ(FindShortcut(Chord(text), false), nullptr) << text;
  }
}

// The letters of the Russian layout on the keys of the map, by the key codes
// Linux gives them (evdev; an X11 keycode is 8 more): a physical key is the
// same whatever letter it types, in either case, Caps Lock or not.
TEST(KeyboardShortcuts, RussianLettersArriveWithTheirPhysicalKeys) {
  const struct {
    std::string_view letter;
    unsigned evdev;
    std::string_view key;
  } cases[] = {
      {"ы", 31, "S"}, {"щ", 24, "O"}, {"е", 20, "T"}, {"о", 36, "J"}, {"г", 22, "U"},
      {"ш", 23, "I"}, {"й", 16, "Q"}, {"н", 21, "Y"}, {"и", 48, "B"}, {"д", 38, "L"},
      {"т", 49, "N"}, {"к", 19, "R"}, {"з", 25, "P"}, {"у", 18, "E"}, {"м", 47, "V"},
  };
  for (const auto& [letter, evdev, key] : cases) {
    SCOPED_TRACE(std::string(letter));
    EXPECT_EQ(KeyName(KeyAtScanCode(evdev)), key);
    // Caps Lock makes "Ы" of the same key without Shift: still the plain chord.
    const KeyChord plain{KeyAtScanCode(evdev), {}};
    EXPECT_EQ(FindShortcut(plain, false), FindShortcut(Chord(key), false));
  }
  // The digits of the main block, "=", Esc, Tab and F keys; not the keypad.
  EXPECT_EQ(KeyAtScanCode(2), PhysicalKey::Digit1);
  EXPECT_EQ(KeyAtScanCode(11), PhysicalKey::Digit0);
  EXPECT_EQ(KeyAtScanCode(13), PhysicalKey::Equal);
  EXPECT_EQ(KeyAtScanCode(1), PhysicalKey::Escape);
  EXPECT_EQ(KeyAtScanCode(15), PhysicalKey::Tab);
  EXPECT_EQ(KeyAtScanCode(61), PhysicalKey::F3);
  EXPECT_EQ(KeyAtScanCode(88), PhysicalKey::F12);
  for (unsigned keypad : {71u, 72u, 73u, 75u, 76u, 77u, 79u, 80u, 81u, 82u, 78u, 74u, 55u}) {
    EXPECT_EQ(KeyAtScanCode(keypad), PhysicalKey::None) << keypad;
  }
}

TEST(KeyChords, TextsReadBackAndRejectWhatNamesNoChord) {
  for (const Shortcut& shortcut : Shortcuts()) {
    EXPECT_EQ(ParseChord(ChordText(shortcut.chord)), shortcut.chord) << ChordText(shortcut.chord);
  }
  EXPECT_EQ(ChordText(Chord("Shift+Ctrl+O")), "Ctrl+Shift+O");
  EXPECT_EQ(ChordText(Chord("Shift+Alt+Ctrl+PgDn")), "Ctrl+Alt+Shift+PgDn");
  for (std::string_view text : {"", "Ctrl+", "+S", "Ctrl+Ctrl+S", "Hyper+S", "s", "Ctrl+s",
                                "Shift+Shift", "F13", "S+Ctrl", "Ctrl + S"}) {
    EXPECT_EQ(ParseChord(text), std::nullopt) << text;
  }
}

// Ctrl+M is no Enter and Ctrl+H no Backspace; AltGr (Ctrl and Alt) types.
TEST(KeyboardShortcuts, CtrlAndAltKeepTheirKeysFromTheCharacterMap) {
  EXPECT_TRUE(ReachesCharacterMap({}));
  EXPECT_TRUE(ReachesCharacterMap({.shift = true}));
  EXPECT_FALSE(ReachesCharacterMap({.ctrl = true}));
  EXPECT_FALSE(ReachesCharacterMap({.shift = true, .ctrl = true}));
  EXPECT_FALSE(ReachesCharacterMap({.alt = true}));
  EXPECT_TRUE(ReachesCharacterMap({.ctrl = true, .alt = true}));
}

TEST(KeyboardShortcuts, KeysAreToldByTheirFirstChordOrTheirCharacter) {
  const struct {
    std::string_view control;
    std::string_view told;
  } cases[] = {
      {"BitBtnSin", "S"},
      {"BitBtnCsch", "Ctrl+I"},
      {"BitBtnXpowerY", "Y"},
      {"BitBtnShift", "Ctrl+2"},
      {"BitBtn1", "Ctrl+M"},
      {"BitBtnEqual", "Enter"},
      {"BitBtnNumber5", "5"},
      {"BitBtnNumberDecimalDigit", ","},
      {"BitBtnDivision", "/"},
      {"BitBtnBackSpace", "Backspace"},
      {"BitBtnResetAllSettings", "Esc"},
      {"BitBtnCopytoClipBoard", "Ctrl+C"},
      {"MenuItemUnitofAngle2", "F3"},
      {"BitBtnA1ArithmeticalProgression", ""},
      {"MenuAbout", ""},
  };
  for (const auto& [control, told] : cases) EXPECT_EQ(KeyboardShortcutOf(control), told) << control;
  // Every key off the problem pages has one.
  for (const DescribedControl& control : DescribedControls()) {
    const DescribedControl* page = PageOf(control.name);
    const bool problemPage = page != nullptr && (page->name == "TabSheetProgression" ||
                                                 page->name == "TabSheetEquation");
    if (control.kind == ControlKind::Key && !problemPage) {
      EXPECT_FALSE(KeyboardShortcutOf(control.name).empty()) << control.name;
    }
  }
}

TEST(KeyboardShortcuts, MeaningsComeFromTheKeysTheyPress) {
  EXPECT_EQ(ShortcutMeaning(*FindShortcut(Chord("S"), false)), "синус");
  EXPECT_EQ(ShortcutMeaning(*FindShortcut(Chord("Ctrl+Shift+O"), false)),
            "гиперболический арккосинус");
  EXPECT_EQ(ShortcutMeaning(*FindShortcut(Chord("Alt+2"), false)), "страница «Алгебра»");
  EXPECT_EQ(ShortcutMeaning(*FindShortcut(Chord("F3"), false)),
            "единица измерения углов: Градус(Deg)");
}

// The character map's keys are those the keys window and the screen reader
// name: the character reaches the same handler as the key's click.
TEST(KeyboardShortcuts, TypedKeysPressTheKeysTheyName) {
  for (const TypedKey& typed : TypedKeys()) {
    SCOPED_TRACE(std::string(typed.control));
    RecordedCalculator byKey, byClick;
    for (RecordedCalculator* calculator : {&byKey, &byClick}) {
      calculator->base.SetStartValues();
      calculator->base.BitBtnNumber7Click();
      calculator->base.BitBtnAdditionClick();
      calculator->base.BitBtnNumber2Click();
      calculator->TakeOut();
    }
    char32_t character = typed.character;
    byKey.base.FormKeyPress(character);
    const HandlerEntry* click = FindHandler(std::string(typed.control) + "Click");
    ASSERT_NE(click, nullptr);
    (byClick.base.*click->method)();
    std::string seen = byKey.TakeOut();
    // Enter first gives the equals key the focus.
    if (typed.character == kEnter) {
      EXPECT_TRUE(seen.starts_with("focus: BitBtnEqual\n"));
      seen.erase(0, seen.find('\n') + 1);
    }
    EXPECT_EQ(seen, byClick.TakeOut());
    EXPECT_EQ(byKey.Text(Control::EditIndication), byClick.Text(Control::EditIndication));
  }
}

// Shift with a letter turns Shift mode on only when it is off: with Shift on
// already it is the inverse function still, never the direct one.
TEST(KeyboardShortcuts, ShiftWithALetterGivesTheInverseWhateverShiftWas) {
  RecordedCalculator calculator;
  calculator.base.SetStartValues();
  calculator.base.State.MathExactness = 4;
  const Shortcut& arcsine = *FindShortcut(Chord("Shift+S"), false);
  calculator.view.TypeInto(Control::EditIndication, "1");
  EXPECT_TRUE(PressShortcut(calculator.base, arcsine));
  EXPECT_EQ(calculator.TakeOut(), "history: арксинус 1.0000 = 1.5708 радиан\n");
  EXPECT_FALSE(calculator.base.State.ShiftOn);
  calculator.base.BitBtnShiftClick();
  calculator.view.TypeInto(Control::EditIndication, "1");
  EXPECT_TRUE(PressShortcut(calculator.base, arcsine));
  EXPECT_EQ(calculator.TakeOut(), "history: арксинус 1.0000 = 1.5708 радиан\n");
  EXPECT_FALSE(calculator.base.State.ShiftOn);
  // The memory key's two buttons; the window's own actions are left to it.
  calculator.view.TypeInto(Control::EditIndication, "2.5");
  EXPECT_TRUE(PressShortcut(calculator.base, *FindShortcut(Chord("Ctrl+M"), false)));
  calculator.view.TypeInto(Control::EditIndication, "0");
  EXPECT_TRUE(PressShortcut(calculator.base, *FindShortcut(Chord("Ctrl+R"), false)));
  EXPECT_EQ(calculator.Text(Control::EditIndication), "2.5");
  EXPECT_FALSE(PressShortcut(calculator.base, *FindShortcut(Chord("Alt+3"), false)));
  EXPECT_FALSE(PressShortcut(calculator.base, *FindShortcut(Chord("F1"), false)));
}

// A window's key press: the focus the calculator sees decides, and a copy
// chord with text selected is the field's.
TEST(WindowBindings, AKeyGoingDownRunsItsShortcutUnlessTheFocusKeepsIt) {
  RecordedCalculator calculator;
  WindowBindings bindings(
      calculator.base, [](std::string_view) {},
      [](std::string_view name) { return FindDescribedControl(name) != nullptr; });
  calculator.base.SetStartValues();
  calculator.base.State.MathExactness = 4;
  calculator.view.TypeInto(Control::EditIndication, "0");
  calculator.view.SetFocusedControl("EditbxQuadratic");
  EXPECT_EQ(bindings.KeyDown(Chord("O")), nullptr);
  EXPECT_EQ(calculator.TakeOut(), "");
  EXPECT_EQ(bindings.KeyDown(Chord("Ctrl+O")), FindShortcut(Chord("Ctrl+O"), false));
  EXPECT_EQ(calculator.TakeOut(), "history: гиперболический косинус 0.0000 = 1.0000\n");
  calculator.view.SetFocusedControl("EditIndication");
  EXPECT_EQ(bindings.KeyDown(Chord("Ctrl+C"), true), nullptr);
  EXPECT_EQ(calculator.TakeOut(), "");
  EXPECT_NE(bindings.KeyDown(Chord("Ctrl+C"), false), nullptr);
  EXPECT_EQ(calculator.TakeOut(), "clipboard: 1.0000\n");
  EXPECT_EQ(bindings.KeyDown(Chord("Alt+5"))->action, ShowPage);
}

// Enter in an edit of the equation solves it; in the progressions' edits it
// stays theirs, and elsewhere it is "=".
TEST(WindowBindings, EnterInAnEditOfTheEquationPressesItsSolveKey) {
  RecordedCalculator calculator;
  WindowBindings bindings(
      calculator.base, [](std::string_view) {},
      [](std::string_view name) { return FindDescribedControl(name) != nullptr; });
  calculator.base.SetStartValues();
  calculator.base.State.MathExactness = 4;
  calculator.view.TypeInto(Control::EditaxxQuadratic, "1");
  calculator.view.TypeInto(Control::EditbxQuadratic, "-3");
  calculator.view.TypeInto(Control::EditcQuadratic, "2");
  RecordedCalculator byClick;
  byClick.base.SetStartValues();
  byClick.base.State.MathExactness = 4;
  byClick.view.TypeInto(Control::EditaxxQuadratic, "1");
  byClick.view.TypeInto(Control::EditbxQuadratic, "-3");
  byClick.view.TypeInto(Control::EditcQuadratic, "2");
  const std::string solved = byClick.Press(&TBase::BitBtnQuadraticClick);
  EXPECT_NE(solved.find("history:"), std::string::npos);
  for (std::string_view edit : {"EditaxxQuadratic", "EditbxQuadratic", "EditcQuadratic"}) {
    calculator.view.SetFocusedControl(edit);
    char32_t enter = kEnter;
    bindings.KeyPress(enter);
    EXPECT_EQ(enter, 0u);
    EXPECT_EQ(calculator.TakeOut(), solved) << edit;
  }
  calculator.view.SetFocusedControl("EditdArithmeticalProgression");
  char32_t enter = kEnter;
  bindings.KeyPress(enter);
  EXPECT_EQ(calculator.TakeOut(), "");
}

// The problem pages' keys follow their described tab stops; the pages with
// letters add none.
TEST(TabOrder, TheProblemPagesAddTheirOtherKeysAfterTheDescribedStops) {
  EXPECT_EQ(PageTabStops("TabSheetProgression"),
            (std::vector<std::string_view>{
                "SpinEditnGeometricSeries", "EditA1ArithmeticalProgression",
                "EditdArithmeticalProgression", "BitBtndArithmeticalProgression",
                "Editb1GeometricSeries", "EditqGeometricSeries", "BitBtnb1GeometricSeries",
                "BitBtnqGeometricSeries", "BitBtnA1ArithmeticalProgression",
                "BitBtnAnArithmeticalProgression", "BitBtnSnArithmeticalProgression",
                "BitBtnbnGeometricSeries", "BitBtnPnGeometricSeries", "BitBtnSnGeometricSeries"}));
  EXPECT_EQ(PageTabStops("TabSheetEquation"),
            (std::vector<std::string_view>{"BitBtnaxxQuadratic", "BitBtnbxQuadratic",
                                           "BitBtncQuadratic", "EditaxxQuadratic",
                                           "EditbxQuadratic", "EditcQuadratic",
                                           "BitBtnQuadratic"}));
  EXPECT_TRUE(PageTabStops("TabSheetGeometry").empty());
  EXPECT_TRUE(PageTabStops("NoSuchPage").empty());
}

}  // namespace
