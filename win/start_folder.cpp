#include "win/start_folder.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

#include "win/system_function.h"

namespace {

bool SameName(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The shell's libraries are loaded only on a start from a shortcut.
std::wstring KnownFolder(const KNOWNFOLDERID& id) {
  static const auto known =
      SystemFunction<decltype(SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
  static const auto release =
      SystemFunction<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
  if (known == nullptr || release == nullptr) return {};
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(known(id, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
  release(path);
  return folder;
}

}  // namespace

bool IsOwnMenuShortcut(std::wstring_view link, const std::vector<std::wstring>& menus,
                       std::wstring_view shortcutName) {
  const std::size_t slash = link.find_last_of(L"\\/");
  if (slash == std::wstring_view::npos || !SameName(link.substr(slash + 1), shortcutName)) {
    return false;
  }
  const std::wstring_view folder = link.substr(0, slash);
  for (std::wstring_view menu : menus) {
    while (!menu.empty() && (menu.back() == L'\\' || menu.back() == L'/')) menu.remove_suffix(1);
    if (menu.empty() || folder.size() < menu.size()) continue;
    // The menu itself or a folder inside it.
    const bool inside =
        folder.size() == menu.size() || folder[menu.size()] == L'\\' || folder[menu.size()] == L'/';
    if (inside && SameName(folder.substr(0, menu.size()), menu)) return true;
  }
  return false;
}

void EnterSettingsFolderWhenStartedFromMenu(std::wstring_view shortcutName) {
  // Windows' shell names the shortcut it started a program from in the
  // title of its start-up information.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_TITLEISLINKNAME) == 0 || startup.lpTitle == nullptr) return;
  const std::vector<std::wstring> menus = {KnownFolder(FOLDERID_Programs),
                                           KnownFolder(FOLDERID_CommonPrograms),
                                           KnownFolder(FOLDERID_UserPinned)};
  if (!IsOwnMenuShortcut(startup.lpTitle, menus, shortcutName)) return;
  const std::wstring appData = KnownFolder(FOLDERID_RoamingAppData);
  if (appData.empty()) return;
  const std::wstring folder = appData + L"\\undracalc";
  CreateDirectoryW(folder.c_str(), nullptr);  // fails harmlessly when it is there
  SetCurrentDirectoryW(folder.c_str());
}
