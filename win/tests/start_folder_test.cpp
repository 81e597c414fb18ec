// The folder the calculator works in: its own Start-menu shortcut, by name
// and place, moves it into the account's settings folder; any other start
// leaves it where it is.
#include "win/start_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::wstring kShortcut = L"УндраКалькулятор.lnk";
const std::vector<std::wstring> kMenus = {
    L"C:\\Users\\pupil\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs",
    L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\",
    L"C:\\Users\\pupil\\AppData\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch\\User "
    L"Pinned"};

TEST(StartFolder, RecognisesOnlyItsOwnShortcutInAStartMenu) {
  const struct {
    const wchar_t* link;
    bool own;
  } cases[] = {
      {L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\УндраКалькулятор.lnk", true},
      {L"C:\\Users\\pupil\\AppData\\Roaming\\Microsoft\\Windows\\Start "
       L"Menu\\Programs\\УндраКалькулятор.lnk",
       true},
      // A folder inside the menu, other letter case, a pinned copy.
      {L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Учёба\\УндраКалькулятор.lnk",
       true},
      {L"c:\\programdata\\microsoft\\windows\\start menu\\programs\\УНДРАКАЛЬКУЛЯТОР.LNK", true},
      {L"C:\\Users\\pupil\\AppData\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch\\User "
       L"Pinned\\TaskBar\\УндраКалькулятор.lnk",
       true},
      // Shortcuts the user made: on the desktop, or under another name.
      {L"C:\\Users\\pupil\\Desktop\\УндраКалькулятор.lnk", false},
      {L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\undracalc.exe.lnk", false},
      // A folder whose name only begins like the menu's.
      {L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs2\\УндраКалькулятор.lnk", false},
      {L"УндраКалькулятор.lnk", false},
      {L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOwnMenuShortcut(c.link, kMenus, kShortcut), c.own)
        << std::filesystem::path(c.link).string();
  }
  EXPECT_FALSE(IsOwnMenuShortcut(
      L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\УндраКалькулятор.lnk", {L""},
      kShortcut));
}

// This test program is started by ctest, not from a shortcut: it stays.
TEST(StartFolder, AStartNotFromAShortcutStaysInItsFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  EnterSettingsFolderWhenStartedFromMenu(kShortcut);
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
