#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of the keys window (F1, "Справка → Клавиши"), made from the table
// of shortcuts and the character map's keys, grouped by page, in Russian.
// Both windows show it; the README's map is checked against it.
inline constexpr std::string_view kKeysWindowTitle = "Клавиши";

struct KeysLine {
  std::string keys;     // "S", "Y, Shift+6", "0 … 9"
  std::string meaning;  // "синус"
};

struct KeysGroup {
  std::string title;  // a page's caption, or the keypad's or the window's group
  std::vector<KeysLine> lines;
};

std::vector<KeysGroup> KeysWindowGroups();
