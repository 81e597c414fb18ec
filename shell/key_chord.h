#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A key of the keyboard by its place, whatever the active layout types on it:
// with the Russian layout the S key types "ы" and is still S. Only the keys
// that take part in a shortcut are named.
enum class PhysicalKey : std::uint8_t {
  None,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
  Escape,
  Tab,
  PageUp,
  PageDown,
  Equal,  // the "=" key of the main block, "+" with Shift
};

// The modifiers held with a key. Caps Lock is none of them: it changes the
// letter typed, never the shortcut.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const KeyModifiers&) const = default;
};

struct KeyChord {
  PhysicalKey key = PhysicalKey::None;
  KeyModifiers modifiers;
  bool operator==(const KeyChord&) const = default;
};

// The key at a scan code of the PC keyboard (set 1): what Windows gives with
// a key message (bits 16 to 23 of lParam, without the extended-key bit), and
// what Linux's evdev numbers the same key (an X11 keycode less 8). Letters,
// the digits of the main block, "=", Esc, Tab and F1 to F12; None for any
// other code, the numeric keypad's included.
PhysicalKey KeyAtScanCode(unsigned scanCode);

// Names as the keys window and the scenarios write them: "S", "7", "F3",
// "Esc", "Tab", "PgUp", "PgDn", "=".
std::string_view KeyName(PhysicalKey key);
PhysicalKey KeyNamed(std::string_view name);

// "Ctrl+Shift+O": the modifiers in the order Ctrl, Alt, Shift, then the key.
std::string ChordText(const KeyChord& chord);
// The same text back, modifiers in any order; a modifier alone ("Alt") is a
// chord whose key is None. Nothing for a text that names no key or a
// modifier twice.
std::optional<KeyChord> ParseChord(std::string_view text);

// The key so many places after first in its run, for a window's key codes,
// which keep the same runs: the letters from A, the digits from Digit0, the
// function keys from F1.
constexpr PhysicalKey KeyAfter(PhysicalKey first, int places) {
  return static_cast<PhysicalKey>(static_cast<int>(first) + places);
}

constexpr bool IsLetter(PhysicalKey key) { return key >= PhysicalKey::A && key <= PhysicalKey::Z; }
constexpr bool IsDigit(PhysicalKey key) {
  return key >= PhysicalKey::Digit0 && key <= PhysicalKey::Digit9;
}
constexpr bool IsFunctionKey(PhysicalKey key) {
  return key >= PhysicalKey::F1 && key <= PhysicalKey::F12;
}
