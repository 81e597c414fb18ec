#pragma once

#include <string>
#include <string_view>
#include <vector>

// The calculator keeps settings.dat in the folder it works in. Installed, it
// works in the account's %APPDATA%\undracalc instead (created when missing):
// an install for all users lies in Program Files, which a pupil's account
// cannot write, and every account that starts it must keep its own
// settings. So it moves there when started from its own Start-menu shortcut,
// and when it is started in the install's own folder (a copy of that
// shortcut on the desktop, or the program opened in its folder). Started any
// other way (the zip, a shortcut the user made with a folder of its own), it
// stays in the folder it is started in.

// Whether `link`, the shortcut Windows says the program was started from, is
// the calculator's own: named `shortcutName` and lying in one of `menus` (the
// Start-menu folders, where the shortcut itself or a pinned copy of it lies).
// Windows compares file names without regard to case.
bool IsOwnMenuShortcut(std::wstring_view link, const std::vector<std::wstring>& menus,
                       std::wstring_view shortcutName);

// Whether `folder` is the installed program's own folder: the folder of
// `program` or the one above it, when that one holds the installer's
// `uninstaller` (a copy from the zip has none). Folders are compared as the
// file system names them, whatever the spelling of their paths.
bool IsInstalledProgramFolder(const std::wstring& folder, const std::wstring& program,
                              std::wstring_view uninstaller);

// Moves into the account's %APPDATA%\undracalc when this process was started
// from the calculator's own Start-menu shortcut (named `shortcutName`) or in
// its install's own folder. Where the folder cannot be made or entered, the
// program stays where it was started.
void EnterSettingsFolderWhenInstalled(std::wstring_view shortcutName);
