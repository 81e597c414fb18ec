#include "win/key_messages.h"

namespace {

bool Down(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The keys Windows names the same in every layout.
PhysicalKey KeyOfVirtualKey(WPARAM virtualKey) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
    return KeyAfter(PhysicalKey::F1, static_cast<int>(virtualKey - VK_F1));
  }
  switch (virtualKey) {
    case VK_ESCAPE: return PhysicalKey::Escape;
    case VK_TAB: return PhysicalKey::Tab;
    case VK_PRIOR: return PhysicalKey::PageUp;
    case VK_NEXT: return PhysicalKey::PageDown;
    default: return PhysicalKey::None;
  }
}

// A letter or digit by the virtual key, for a message without a scan code
// (one another program sends): the letter keys' virtual keys are their
// places in the Latin layouts, and Windows gives Cyrillic layouts the same.
PhysicalKey LetterOrDigitOfVirtualKey(WPARAM virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    return KeyAfter(PhysicalKey::A, static_cast<int>(virtualKey - 'A'));
  }
  if (virtualKey >= '0' && virtualKey <= '9') {
    return KeyAfter(PhysicalKey::Digit0, static_cast<int>(virtualKey - '0'));
  }
  return virtualKey == VK_OEM_PLUS ? PhysicalKey::Equal : PhysicalKey::None;
}

}  // namespace

KeyModifiers HeldModifiers() {
  return {.shift = Down(VK_SHIFT), .ctrl = Down(VK_CONTROL), .alt = Down(VK_MENU)};
}

KeyChord ChordOf(const MSG& message) {
  KeyChord chord{.modifiers = HeldModifiers()};
  chord.key = KeyOfVirtualKey(message.wParam);
  if (chord.key != PhysicalKey::None) return chord;
  // Letters, digits and "=" by their place: bits 16 to 23 of the message.
  const auto scanCode = static_cast<unsigned>((message.lParam >> 16) & 0xFF);
  chord.key = scanCode != 0 ? KeyAtScanCode(scanCode) : LetterOrDigitOfVirtualKey(message.wParam);
  return chord;
}
