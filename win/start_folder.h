#pragma once

#include <string>
#include <string_view>
#include <vector>

// The calculator keeps settings.dat in the folder it works in. Started from
// its own Start-menu shortcut, it works in the account's
// %APPDATA%\undracalc instead (created when missing): an install for all
// users has one shortcut, and every account that starts it must keep its own
// settings. Started any other way (the zip, a shortcut the user made), it
// stays in the folder it is started in.

// Whether `link`, the shortcut Windows says the program was started from, is
// the calculator's own: named `shortcutName` and lying in one of `menus` (the
// Start-menu folders, where the shortcut itself or a pinned copy of it lies).
// Windows compares file names without regard to case.
bool IsOwnMenuShortcut(std::wstring_view link, const std::vector<std::wstring>& menus,
                       std::wstring_view shortcutName);

// Moves into the account's %APPDATA%\undracalc when this process was started
// from the calculator's own Start-menu shortcut. Where the folder cannot be
// made or entered, the program stays where it was started.
void EnterSettingsFolderWhenStartedFromMenu(std::wstring_view shortcutName);
