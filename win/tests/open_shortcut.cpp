// Starts a shortcut's program as Windows' shell does, for the install test
// under wine, whose shell does not name the shortcut: in the shortcut's
// working folder (its %VARIABLES% expanded), with its arguments, and with
// the shortcut's own path in the start-up information's title.
//
// usage: undracalc-open-shortcut.exe SHORTCUT.lnk
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <objbase.h>
#include <shlguid.h>
#include <shobjidl.h>
// clang-format on

#include <cstdio>
#include <string>

namespace {

std::wstring Expanded(const wchar_t* text) {
  std::wstring out(32768, L'\0');
  const DWORD size = ExpandEnvironmentStringsW(text, out.data(), static_cast<DWORD>(out.size()));
  out.resize(size > 0 ? size - 1 : 0);
  return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: undracalc-open-shortcut SHORTCUT.lnk\n", stderr);
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {}, arguments[INFOTIPSIZE] = {};
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))) ||
      FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
      FAILED(file->Load(argv[1], STGM_READ)) ||
      FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) ||
      FAILED(link->GetWorkingDirectory(folder, MAX_PATH)) ||
      FAILED(link->GetArguments(arguments, INFOTIPSIZE))) {
    std::fputs("not a readable shortcut\n", stderr);
    return 1;
  }
  std::wstring title = argv[1];
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_TITLEISLINKNAME | STARTF_USESHOWWINDOW;
  startup.lpTitle = title.data();
  startup.wShowWindow = SW_SHOWNORMAL;
  const std::wstring program = Expanded(target);
  const std::wstring workingFolder = Expanded(folder);
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                      &process)) {
    std::fprintf(stderr, "could not start the shortcut's program (error %lu)\n", GetLastError());
    return 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
