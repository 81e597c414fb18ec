// УндраКалькулятор for Windows: creates the window Base and runs until it is
// closed.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on

#include "shell/described_controls.h"
#include "shell/process_rules.h"
#include "win/start_folder.h"
#include "win/utf.h"
#include "win/win_main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  ApplyProcessRules();
  // The installer names the Start-menu shortcut after the window.
  EnterSettingsFolderWhenInstalled(Wide(DescribedWindow().caption) + L".lnk");
  // The manifest asks for per-monitor DPI awareness; this is for a program
  // started without it.
  using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  if (auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
    set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES |
                                                        ICC_TAB_CLASSES | ICC_UPDOWN_CLASS |
                                                        ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  WinMainWindow base(instance);
  base.Show(show);
  return base.RunEventLoop();
}
