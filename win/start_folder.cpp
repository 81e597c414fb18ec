#include "win/start_folder.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

#include <optional>
#include <tuple>

#include "win/system_function.h"

namespace {

// The name the installer gives its uninstaller (mingw/installer), in the
// install's folder, above the program's own.
constexpr std::wstring_view kUninstaller = L"" UNDRACALC_UNINSTALLER;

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

// A file or folder as the file system knows it: its volume and its number
// there, the same for every spelling of its path (letter case, short names,
// a trailing backslash).
std::optional<std::tuple<DWORD, DWORD, DWORD>> Identity(const std::wstring& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!known) return std::nullopt;
  return std::tuple(information.dwVolumeSerialNumber, information.nFileIndexHigh,
                    information.nFileIndexLow);
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring CurrentFolder() {
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

std::wstring ProgramPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

bool StartedFromOwnMenuShortcut(std::wstring_view shortcutName) {
  // Windows' shell names the shortcut it started a program from in the
  // title of its start-up information.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_TITLEISLINKNAME) == 0 || startup.lpTitle == nullptr) return false;
  const std::vector<std::wstring> menus = {KnownFolder(FOLDERID_Programs),
                                           KnownFolder(FOLDERID_CommonPrograms),
                                           KnownFolder(FOLDERID_UserPinned)};
  return IsOwnMenuShortcut(startup.lpTitle, menus, shortcutName);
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

bool IsInstalledProgramFolder(const std::wstring& folder, const std::wstring& program,
                              std::wstring_view uninstaller) {
  const std::wstring programFolder = FolderOf(program);
  const std::wstring installFolder = FolderOf(programFolder);
  if (programFolder.empty() || installFolder.empty() ||
      !IsFile(installFolder + L"\\" + std::wstring(uninstaller))) {
    return false;
  }
  const auto working = Identity(folder);
  return working && (working == Identity(programFolder) || working == Identity(installFolder));
}

void EnterSettingsFolderWhenInstalled(std::wstring_view shortcutName) {
  if (!StartedFromOwnMenuShortcut(shortcutName) &&
      !IsInstalledProgramFolder(CurrentFolder(), ProgramPath(), kUninstaller)) {
    return;
  }
  const std::wstring appData = KnownFolder(FOLDERID_RoamingAppData);
  if (appData.empty()) return;
  const std::wstring folder = appData + L"\\undracalc";
  CreateDirectoryW(folder.c_str(), nullptr);  // fails harmlessly when it is there
  SetCurrentDirectoryW(folder.c_str());
}
