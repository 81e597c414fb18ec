// The folder the calculator works in: its own Start-menu shortcut, by name
// and place, and a start in its install's own folder move it into the
// account's settings folder; any other start leaves it where it is.
#include "win/start_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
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

// This test program is started by ctest, not from a shortcut, and lies in
// no install: it stays.
TEST(StartFolder, AStartNotFromAShortcutStaysInItsFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  EnterSettingsFolderWhenInstalled(kShortcut);
  EXPECT_EQ(std::filesystem::current_path(), before);
}

// An install (its uninstaller above the program's folder) and a copy from
// the zip (none), in a scratch folder.
TEST(StartFolder, TheInstalledProgramsOwnFolderIsKnownByItsUninstaller) {
  namespace fs = std::filesystem;
  const fs::path scratch = fs::temp_directory_path() / L"undracalc-start-folder";
  fs::remove_all(scratch);
  for (const wchar_t* folder : {L"Программы\\undracalc\\bin\\sub", L"zip\\bin"}) {
    fs::create_directories(scratch / folder);
  }
  const fs::path install = scratch / L"Программы" / L"undracalc";
  std::ofstream(install / L"Uninstall.exe").put('u');
  fs::create_directory(scratch / L"zip" / L"Uninstall.exe");  // a folder, not the uninstaller
  const std::wstring program = (install / L"bin" / L"undracalc.exe").wstring();
  const std::wstring portable = (scratch / L"zip" / L"bin" / L"undracalc.exe").wstring();

  const struct {
    std::wstring folder;
    const std::wstring& program;
    bool installed;
  } cases[] = {
      {(install / L"bin").wstring(), program, true},
      {install.wstring(), program, true},
      // Another spelling of the same folder.
      {(install / L"BIN").wstring() + L"\\", program, true},
      {(install / L"bin" / L"sub" / L"..").wstring(), program, true},
      // Folders inside or above the install, elsewhere, missing.
      {(install / L"bin" / L"sub").wstring(), program, false},
      {(scratch / L"Программы").wstring(), program, false},
      {(scratch / L"zip" / L"bin").wstring(), program, false},
      {(scratch / L"missing").wstring(), program, false},
      // The zip's program in its own folder.
      {(scratch / L"zip" / L"bin").wstring(), portable, false},
      {(scratch / L"zip").wstring(), portable, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInstalledProgramFolder(c.folder, c.program, L"Uninstall.exe"), c.installed)
        << fs::path(c.folder).string() << " for " << fs::path(c.program).string();
  }
  EXPECT_FALSE(IsInstalledProgramFolder((install / L"bin").wstring(), program, L"Удалить.exe"));
  fs::remove_all(scratch);
}

}  // namespace
