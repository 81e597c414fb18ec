// The keys window's text, made from the table of shortcuts, the names the
// screen readers hear for the labels, and the README's map against both.
#include "shell/keys_window_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/keyboard_shortcuts.h"
#include "shell/spoken_captions.h"

namespace {

// Lets the test look a line up by its keys text. Two lines with the same keys in one group would
// fold into one entry with the later meaning, so a repeat can't be seen here.
std::map<std::string, std::string> MeaningsByKeys(const KeysGroup& group) {
  std::map<std::string, std::string> meanings;
  for (const KeysLine& line : group.lines) meanings[line.keys] = line.meaning;
  return meanings;
}

TEST(KeysWindow, GroupsEveryShortcutByPageOnce) {
  const std::vector<KeysGroup> groups = KeysWindowGroups();
  std::vector<std::string> titles;
  for (const KeysGroup& group : groups) titles.push_back(group.title);
  // The order counts too: the lookups below take groups by index, so the equations have to stay at
  // 5 and the window and menu at 6.
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Основные клавиши", "Геометрия", "Алгебра", "Постоянные",
                                      "Прогрессии", "Уравнения", "Окно и меню"}));
  // Each chord of the table stands in exactly one line.
  for (const Shortcut& shortcut : Shortcuts()) {
    const std::string chord = ChordText(shortcut.chord);
    int found = 0;
    for (const KeysGroup& group : groups) {
      for (const KeysLine& line : group.lines) {
        std::istringstream keys(line.keys);
        // Splits the keys at commas and drops the blank after each, so "Enter, =" yields "Enter"
        // and "=". A part has to equal the whole chord text: "Enter в полях a" adds nothing to the
        // count for a chord "Enter".
        for (std::string key; std::getline(keys >> std::ws, key, ',');) found += key == chord;
      }
    }
    // 0 means a shortcut the window leaves out, 2 one that it shows twice, in one group or in two.
    EXPECT_EQ(found, 1) << chord;
  }
  // at() throws for keys that aren't in the group, which fails the test; a lookup with [] would
  // add an empty meaning instead.
  const auto keypad = MeaningsByKeys(groups[0]);
  EXPECT_EQ(keypad.at("0 … 9"), "цифры");
  EXPECT_EQ(keypad.at("Enter, ="), "равно");
  EXPECT_EQ(keypad.at("*"), "умножить");
  EXPECT_EQ(keypad.at("Ctrl+M"), "записать число дисплея в память");
  EXPECT_EQ(MeaningsByKeys(groups[1]).at("Ctrl+Shift+O"), "гиперболический арккосинус");
  EXPECT_EQ(MeaningsByKeys(groups[2]).at("Y, Shift+6"), "x в степени y");
  EXPECT_EQ(MeaningsByKeys(groups[3]).at("Shift+E"), "число e(2,7182818284590452)");
  EXPECT_EQ(MeaningsByKeys(groups[5]).at("Enter в полях a, b, c"), "решить уравнение");
  const auto window = MeaningsByKeys(groups[6]);
  EXPECT_EQ(window.at("Alt+4"), "страница «Прогрессии»");
  EXPECT_EQ(window.at("Ctrl+Tab, Ctrl+PgDn"), "следующая страница");
  EXPECT_EQ(window.at("F10, Alt"), "меню: стрелки выбирают пункт, Enter его нажимает");
  EXPECT_EQ(window.at("F5"), "единица измерения углов: Грады(Grad)");
}

TEST(SpokenCaptions, TheUnitAndDecimalsLabelsSayWhatTheyShow) {
  EXPECT_EQ(SpokenCaption(Control::LabelMenuItemUnitofAngle, "Rad"),
            "единица измерения углов: Радиан");
  EXPECT_EQ(SpokenCaption(Control::LabelMenuItemUnitofAngle, "Deg"),
            "единица измерения углов: Градус");
  EXPECT_EQ(SpokenCaption(Control::LabelMenuItemUnitofAngle, "Grad"),
            "единица измерения углов: Грады");
  // The brackets of the label's text are dropped and only the number is spoken.
  EXPECT_EQ(SpokenCaption(Control::LabelMathExactness, "(10)"), "десятичных знаков: 10");
  EXPECT_EQ(SpokenCaption(Control::LabelShift, "Shift"), "");
}

// The README's map is the keys window's text, as a table.
std::string MapAsMarkdown() {
  std::string text = "| клавиши | действие |\n|---|---|\n";
  for (const KeysGroup& group : KeysWindowGroups()) {
    text += "| **" + group.title + "** | |\n";
    for (const KeysLine& line : group.lines)
      text += "| " + line.keys + " | " + line.meaning + " |\n";
  }
  return text;
}

#ifdef UNDRACALC_README
TEST(KeysWindow, TheReadmeShowsTheSameMap) {
  std::ifstream file(UNDRACALC_README);
  ASSERT_TRUE(file) << UNDRACALC_README;
  const std::string readme((std::istreambuf_iterator<char>(file)), {});
  // The line break is part of the opening mark, so the cut starts with the table's header row.
  const std::string begin = "<!-- keys map -->\n";
  const std::string end = "<!-- end of keys map -->";
  const std::size_t from = readme.find(begin);
  const std::size_t to = readme.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  // The cut runs from the end of the opening mark to the start of the closing one: with from =
  // 100, 18 bytes of mark and to = 500 it takes 382 bytes from 118.
  EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), MapAsMarkdown())
      << "the README's map, as it must read:\n"
      << MapAsMarkdown();
}
#endif

}  // namespace
