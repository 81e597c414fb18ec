/*
 * Lays out empty groups first, the keypad's, one for each page and the window's, then files lines
 * into them by title: the typed keys, then the shortcuts in table order. GroupOf picks a
 * shortcut's group from the control it presses, and Add merges chords of equal meaning. Last, the
 * two problem pages get fixed lines in place of collected ones. The groups have to exist before
 * lines are added, since GroupTitled finds a group and never creates one.
 */
#include "shell/keys_window_text.h"

#include <algorithm>
#include <array>

#include "shell/described_controls.h"
#include "shell/keyboard_shortcuts.h"

namespace {

constexpr std::string_view kKeypadGroup = "Основные клавиши";
constexpr std::string_view kWindowGroup = "Окно и меню";
constexpr int kProgressionsPage = 4;
constexpr int kEquationPage = 5;

// What the problem pages add to their tab stops, done by the windows.
const std::vector<KeysLine> kFieldLines = {
    {"Tab, Shift+Tab", "следующее и предыдущее поле или клавиша"},
    {"Пробел", "нажать клавишу с фокусом"},
    {"буквы и цифры", "в полях страницы вводятся в поле"},
};
const KeysLine kSolveLine = {"Enter в полях a, b, c", "решить уравнение"};

// The page of a shortcut's key, or the group of the keypad or the window.
std::string GroupOf(const Shortcut& shortcut) {
  const std::string_view control = ShortcutControl(shortcut);
  if (control.empty()) return std::string(kWindowGroup);
  const DescribedControl* described = FindDescribedControl(control);
  if (described != nullptr && described->kind == ControlKind::MenuItem) {
    return std::string(kWindowGroup);
  }
  const DescribedControl* page = PageOf(control);
  return std::string(page != nullptr ? page->caption : kKeypadGroup);
}

// The title must be among the groups: the result of find is dereferenced as it is.
KeysGroup& GroupTitled(std::vector<KeysGroup>& groups, std::string_view title) {
  return *std::ranges::find(groups, title, &KeysGroup::title);
}

// Another chord of a meaning already listed joins its line: "Y, Shift+6".
void Add(KeysGroup& group, std::string keys, std::string meaning) {
  const auto same = std::ranges::find(group.lines, meaning, &KeysLine::meaning);
  if (same != group.lines.end()) {
    same->keys += ", " + keys;
  } else {
    group.lines.push_back({std::move(keys), std::move(meaning)});
  }
}

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

std::vector<KeysGroup> KeysWindowGroups() {
  std::vector<KeysGroup> groups = {{std::string(kKeypadGroup), {}}};
  for (int page = 1; page <= kPageCount; ++page)
    groups.push_back({std::string(PageCaption(page)), {}});
  groups.push_back({std::string(kWindowGroup), {}});

  // This reference stays good because no group is added after it; growing the vector could move
  // them.
  KeysGroup& keypad = GroupTitled(groups, kKeypadGroup);
  for (const TypedKey& typed : TypedKeys()) {
    if (IsDigit(typed.character)) {
      // The ten digits share one line, added when 0 comes by.
      if (typed.character == U'0') keypad.lines.push_back({"0 … 9", "цифры"});
      continue;
    }
    Add(keypad, std::string(typed.text), std::string(KeyCalled(typed.control)));
  }
  for (const Shortcut& shortcut : Shortcuts()) {
    Add(GroupTitled(groups, GroupOf(shortcut)), ChordText(shortcut.chord),
        ShortcutMeaning(shortcut));
  }
  for (const int page : {kProgressionsPage, kEquationPage}) {
    KeysGroup& problems = GroupTitled(groups, PageCaption(page));
    // The assignment replaces whatever lines the page had, so the solve line has to be pushed
    // after it.
    problems.lines = kFieldLines;
    if (page == kEquationPage) problems.lines.push_back(kSolveLine);
  }
  return groups;
}
