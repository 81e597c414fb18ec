#include "app/key_chords.h"

#include <QKeyEvent>

namespace {

// X11 numbers a key 8 above Linux's evdev code, which is the PC scan code.
constexpr quint32 kX11KeycodeOffset = 8;

// The keys every layout puts in the same place under the same name.
PhysicalKey LayoutFreeKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyAfter(PhysicalKey::F1, key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Escape: return PhysicalKey::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return PhysicalKey::Tab;
    case Qt::Key_PageUp: return PhysicalKey::PageUp;
    case Qt::Key_PageDown: return PhysicalKey::PageDown;
    default: return PhysicalKey::None;
  }
}

// A key by what the US layout types on it, for a press without a keycode.
PhysicalKey KeyTyping(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return KeyAfter(PhysicalKey::A, key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return KeyAfter(PhysicalKey::Digit0, key - Qt::Key_0);
  return key == Qt::Key_Equal ? PhysicalKey::Equal : PhysicalKey::None;
}

}  // namespace

KeyChord ChordOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  KeyChord chord{.modifiers = {.shift = modifiers.testFlag(Qt::ShiftModifier),
                               .ctrl = modifiers.testFlag(Qt::ControlModifier),
                               .alt = modifiers.testFlag(Qt::AltModifier)}};
  chord.key = LayoutFreeKey(event.key());
  if (chord.key != PhysicalKey::None || modifiers.testFlag(Qt::KeypadModifier)) return chord;
  const quint32 keycode = event.nativeScanCode();
  chord.key = keycode > kX11KeycodeOffset ? KeyAtScanCode(keycode - kX11KeycodeOffset)
                                          : KeyTyping(event.key());
  return chord;
}
