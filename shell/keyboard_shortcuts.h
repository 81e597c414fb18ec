#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/key_chord.h"

class MainView;
class TBase;

// What a shortcut does.
enum class ShortcutAction : std::uint8_t {
  Press,          // presses the key of `handler` (a name of the handler table)
  ShiftAndPress,  // turns Shift mode on, unless it is on, then presses that key
  MemoryStore,    // the memory key, as its left button does
  MemoryRecall,   // the memory key, as its right button does
  ShowPage,       // shows page `page`, counted from 1
  NextPage,       // the page after the shown one, the first after the last
  PreviousPage,   // the page before it, the last before the first
  MenuBar,        // gives the menu bar the keyboard
  KeysWindow,     // opens the window that lists these shortcuts
};

struct Shortcut {
  KeyChord chord;
  ShortcutAction action = ShortcutAction::Press;
  std::string_view handler{};  // Press and ShiftAndPress only
  int page = 0;                // ShowPage only
  // The copy key's chord: with text selected in the focused field, the field
  // copies its selection instead, as it always has.
  bool yieldsToSelection = false;
};

// The calculator's shortcuts, one row a chord; an action reached by two
// chords has two rows, the one a key's shortcut is named by first. Alt
// pressed and released alone is the row whose key is None.
std::span<const Shortcut> Shortcuts();

// What a key is called: its spoken name, else its hint, else its caption.
std::string_view KeyCalled(std::string_view control);

// The caption of a page, counted from 1, as the description gives it; empty
// past the last.
inline constexpr int kPageCount = 5;
std::string_view PageCaption(int page);

// Letters and digits, with Shift or without, and "=": the chords that type a
// character, which the nine edits of the problem pages keep while they have
// the focus.
bool TypesIntoProblemEdits(const KeyChord& chord);

// The shortcut of a chord, or null: none is defined, or the chord is one that
// a problem edit keeps and one has the focus.
const Shortcut* FindShortcut(const KeyChord& chord, bool problemEditHasFocus);

// Whether one of the nine edits of the problem pages has the focus.
bool ProblemEditHasFocus(const MainView& view);

// Whether a key press with these modifiers goes on to the character map
// (FormKeyPress) when no shortcut took it: not with Ctrl or Alt, so that
// Ctrl+M is no Enter and Ctrl+H no Backspace. Ctrl and Alt together are
// AltGr on Windows, which types characters.
bool ReachesCharacterMap(const KeyModifiers& modifiers);

// The object name of the control a shortcut presses ("BitBtnSin", "BitBtn1",
// "MenuKeys" for the keys window), or empty for one that presses none.
std::string_view ShortcutControl(const Shortcut& shortcut);

// What a shortcut does, in Russian, for the keys window: "синус",
// "арксинус", "страница «Алгебра»".
std::string ShortcutMeaning(const Shortcut& shortcut);

// A key typed through the character map (FormKeyPress), for the keys window
// and the accessible shortcut of the keypad's keys.
struct TypedKey {
  std::string_view control;
  char32_t character;
  std::string_view text;  // the key as the keys window names it
};
std::span<const TypedKey> TypedKeys();

// The keyboard shortcut of a key or menu item as a screen reader says it
// after the key's name: "S" for sin, "Ctrl+M" for the memory key, "5" for
// the digit 5, "F3" for degrees; empty for a control that has none.
std::string KeyboardShortcutOf(std::string_view control);

// Runs the calculator's part of a shortcut (Press, ShiftAndPress and the
// memory key) and says true; the window's part (pages, menu bar, keys
// window) is left to the window, with false.
bool PressShortcut(TBase& calculator, const Shortcut& shortcut);
