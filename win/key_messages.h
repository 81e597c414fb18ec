#pragma once

#include <windows.h>

#include "shell/key_chord.h"

// The modifiers held as the key message being handled was made: Caps Lock is
// not Shift.
KeyModifiers HeldModifiers();

// The key of a key-down message by its place on the keyboard, whatever the
// layout types on it, with the modifiers held; key None for a key no shortcut
// uses (the numeric keypad's among them).
KeyChord ChordOf(const MSG& message);
