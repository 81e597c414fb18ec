#include "shell/key_chord.h"

#include <array>
#include <utility>

namespace {

using enum PhysicalKey;

// The rows of the main block by scan code, from Esc (1) to "=" (13), from
// Tab (15) to P, from A (30) to L, from Z (44) to M; F1 to F10 from 59.
constexpr auto kScanCodes = std::to_array<std::pair<unsigned, PhysicalKey>>({
    {0x01, Escape}, {0x02, Digit1}, {0x03, Digit2}, {0x04, Digit3}, {0x05, Digit4}, {0x06, Digit5},
    {0x07, Digit6}, {0x08, Digit7}, {0x09, Digit8}, {0x0A, Digit9}, {0x0B, Digit0}, {0x0D, Equal},
    {0x0F, Tab},    {0x10, Q},      {0x11, W},      {0x12, E},      {0x13, R},      {0x14, T},
    {0x15, Y},      {0x16, U},      {0x17, I},      {0x18, O},      {0x19, P},      {0x1E, A},
    {0x1F, S},      {0x20, D},      {0x21, F},      {0x22, G},      {0x23, H},      {0x24, J},
    {0x25, K},      {0x26, L},      {0x2C, Z},      {0x2D, X},      {0x2E, C},      {0x2F, V},
    {0x30, B},      {0x31, N},      {0x32, M},      {0x3B, F1},     {0x3C, F2},     {0x3D, F3},
    {0x3E, F4},     {0x3F, F5},     {0x40, F6},     {0x41, F7},     {0x42, F8},     {0x43, F9},
    {0x44, F10},    {0x57, F11},    {0x58, F12},
});

constexpr auto kNames = std::to_array<std::string_view>({
    "",   "A",  "B",  "C",  "D",   "E",   "F",   "G",   "H",   "I",    "J",    "K",  "L",  "M",
    "N",  "O",  "P",  "Q",  "R",   "S",   "T",   "U",   "V",   "W",    "X",    "Y",  "Z",  "0",
    "1",  "2",  "3",  "4",  "5",   "6",   "7",   "8",   "9",   "F1",   "F2",   "F3", "F4", "F5",
    "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Esc", "Tab", "PgUp", "PgDn", "=",
});
static_assert(kNames.size() == static_cast<std::size_t>(Equal) + 1, "a name for every key");

constexpr std::string_view kCtrl = "Ctrl";
constexpr std::string_view kAlt = "Alt";
constexpr std::string_view kShift = "Shift";

// Sets the modifier of this name; false for another name or one set already.
bool SetModifier(KeyModifiers& modifiers, std::string_view name) {
  bool* flag = name == kCtrl    ? &modifiers.ctrl
               : name == kAlt   ? &modifiers.alt
               : name == kShift ? &modifiers.shift
                                : nullptr;
  if (flag == nullptr || *flag) return false;
  *flag = true;
  return true;
}

}  // namespace

PhysicalKey KeyAtScanCode(unsigned scanCode) {
  for (const auto& [code, key] : kScanCodes) {
    if (code == scanCode) return key;
  }
  return None;
}

std::string_view KeyName(PhysicalKey key) { return kNames[static_cast<std::size_t>(key)]; }

PhysicalKey KeyNamed(std::string_view name) {
  if (name.empty()) return None;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<PhysicalKey>(i);
  }
  return None;
}

std::string ChordText(const KeyChord& chord) {
  std::string text;
  for (const auto& [held, name] :
       {std::pair{chord.modifiers.ctrl, kCtrl}, std::pair{chord.modifiers.alt, kAlt},
        std::pair{chord.modifiers.shift, kShift}}) {
    if (held) text.append(name).push_back('+');
  }
  // Alt pressed and released alone.
  if (chord.key == None && !text.empty()) text.pop_back();
  return text.append(KeyName(chord.key));
}

std::optional<KeyChord> ParseChord(std::string_view text) {
  KeyChord chord;
  // The key's own name may be "+"-free only: "=" is a key, "+" is not.
  for (std::size_t plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
    if (!SetModifier(chord.modifiers, text.substr(0, plus))) return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  chord.key = KeyNamed(text);
  // A modifier pressed and released alone, such as Alt.
  if (chord.key == None && !SetModifier(chord.modifiers, text)) return std::nullopt;
  return chord;
}
