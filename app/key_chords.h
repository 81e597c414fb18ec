#pragma once

#include "shell/key_chord.h"

class QKeyEvent;

// The physical key and modifiers of a key press. Letters, digits and "=" are
// read by their place (the X11 keycode, evdev's number plus 8), so that the
// Russian layout's "ы" is S; where the platform gives no keycode (the
// offscreen platform of the tests) by Qt's key. F keys, Esc, Tab and the page
// keys are the same in every layout and read by Qt's key. The numeric
// keypad's keys are none of them.
KeyChord ChordOf(const QKeyEvent& event);
